#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/collision_tag.h"

namespace tarnwick {

/// A strip of tape that is gone for good once a character has run through it.
class DuckTapeHide : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (HasAny(CollisionTag::Of(other), Tag::Player)) GetComponent<SpriteRenderer>()->SetEnabled(false);
    }
};

}  // namespace tarnwick
