/*
 * Launches a chunk, then watches one fixed step at a time for a reason to end it. Contacts play a
 * sound and raise `collided`; the breaking itself waits for the next step that runs. A pause stops
 * both the body and the clock. All endings, the phase event's included, go through `Shatter`.
 */
#include "game/blocks/falling_ice.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/projectile_launcher.h"
#include "game/character/collision_tag.h"
#include "game/character/tag_comparer.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/game_state.h"

namespace tarnwick {

void FallingIce::Start() {
    rb = GetComponent<Rigidbody>();
    killCentre = SceneObject().Position2D();
    // The angle is that of the chunk's up axis, so a rotation of 0 flies at 90 degrees, straight
    // up. `pauseVel` holds the launch speed too, so that an Unpause with no Pause before it gives
    // that speed back.
    pauseVel = Direction(SceneObject().Rotation() + 90) * speed;
    if (rb) rb->SetVelocity(pauseVel);
    GameEventManager::ChangeListener<PauseEvent>(*this, true);
    GameEventManager::ChangeListener<ScoreboardEvent>(*this, true);
    GameEventManager::ChangeListener<StartPhaseEvent>(*this, true);
    if (collider) collider->SetEnabled(false);
}

void FallingIce::FixedUpdate() {
    if (paused || scoreboard || shattered) return;
    timeAlive += Time::kStep;
    if (timeAlive > notDeadlyTime && collider) collider->SetEnabled(true);
    const Vec2 offset = SceneObject().Position2D() - killCentre;
    // With the default half size of 30, an x offset of 31 ends the chunk whatever its y.
    const bool outside = std::abs(offset.x) > killBoundaryHalfSize.x || std::abs(offset.y) > killBoundaryHalfSize.y;
    if (collided || outside || timeAlive > lifespan) return Shatter();
    // Pause sets this to 0, and that lasts because the step returns early while paused.
    if (useGravity && rb) rb->gravityScale = gravityScale;
}

void FallingIce::Shatter() {
    // Set first: it keeps later steps and a phase event from breaking the chunk twice and doubling
    // the debris.
    shattered = true;
    if (debris) {
        GameObject& bits = Instantiate(debris, SceneObject().Position(), SceneObject().Rotation());
        bits.SetLocalScale(SceneObject().LocalScale());
    }
    if (collider) collider->SetEnabled(false);
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    Destroy(SceneObject());
}

void FallingIce::Hit(const Collider& other) {
    const Tag tags = CollisionTag::Of(other);
    // Both tags are needed: something tagged Player but not Solid gets the ordinary sound.
    const Tag solidPlayer = Tag::Player | Tag::Solid;
    const std::string& sound = (tags & solidPlayer) == solidPlayer ? hitSoundEventPlayer : hitSoundEvent;
    if (!sound.empty()) Audio::PostEvent(sound, SceneObject());
}

void FallingIce::OnCollisionEnter(const Collision& collision) {
    if (GameState::Instance().paused) return;
    const Collider& other = collision.other;
    if (other.SceneObject().GetComponentInParent<ProjectileLauncher>()) return;
    collided = true;
    Hit(other);
}

void FallingIce::OnTriggerEnter(Collider& other) {
    if (GameState::Instance().paused) return;
    const Tag tags = CollisionTag::Of(other);
    if (!HasAny(tags, Tag::Solid) || HasAny(tags, Tag::Body | Tag::Player)) return;
    collidedWithObject = other.SceneObject();
    collided = true;
    Hit(other);
}

void FallingIce::Pause() {
    if (!rb) return;
    // Read before it is zeroed, or Unpause would restore a standstill.
    pauseVel = rb->Velocity();
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(0);
    if (useGravity) rb->gravityScale = 0;
}

void FallingIce::Unpause() {
    if (scoreboard || !rb) return;
    rb->SetVelocity(pauseVel);
    if (useGravity) rb->gravityScale = gravityScale;
}

void FallingIce::HandleEvent(GameEvent& e) {
    if (e.Is<StartPhaseEvent>()) {
        if (!shattered) Shatter();
    } else if (const auto* pause = e.As<PauseEvent>()) {
        paused = pause->paused;
        paused ? Pause() : Unpause();
    } else if (const auto* board = e.As<ScoreboardEvent>()) {
        scoreboard = board->showing;
    }
}

}  // namespace tarnwick
