/*
 * Pushes characters that touch its top and shows the bounce on other machines. Contacts are
 * filtered by collider, side and a delay for each character before Push applies the impulse and
 * raises the network trigger. FixedUpdate polls that trigger and replays only the animation and
 * sound.
 */
#include "game/blocks/spring.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/character/character.h"
#include "game/net/network_surrogate.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {

void Spring::OnCollisionStay(const Collision& collision) {
    const auto character = collision.other.GetComponentInParent<Character>();
    if (!character || !trigger || !collision.own.SceneObject().IsAtOrBelow(*trigger)) return;
    const Vec2 fromSpring = character->SceneObject().Position2D() - SceneObject().Position2D();
    // Measured along the spring's own up axis, so a turned spring still ignores characters beside
    // or behind it.
    if (Dot(fromSpring, SceneObject().Up()) <= 0) return;

    const float now = Time::Now();
    // Contacts are reported step after step, so without the delay one landing would push many
    // times.
    if (const auto last = lastPushed.find(character); last != lastPushed.end() && now - last->second < pushDelay)
        return;
    lastPushed[character] = now;
    Push(*character);
}

void Spring::Push(Character& character) {
    // The second part always points up in the world. At strength 20 a direction of (0, 1) gives
    // (0, 25) upright, and (-20, 5) when turned by 90 degrees.
    const Vec2 impulse = Rotated(direction, SceneObject().Rotation()) * strength + Vec2(0, 0.25f * strength);
    if (character.AddImpulse(impulse, 0.1f, true)) {
        Audio::PostEvent("SFX_Pieces_Spring", SceneObject());
        if (const auto save = StatTracker::Instance().GetSaveFileDataForLocalPlayer(character.localNumber, true)) {
            save->IncrementStat("SpringBounces");
        }
    }
    if (springAnimator) springAnimator->SetTrigger("Triggered");
    if (netSurrogate) netSurrogate->SetTriggerVal();
}

void Spring::FixedUpdate() {
    Placeable::FixedUpdate();
    // The bounce of a character that another machine pushed.
    if (netSurrogate && netSurrogate->TriggerVal()) Bounce();
}

void Spring::Bounce() {
    if (springAnimator) springAnimator->SetTrigger("Triggered");
    Audio::PostEvent("SFX_Pieces_Spring", SceneObject());
}

}  // namespace tarnwick
