#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/game_mode.h"

namespace tarnwick {

class Graphpaper;
class Level;

/// Lies in every level. On the host it makes the controller of the current mode, and spawns it to everybody.
class CreateGameControl : public Component {
public:
    std::map<GameMode, Template> gameModePrefabs;
    Ref<Level> levelLayout;
    Ref<Graphpaper> graphPaper;

private:
    void Start() override;
};

}  // namespace tarnwick
