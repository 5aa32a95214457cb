#pragma once

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/collision_tag.h"

namespace tarnwick {

/// A strip of tape that is gone for good once a character has run through it.
class DuckTapeHide : public Component {
    void OnTriggerEnter(Collider& other) override {
        const Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>();
        if (!HasAny(CollisionTag::Of(other), Tag::Player) || !sprite->IsEnabled()) return;
        sprite->SetEnabled(false);
        Audio::PostEvent("SFX_Level_Tape_Tear", SceneObject());
    }
};

}  // namespace tarnwick
