#include "content/animals/character_template.h"

#include "content/animals/animal_look.h"
#include "content/animals/character_extras.h"
#include "engine/net/position_smoother.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/character/character.h"
#include "game/character/character_gap_lifter.h"
#include "game/character/character_raycaster.h"
#include "game/character/check_colliding_player.h"
#include "game/character/collision_piece.h"
#include "game/character/collision_tag.h"
#include "game/character/floor_clearance.h"
#include "game/character/rescale_feet_physics_sensor.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

// Sizes are in cells at the normal scale, and heights are measured from the floor.
constexpr float kNormalScale = 1.3f;
constexpr float kOriginHeight = 0.44f;
constexpr float kBodyWidth = 0.65f;
constexpr float kStandingHeight = 1.4f;
constexpr float kCrouchingHeight = 0.85f;
constexpr float kLyingHeight = 0.6f;
constexpr float kRounding = 0.16f;
/// How far the rays' starts keep from a surface. At the largest size this must still be under their reach of 0.1.
constexpr float kRayMargin = 0.025f;
/// The body then stays this far off a wall, which at every size is near enough for the contact to be reported. Off the
/// floor, the lower body keeps a distance of its own (`FloorClearance`).
constexpr float kClearance = 0.0024f;

void Tune(Character& c) {
    c.runSpeed = 6;
    c.runAccel = 8;
    c.stopSpeed = 0.5f;
    c.groundFrictionForce = 70;
    c.airInertia = 0.85f;
    c.responseTimeModifier = {{0, 0.6f}, {0.15f, 1}};
    c.analogueModifier = {{0, 0}, {0.2f, 0.35f}, {0.7f, 1}};
    c.vMax = {33, 40};
    c.boostVMax = {45, 45};
    c.minSmokeVelocity = 12;

    c.jumpGraceTime = c.preJumpGraceTime = 0.1f;
    c.jumpCapTransitionTime = Curve::Constant(0.06f);
    c.velocityPeak = 2;
    c.forcedJumpPeakVelocity = 10;
    c.gravityCurve = {{2, 1.5f}, {10, 2.4f}};  // an early release cuts the rise short, so a real tap stays low
    c.loGravityMod = 0.8f;
    c.loGravityModDead = 0.7f;
    c.gravityModOnGround = 0;
    c.fallTerminalVelocity = 28;

    c.slideTerminalVelocity = 5;
    c.slowSlideTerminalVelocity = 2.5f;
    c.fastSlideTerminalVelocity = 12;
    c.wallFrictionForce = 220;  // above the strongest gravity, or a slide would never slow down
    c.wallStickTime = 0.12f;
    c.wallJumpInertiaModifier = -0.2f;
    c.wallSlidePressure = 0.5f;
    c.minHorizontalWallStickSpeed = 2;
    c.crouchStandupDelay = 0;  // with a delay, a character under a low roof would bob up and down

    c.deathforce = 9;
    c.freezeDeath = 0.2f;
    c.minDeathDelay = 1;
    c.maxDeathDelay = 3;
    c.minSkipDeathTime = 0.6f;
    c.deathSettleTimeMax = 0.4f;
    c.fallingDeathSpeedUpAmount = 1.8f;
    c.boringDeathTimerLimit = 1.5f;

    c.moveViewMax = {.left = 8, .right = 8, .up = 6, .down = 6};
    c.moveViewDelay = 0.4f;
    c.moveViewSpeed = 30;
    c.moveViewSpeedReturn = 12;
}

Vec2 BodyPoint(float x, float height) { return Vec2(x, height - kOriginHeight) / kNormalScale; }

GameObject& AddBodyPart(Character& character, const char* name, Tag tags, Vec2 position = {}) {
    GameObject& part = character.SceneObject().AddChild(name, position);
    SetCollisionTag(part, tags);
    return part;
}

BoxCollider& AddSensorBox(GameObject& part, float width, float bottom, float top) {
    const Vec2 center = BodyPoint(0, (bottom + top) / 2) - XY(part.LocalPosition());
    return AddBoxTrigger(part, Vec2(width, top - bottom) / kNormalScale, center);
}

/// Rounded, so that it catches on no seam and slips over a corner that it barely meets.
BoxCollider& AddSolidBox(GameObject& part, float bottom, float top) {
    BoxCollider& box = AddSensorBox(part, kBodyWidth, bottom + kClearance, top);
    box.SetTrigger(false);
    box.SetCornerRadius(kRounding / kNormalScale);
    box.SetFriction(0);
    return box;
}

CheckCollidingPlayer& AddContactSensor(Character& character, Collider& collider) {
    auto& sensor = collider.SceneObject().AddComponent<CheckCollidingPlayer>();
    sensor.associatedCharacter = character;
    sensor.checkTagMask = Tag::Hazard;
    sensor.ignoreTagMask = Tag::Player;
    sensor.mainColliders = {collider};
    return sensor;
}

/// Answers its sensor and its trigger.
std::pair<Ref<CheckCollidingPlayer>, Ref<Collider>> AddBodyHalf(Character& character, const char* name, float bottom,
                                                                float top) {
    GameObject& part = AddBodyPart(character, name, Tag::Player | Tag::Body);
    CheckCollidingPlayer& sensor = AddContactSensor(character, AddSolidBox(part, bottom, top));
    const float middle = (bottom + top) / 2;
    sensor.claw = AddSensorBox(part, kBodyWidth + 0.02f, middle - 0.1f, middle + 0.1f);
    sensor.claw->SetEnabled(false);
    return {sensor, AddSensorBox(part, kBodyWidth - kRounding, bottom + kRounding / 2, top - kRounding / 2)};
}

void AddBody(Character& c) {
    // The halves overlap by their rounding, which leaves no notch between them for a ledge to hook into.
    std::tie(c.lowerBodyCollider, c.lowerBodyTrigger) = AddBodyHalf(c, "Lower Body", 0, kCrouchingHeight);
    GameObject& lowerBody = c.lowerBodyCollider->SceneObject();
    auto& clearance = lowerBody.AddComponent<FloorClearance>();
    clearance.box = c.lowerBodyCollider->mainColliders[0].As<BoxCollider>();
    clearance.bottom = BodyPoint(0, 0).y - lowerBody.LocalPosition().y;
    clearance.top = BodyPoint(0, kCrouchingHeight).y - lowerBody.LocalPosition().y;
    std::tie(c.upperBodyCollider, c.upperBodyTrigger) =
        AddBodyHalf(c, "Upper Body", kCrouchingHeight - 2 * kRounding, kStandingHeight);

    // Placed so that the feet's rays, which follow it, stay where they were.
    const Vec2 lyingAt = XY(c.feetPositionAlive - c.feetPositionDead);
    c.deadCollider = AddSolidBox(AddBodyPart(c, "Dead Body", Tag::Player | Tag::Body, lyingAt), 0, kLyingHeight);
    AddContactSensor(c, *c.deadCollider);

    const auto addShell = [&](const char* name, float bottom, float top) -> Collider& {
        return AddSolidBox(AddBodyPart(c, name, Tag::Solid | Tag::Player), bottom, top);
    };
    c.playerPlayerCollider = addShell("Shell Standing", kCrouchingHeight - 2 * kRounding, kStandingHeight);
    c.playerPlayerColliderCrouch = addShell("Shell Crouching", 0, kCrouchingHeight);
    c.playerPlayerColliderDead = addShell("Shell Lying", 0, kLyingHeight);
}

void AddSensors(Character& c) {
    // Narrow enough to miss the wall beside a character of the smallest size.
    constexpr float kInnerWidth = 0.38f;

    const auto addHead = [&](const char* name) -> Collider& {
        return AddSensorBox(AddBodyPart(c, name, Tag::Untagged), kInnerWidth, kCrouchingHeight,
                            kStandingHeight + 0.02f);
    };
    c.headCollider = addHead("Head");
    c.head = c.headCollider->SceneObject().AddComponent<CollisionPiece>();
    c.hazardHeadcollider = addHead("Hazard Head");
    c.hazardHead = c.hazardHeadcollider->SceneObject().AddComponent<CollisionPiece>();

    BoxCollider& soles = AddSensorBox(AddBodyPart(c, "Soles", Tag::Untagged), kInnerWidth, -0.065f, 0.065f);
    c.feetPhysicsCollider = AddContactSensor(c, soles);
    soles.SceneObject().AddComponent<RescaleFeetPhysicsSensor>().boxCollider = soles;

    c.coinGrabber = AddSensorBox(AddBodyPart(c, "Coin Grabber", Tag::Player), 0.9f, 0, kStandingHeight);
    c.lobbyCollider = AddSensorBox(AddBodyPart(c, "Lobby Collider", Tag::Player), 0.9f, 0.1f, kStandingHeight);
    c.lobbyCollider->SetEnabled(false);
}

CharacterRaycaster& AddRayFan(Character& character, const char* name, Vec2 origin, Vec2 from, Vec2 to, Vec2 direction) {
    GameObject& object = character.SceneObject().AddChild(name, origin);
    auto& fan = object.AddComponent<CharacterRaycaster>();
    fan.character = character;
    fan.raycastStartAnchor = object.AddChild("From", from - origin);
    fan.raycastEndAnchor = object.AddChild("To", to - origin);
    fan.raycastDirection = direction;
    fan.numRays = 5;  // at the largest size a single cell must not fit between two of them
    fan.margin = kRayMargin;
    fan.layerMask = layers::kTerrain | MaskOf(layers::kPlayerOnlyPhysics);
    return fan;
}

void AddRays(Character& c) {
    const auto addSide = [&](const char* name, float sign) -> CharacterRaycaster& {
        const float x = sign * (kBodyWidth / 2 + kClearance - kRayMargin);
        CharacterRaycaster& fan = AddRayFan(c, name, {}, BodyPoint(x, 0.25f), BodyPoint(x, 1.2f), {sign, 0});
        fan.noPhysicsModifiersIfOnGround = true;
        return fan;
    };
    c.leftRay = addSide("Left", -1);
    c.rightRay = addSide("Right", 1);
    c.feet = AddRayFan(c, "Feet", XY(c.feetPositionAlive), BodyPoint(-0.26f, kRayMargin), BodyPoint(0.26f, kRayMargin),
                       {0, -1});

    // Its rays reach both edges of a gap of one cell for as long as the feet touch neither.
    GameObject& lifter = c.SceneObject().AddChild("Gap Lifter");
    c.gapLifter = lifter.AddComponent<CharacterGapLifter>();
    lifter.SetLocalPosition(BodyPoint(0, c.gapLifter->margin));
    c.gapLifter->raycastLength = 0.3f;
    c.gapLifter->layerMask = layers::kTerrain;
    for (const float x : {-0.76f, 0.76f})
        c.gapLifter->rayOrigins.emplace_back(lifter.AddChild("Ray", {x / kNormalScale, 0}));
}

void BuildCharacter(GameObject& root) {
    root.SetLocalScale(Vec3(kNormalScale));
    SetCollisionTag(root, Tag::Player);

    auto& body = root.AddComponent<Rigidbody>();
    body.gravityScale = 0;
    body.lockRotation = true;
    body.continuous = true;
    root.AddComponent<PositionSmoother>();

    auto& character = root.AddComponent<Character>();
    Tune(character);
    AddBody(character);
    AddSensors(character);
    AddRays(character);
    AddAnimalLook(character);
    AddCharacterExtras(character);
}

}  // namespace

void RegisterCharacter() {
    RegisterZombieFly();
    Templates::Register(kCharacterTemplate, BuildCharacter);
}

}  // namespace tarnwick
