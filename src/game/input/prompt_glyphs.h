#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

/// The glyphs of one prompt, each with its family slot: as many show as families are in play, so that keys and a pad
/// playing together both see their button.
class PromptGlyphs : public Component {
public:
    std::vector<Ref<GameObject>> glyphs;

private:
    void Update() override;
};

}  // namespace tarnwick
