#pragma once

#include <string_view>

#include "engine/scene/template.h"
#include "game/frame/component_base.h"
#include "game/frame/game_entry.h"

namespace tarnwick {

class ResourceComponent : public ComponentBase {
public:
    void Publish() override { GameEntry::resource = *this; }
    /// The template registered under that path; empty when there is none.
    Template LoadAsset(std::string_view assetName) const { return Templates::Find(assetName); }
};

}  // namespace tarnwick
