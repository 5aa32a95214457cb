#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

/// A rock that falls along its own up direction and kills through its hazard collider. It goes once it is below yMin.
class DoomsdayMeteor : public Component, public IGameEventListener {
public:
    enum class MeteorSizes { ExtraSmall = 1, Small = 2, Medium = 3, Large = 4, ExtraLarge = 5 };

    float speed = 10;  // units a second
    float yMin = 0;
    MeteorSizes size = MeteorSizes::Medium;

    std::string GetMeteorSizeString() const;
    void StartMeteorSound();

    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    bool paused = false;
};

}  // namespace tarnwick
