#pragma once

#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class SpriteRenderer;

/// Brings the sprite of its object in front of the level for each run, to hide what was built behind it.
class CoveringLevelPart : public Component, public IGameEventListener {
public:
    bool freePlayOnly = true;
    Ref<SpriteRenderer> bottomSprite, topSprite;

    Routine FadeTopSprite(float alpha0, float alpha1, float duration);
    void HandleEvent(GameEvent& e) override;

private:
    void Awake() override;
};

}  // namespace tarnwick
