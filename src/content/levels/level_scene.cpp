/*
 * Registers levels as scenes that are built in a fixed order: the backdrop, the map, the level's
 * own finishing step, then the match. The animator added last sets the music and ambience as its
 * only clip, Begin, is entered. RegisterLevels registers the shared props first and then the
 * levels one by one.
 */
#include "content/levels/level_scene.h"

#include "content/levels/blank_level.h"
#include "content/levels/bridge.h"
#include "content/levels/farm.h"
#include "content/levels/level_props.h"
#include "content/levels/level_templates.h"
#include "content/levels/oldhouse.h"
#include "content/levels/pyramid.h"
#include "content/levels/rollercoaster.h"
#include "content/levels/rooftops.h"
#include "content/levels/waterfall.h"
#include "content/levels/windmill.h"
#include "content/match/match_templates.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/blocks/level.h"
#include "game/core/game_state.h"

namespace tarnwick {
namespace {

void AddMatchObjects(Level& layout) {
    AddMatchToScene(layout);
    Instantiate(Templates::Get("ControllerDisconnect"));
}

}  // namespace

void RegisterLevelScene(LevelName level, void (*addBackdrop)(), void (*finish)(Level&)) {
    const std::string scene = GameState::GetLevelSceneName(level);
    // Captured by value, because the scene can be built long after this call has returned.
    Scenes::Register(scene, [=] {
        addBackdrop();
        Level& layout = BuildLevelFromMap(scene);
        if (finish) finish(layout);
        // Comes after `finish`, so that the match joins a level that is already complete.
        AddMatchObjects(layout);
        AddAnimator(layout.SceneObject())
            .Clip("Begin")
            .OnEnter(layout, &Level::SetMusic, level)
            .OnEnter(layout, &Level::SetAmbience, level);
    });
}

void RegisterLevels() {
    RegisterLevelProps();
    RegisterFarm();
    RegisterRooftops();
    RegisterOldHouse();
    RegisterWaterfall();
    RegisterPyramid();
    RegisterCrumblingBridge();
    RegisterWindmill();
    RegisterBlankLevel();
    RegisterRollerCoaster();
}

}  // namespace tarnwick
