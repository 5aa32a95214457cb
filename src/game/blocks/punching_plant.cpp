/*
 * The eye passes colliders to Look, which lists the characters in sight as targets. The first one
 * starts the fright: the plant turns to its side, and BeAfraid sets "Punch" after fearTime. Until
 * the clip calls reset, further characters join only if they are on that same side. Punch strikes
 * whoever is on the list at that moment, so one who has left the area by then escapes.
 */
#include "game/blocks/punching_plant.h"

#include <numbers>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/character/character.h"
#include "game/character/collision_tag.h"

namespace tarnwick {
namespace {

constexpr float kSight = 10;  // units

}  // namespace

void PunchingPlant::Start() {
    ActiveBlock::Start();
    animator = GetComponentInChildren<tarnwick::Animator>();
}

void PunchingPlant::Look(Collider& other) {
    if (!isActive || disabled) return;
    const Ref<Character> character = other.GetComponentInParent<Character>();
    if (!character || character->inBlackHole || character->disabled) return;
    // The collider needs both tags; a character's other colliders do not give it away.
    if ((CollisionTag::Of(other) & (Tag::Player | Tag::Body)) != (Tag::Player | Tag::Body)) return;

    Vec2 toward = character->SceneObject().Position2D() - rayCastOrigin->Position2D();
    if (!character->crouchingDown) toward.y += 1;  // the upper body
    // The angle runs clockwise from the plant's own up axis: at rotation 0, a character straight
    // to the right gives 90 and one to the left -90. At rotation 300 the first gives 390, which
    // the test for more than 360 still counts as right.
    float angle = std::atan2(toward.x, toward.y) * 180 / std::numbers::pi_v<float> + SceneObject().Rotation();
    const bool right = (angle > 0 && angle < 180) || angle < -180 || angle > 360;
    const bool side = !right;  // true for the left
    if (afraid && side != mirrored) return;
    // The list is checked first, so a character already on it costs no ray cast.
    if (Contains(punchTargets, character) || !Sees(*character, toward)) return;

    punchTargets.push_back(character);
    if (afraid) return;
    afraid = true;
    Face(side);
    if (animator) animator->SetTrigger("Afraid");
    fear = StartRoutine(BeAfraid());
}

bool PunchingPlant::Sees(const Character&, Vec2 toward) const {
    // Compared with squared distances: for a character at (3, 4) it is 25.2, so hits beyond about
    // 5.02 units lie behind the character and are passed over.
    const float reach = Dot(toward, toward) + 0.2f;
    for (const CastHit& hit : Physics::RaycastAll(rayCastOrigin->Position2D(), Normalized(toward), kSight,
                                                  {.layers = layerMask, .triggers = false})) {
        if (hit.fraction == 0 || hit.distance * hit.distance > reach) continue;
        const Tag tags = CollisionTag::Of(*hit.collider);
        if (HasAny(tags, Tag::Solid) && !HasAny(tags, Tag::Player)) return false;
    }
    return true;
}

void PunchingPlant::LoseSight(Collider& other) {
    // One collider leaving is enough to drop the character; if its body is still inside, the next
    // stay event can list it again.
    if (const Ref<Character> character = other.GetComponentInParent<Character>()) std::erase(punchTargets, character);
}

void PunchingPlant::Face(bool left) {
    mirrored = left;
    // The plant's art faces right; a piece placed mirrored has turned it already.
    const bool turned = SceneObject().WorldScale().x < 0;
    // A piece placed mirrored and facing left keeps a scale of 1, as a second flip would turn it
    // back to the right.
    if (plant) plant->SetLocalScale(Vec3(left != turned ? -1 : 1, 1, 1));
}

Routine PunchingPlant::BeAfraid() {
    Audio::PostEvent("SFX_Pieces_PunchingPlant_Afraid", SceneObject());
    co_await Seconds(fearTime);
    if (animator) animator->SetTrigger("Punch");
}

void PunchingPlant::Punch() {
    Audio::PostEvent("SFX_Pieces_PunchingPlant_Punch", SceneObject());
    const Vec2 away = mirrored ? Vec2(-1, 1) : Vec2(1, 1);
    // The quarter is added after the rotation, so it lifts towards world up however the plant is
    // mounted. At strength 14, an unrotated plant facing right pushes by (14, 17.5).
    const Vec2 push = Rotated(away, SceneObject().Rotation()) * punchStrength + Vec2(0, 0.25f * punchStrength);
    // Goes through a copy, so that a LoseSight during a kill cannot upset the loop.
    for (const auto& character : std::vector(punchTargets)) {
        if (!character) continue;
        character->KillCharacter("PunchingPlant", false, placedByPlayerNumber, false);
        character->AddImpulse(push, 0.1f, false);
    }
}

void PunchingPlant::reset() {
    // From here on Look can start a new fright, on either side.
    afraid = false;
    punchTargets.clear();
    Audio::PostEvent("SFX_Pieces_PunchingPlant_Idle", SceneObject());
}

// A plant caught in its wind-up at the end of a run starts the next one calm.
void PunchingPlant::Reset() {
    ActiveBlock::Reset();
    // A routine left running would set "Punch" in the next run.
    fear.Stop();
    afraid = false;
    punchTargets.clear();
    if (animator) {
        animator->ResetTrigger("Afraid");
        animator->ResetTrigger("Punch");
        animator->SetTrigger("Reset");
    }
    // Returns the plant to the way it was placed, with a local scale of 1 whether or not the piece
    // is mirrored.
    Face(SceneObject().WorldScale().x < 0);
}

void PunchingPlant::Pause() {
    ActiveBlock::Pause();
    if (animator) animator->speed = 0;
}

void PunchingPlant::Unpause() {
    ActiveBlock::Unpause();
    if (animator) animator->speed = 1;
}

}  // namespace tarnwick
