#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Collider;
class Rigidbody;
class SpriteRenderer;

/// A chunk that a spawner throws: it flies off along its own up axis, harms nobody for a moment, and shatters on what
/// it hits, when it leaves its box, when its time is up, or when a phase begins.
class FallingIce : public Component, public IGameEventListener {
public:
    float speed = 0;  // units a second
    /// Half its size; its middle is where the chunk started.
    Vec2 killBoundaryHalfSize{30, 30};
    float lifespan = 6;  // seconds
    bool useGravity = true;
    float gravityScale = 1;
    /// Seconds in which its collider stays off.
    float notDeadlyTime = 0.5f;
    std::string hitSoundEvent, hitSoundEventPlayer;
    Template debris;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Collider> collider;

    float timeAlive = 0;
    bool collided = false;
    Ref<GameObject> collidedWithObject;
    bool paused = false;
    bool scoreboard = false;

    void Pause();
    void Unpause();
    void HandleEvent(GameEvent& e) override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Hit(const Collider& other);
    void Shatter();

    Ref<Rigidbody> rb;
    Vec2 killCentre;
    Vec2 pauseVel;
    bool shattered = false;
};

}  // namespace tarnwick
