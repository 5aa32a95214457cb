/*
 * The glove's trigger hands each character to Hit, which kills it and then decides how the body
 * moves. One for whom AffectedByImpulse holds after the kill gets nothing more here, one that was
 * already dying gets an impulse, and a fresh victim is moved ahead of the glove and given a death
 * velocity. The two small triggers deal with shots: one crashes them, the other reports them to
 * the block.
 */
#include "game/blocks/punching_block_hazard.h"

#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/blocks/projectile.h"
#include "game/blocks/punching_block.h"
#include "game/blocks/punching_block_trigger.h"
#include "game/character/character.h"

namespace tarnwick {
void PunchingBlockHazard::OnTriggerEnter(Collider& other) {
    if (const Ref<Character> character = other.GetComponentInParent<Character>()) Hit(*character);
}

void PunchingBlockHazard::Hit(Character& character) {
    if (Contains(struck, Ref<Character>(character))) return;
    struck.emplace_back(character);
    // Read before the kill, as it has to tell a fresh victim from one that was dying already.
    const bool wasDying = character.dying;
    character.KillCharacter("PunchingBlock", true, punchingBlock->placedByPlayerNumber, false);
    if (character.AffectedByImpulse()) return;
    Audio::PostEvent("SFX_Pieces_Boxing_Glove_PlayerHit", punchingBlock->SceneObject());

    // The punch's axes follow a mirrored block.
    const GameObject& glove = SceneObject();
    const Vec3 scale = glove.WorldScale();
    const Vec2 right = glove.Right() * Sign(scale.x);
    const Vec2 up = glove.Up() * Sign(scale.y);
    const Vec2 at = glove.Position2D();
    const Vec2 offset = character.SceneObject().Position2D() - at;
    const float across = Dot(up, offset);

    // On the ground the throw is lifted towards world up. In the air it leans to the side of the
    // glove's axis where the character is: 0.25 off the axis adds 0.25, and 0.5 or more adds the
    // full 0.5.
    Vec2 direction =
        character.onGround ? right + Vec2(0, 0.5f) : right + up * (Sign(across) * 0.5f * Clamp01(std::abs(2 * across)));
    direction = Normalized(direction);
    if (wasDying) {
        character.AddImpulse(direction * strength, 0.1f, false);
        return;
    }

    // Measured from the glove throughout, so that the victim lands short of the wall, never in it.
    const float start = std::max(raycastStartDist, Dot(right, offset) - characterThickness);
    float reach = teleportDist;
    const CastHit wall = Physics::Raycast(at + right * start, right, teleportDist - start,
                                          {.layers = wallRaycastMask, .triggers = false});
    // A wall 3 units ahead gives a reach of 2.625.
    if (wall) reach = std::max(0.0f, Dot(right, wall.point - at) - characterThickness);
    const Vec2 landing = at + up * across + right * reach;
    character.PositionCharacter(WithZ(landing), false);
    character.ForceDeathVelocity(direction * strength);
}

void PunchingBlockProjectileStopper::OnTriggerEnter(Collider& other) {
    if (const Ref<Projectile> projectile = other.GetComponentInParent<Projectile>()) projectile->Crash();
}

void PunchingBlockProjectileTrigger::OnTriggerEnter(Collider& other) {
    if (punchingBlock && punchingBlockTrigger && other.GetComponentInParent<Projectile>()) {
        punchingBlock->OnProjectileTouchedTrigger(*punchingBlockTrigger);
    }
}

}  // namespace tarnwick
