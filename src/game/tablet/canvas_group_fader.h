#pragma once

#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class CanvasGroup;

/// Fades the placing aids in for a placement phase and out for play.
class CanvasGroupFader : public Component, public IGameEventListener {
public:
    std::vector<Ref<CanvasGroup>> canvasGroups;
    /// Like those, but seen in free play only.
    std::vector<Ref<CanvasGroup>> canvasGroupsBlankLevelOnly;
    /// Fade the other way in free play, and are always seen in the other modes.
    std::vector<Ref<CanvasGroup>> invertedCanvasGroups;

    void HandleEvent(GameEvent& e) override;

private:
    void Awake() override;
    void FadeTo(float level);
    Routine Fade(float from, float to);
    void Apply(float level);

    float currentAlpha = 0;
    RoutineHandle fade;
};

}  // namespace tarnwick
