#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class SpriteRenderer;

/// Fades the front of a building away while a character is within its trigger.
class InsideBarnTrigger : public Component {
public:
    Ref<SpriteRenderer> barnfront;
    /// These fade with the front.
    std::vector<Ref<SpriteRenderer>> AllSprites;
    /// These appear as it goes.
    std::vector<Ref<SpriteRenderer>> ShowSprites;
    float fadeSpeed = 1;

private:
    void FixedUpdate() override;
    void OnTriggerStay(Collider& other) override;

    bool characterInside = false;
};

}  // namespace tarnwick
