#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/blocks/visitors.h"

namespace tarnwick {

class SpriteRenderer;

/// Fades the front of a building away while a character is within its trigger.
class InsideBarnTrigger : public Component {
public:
    Ref<SpriteRenderer> barnfront;
    /// These fade with the front.
    std::vector<Ref<SpriteRenderer>> allSprites;
    /// These appear as it goes.
    std::vector<Ref<SpriteRenderer>> showSprites;
    float fadeSpeed = 1;

private:
    void FixedUpdate() override;
    void Awake() override { SetHearing(ContactPhase::Stay, false); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool characterInside = false;
    /// Only characters count, and the level's pieces overlap it all the while.
    Visitors characters;
};

}  // namespace tarnwick
