/*
 * Builds four launching pieces, the three shots that the projectile launchers fire, and what those
 * shots leave behind. A projectile launcher holds its shot as a template, and the shot holds its
 * debris the same way. The crossbow and the mortar fire from an event inside their shoot
 * animation, so the picture and the shot stay in step. The animal cannon has no ammunition
 * template and works with triggers around its barrel instead. Templates at namespace scope are
 * constructed in the order written, so debris stands above the shots that use it.
 */
#include "content/items/launchers.h"

#include "content/items/piece_builder.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/blocks/airplane_projectile_trigger.h"
#include "game/blocks/animal_cannon.h"
#include "game/blocks/cannon_projectile_trigger.h"
#include "game/blocks/projectile.h"
#include "game/blocks/projectile_debris.h"
#include "game/blocks/projectile_launcher.h"
#include "game/character/arrow_hit_debris.h"
#include "game/character/collision_tag.h"
#include "game/character/inherit_motion.h"
#include "game/character/mod_explosion_character_force.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

/// The blast that debris lets off under the rule that shots explode: a ring that pushes characters away.
void AddBlast(GameObject& debris) {
    // A child of its own, so that it can be switched on and off apart from the debris picture.
    GameObject& blast = debris.AddChild("Blast");
    AddCircleTrigger(blast, 0.5f);
    auto& push = blast.AddComponent<ModExplosionCharacterForce>();
    push.centerOfMass = blast;
    push.strength = 14;
    push.extraUp = 4;
    push.edgeStrengthModifier = 0.4f;
    SpriteRenderer& ring = AddSprite(blast, "items/launchers#blast", {}, sorting::kEffects);
    // The clip lasts as long as the delay given to Destroy below, so the ring has just faded to
    // nothing when it goes. Change the two together.
    AddAnimator(blast)
        .Clip("Blast", 0.45f)
        .Scale({{0, 0.3f}, {0.12f, 1.1f}, {0.45f, 1}})
        .Alpha(ring, {{0, 1}, {0.2f, 1}, {0.45f, 0}});
    Destroy(blast, 0.45f);
    // Off from the start, so ordinary debris shows no ring and pushes nobody. ProjectileDebris
    // gets the reference it needs to switch it on.
    blast.SetActive(false);
    debris.AddComponent<ProjectileDebris>().explosionParticle = blast;
}

/// What is left where a shot ends: a picture that fades.
void BuildFadingDebris(GameObject& root, Sprite sprite, float seconds) {
    AddBlast(root);
    SpriteRenderer& art = AddSprite(root, sprite, {}, sorting::kEffects);
    // Stays opaque for the first 60 percent of its life: with 1.2 seconds it starts to fade at
    // 0.72 and is invisible at 1.2, when the object is destroyed.
    AddAnimator(root).Clip("Fade", seconds).Alpha(art, {{0, 1}, {seconds * 0.6f, 1}, {seconds, 0}});
    Destroy(root, seconds);
}

void BuildPuff(GameObject& root, Color from, Color to) {
    root.SetLayer(layers::kParticles);
    auto& puff = root.AddComponent<ParticleSystem>();
    puff.sortingLayer = sorting::kEffects;
    puff.sprite = "items/common#puff";
    puff.looping = false;
    puff.emissionRate = 0;
    puff.burst = 9;
    puff.spread = 180;
    puff.startSpeed = {0.6f, 2};
    puff.startSize = {0.25f, 0.5f};
    puff.startLifetime = {0.25f, 0.5f};
    puff.drag = 4;
    // Alpha reaches zero at the end of each particle's life, so particles fade out instead of
    // vanishing.
    puff.colorOverLifetime = {{0, from}, {1, to.WithAlpha(0)}};
    Destroy(root, 0.8f);
}

const Template kArrowDebris("Arrow Debris",
                            [](GameObject& root) { BuildFadingDebris(root, "items/launchers#arrow_broken", 1.2f); });
// Shows the whole arrow where kArrowDebris shows a broken one, and has neither a fade nor a blast.
const Template kArrowInBody("Arrow In Body", [](GameObject& root) {
    AddSprite(root, "items/launchers#arrow", {}, sorting::kEffects, 5);
    root.AddComponent<ArrowHitDebris>().destroyAfterSeconds = 4;
});
const Template kEmbers("Ember Puff",
                       [](GameObject& root) { BuildPuff(root, Color::Hex(0xffb347), Color::Hex(0x6b4a58)); });
const Template kPaperScraps("Paper Scraps",
                            [](GameObject& root) { BuildFadingDebris(root, "items/launchers#plane_crumpled", 1); });
const Template kPaperPuff("Paper Puff",
                          [](GameObject& root) { BuildPuff(root, Color::Hex(0xfffaf0), Color::Hex(0xd9d2e6)); });

/// A pooled flyer: a body on the projectiles' layer, and a trigger that hurts when `tags` say so.
Projectile& AddProjectile(GameObject& root, BodyType type, Tag tags, Vec2 triggerSize, Vec2 triggerOffset = {}) {
    root.SetLayer(layers::kProjectile);
    SetCollisionTag(root, tags);
    auto& body = root.AddComponent<Rigidbody>(type);
    // Shots fly straight unless they ask for gravity through Projectile, as the flaming ball does.
    body.gravityScale = 0;
    // Collisions cannot spin the shot; the flaming ball turns through its own rotateToAngle
    // setting.
    body.lockRotation = true;
    body.continuous = true;
    // A trigger reports what the shot overlaps without shoving it, so the reaction to a hit is
    // left to Projectile.
    AddBoxTrigger(root, triggerSize, triggerOffset);
    return root.AddComponent<Projectile>();
}

// Built pointing up its local y axis, which is why the trigger is tall and narrow. The launcher's
// angle turns it: -90 degrees takes up (0, 1) to right (1, 0).
void BuildArrow(GameObject& root) {
    Projectile& arrow = AddProjectile(root, BodyType::Dynamic, Tag::Hazard, {0.16f, 0.7f});
    AddSprite(root, "items/launchers#arrow", {}, sorting::kEffects);
    arrow.speed = 12;
    arrow.lifespan = 3;
    arrow.attachOnHit = true;
    arrow.debris = kArrowDebris;
    // Used in place of the broken arrow when the shot hits a player.
    arrow.hitPlayerDebris = kArrowInBody;
    arrow.hitSoundEvent = "SFX_Pieces_Arrow_Hit";
    arrow.pushCharacterStrength = 0.15f;
}

void BuildFlamingBall(GameObject& root) {
    root.SetLayer(layers::kProjectile);
    Projectile& ball = AddProjectile(root, BodyType::Dynamic, Tag::Hazard, {0.5f, 0.5f});
    GameObject& flame = AddSprite(root, "items/launchers#ball", {}, sorting::kEffects).SceneObject();
    // The first and last keys are equal, so the loop has no visible jump.
    AddAnimator(flame).Clip("Burn", 0.3f).Loop().Squash({{0, 1}, {0.15f, 1.12f}, {0.3f, 1}}, Ease::InOut);
    ball.speed = 11;
    ball.lifespan = 4;
    // Overrides the straight flight set up by AddProjectile, so the ball comes down in an arc.
    ball.useGravity = true;
    ball.rotateToAngle = true;
    ball.autoRotateDelay = 0.05f;
    ball.debris = kEmbers;
    ball.hitSoundEvent = "SFX_Pieces_FlamingBall_Hit";
}

// Kinematic where the other two shots are dynamic, so the weight of a rider does not push it down.
// It is tagged to block projectiles instead of as a hazard, because characters are meant to stand
// on it.
void BuildPaperPlane(GameObject& root) {
    // Its nose meets what it flies into, and its body what flies into it; its back is a floor to ride.
    Projectile& plane = AddProjectile(root, BodyType::Kinematic, Tag::BlockProjectiles, {0.5f, 0.35f}, {0, 0.55f});
    root.AddComponent<InheritMotion>();
    GameObject& back = root.AddChild("Back");
    back.SetLayer(layers::kDefault);
    SetCollisionTag(back, Tag::Solid);
    // Reaches from -0.6 to 0.5 along the plane. The nose trigger covers 0.375 to 0.725, so it
    // sticks out 0.225 in front and meets an obstacle before the solid back does.
    back.AddComponent<BoxCollider>(Vec2(0.3f, 1.1f), Vec2(0, -0.05f));
    // Within the back, so that a rider never reaches it: a shot that flies into the plane's side brings it down.
    GameObject& body = root.AddChild("Body");
    body.SetLayer(layers::kProjectile);
    // Leaves a margin inside the back of 0.05 on each side and 0.1 at each end. Making it larger
    // than the back would let a rider touch it.
    AddBoxTrigger(body, {0.2f, 0.9f}, {0, -0.05f});
    // The trigger sits on a child, so it has to be told which plane it belongs to.
    body.AddComponent<AirplaneProjectileTrigger>().airplane = plane;

    // Kept apart from the colliders, so that the bobbing and tumbling below move the picture while
    // the rider's floor stays steady.
    GameObject& art = root.AddChild("Art");
    AddSprite(art, "items/launchers#plane", {}, sorting::kMovingBlocks);
    plane.speed = 3;
    plane.lifespan = 7;
    plane.movingPlatform = true;
    plane.destroyedByAttractorRepulsor = true;
    plane.destroyedByOtherProjectiles = true;
    plane.pushCharacterStrength = 0.3f;
    plane.debris = kPaperScraps;
    plane.collisionIndicator = kPaperPuff;
    // A blower's air reaches it only where nothing stands between its nose and the fan.
    plane.raycastOrigin = root.AddChild("Nose", {0, 0.55f});
    plane.hitSoundEvent = plane.hitSoundEventPlayer = "SFX_Pieces_PaperPlane_Hit";
    // Glides until "Unstable" is triggered, then rocks with growing swings. The event at the end
    // of that clip brings the plane down, so the clip's 0.6 seconds are also the warning a rider
    // gets. If the clip's length changes, move the event with it.
    AddAnimator(art)
        .Clip("Glide", 1.6f)
        .Loop()
        .Y({{0, 0}, {0.8f, 0.04f}, {1.6f, 0}}, Ease::InOut)
        .To("Unstable", {when::Trigger("Unstable")})
        .Clip("Unstable", 0.6f)
        .Rotation({{0, 0}, {0.15f, 12}, {0.3f, -14}, {0.45f, 18}, {0.6f, -30}})
        .Event(0.6f, plane, &Projectile::Crash);
}

// One template for each kind of shot, shared by the launchers that fire it.
const Template kArrow("Arrow", BuildArrow);
const Template kFlamingBall("Flaming Ball", BuildFlamingBall);
const Template kPaperPlane("Paper Plane", BuildPaperPlane);

// The name serves as the piece's name and as the last part of its sprite key, so "Crossbow" needs
// a picture called items/launchers#Crossbow. Callers still have to set the angle, launch point and
// timing.
ProjectileLauncher& AddLauncher(GameObject& root, const char* name, const Template& ammo) {
    auto& launcher = AddSolidPiece<ProjectileLauncher>(root, name, Cells(1, 1), std::string("items/launchers#") + name);
    launcher.placeableTag = PieceTag::ProjectileLauncher;
    launcher.sfxEventName = "Wood";
    launcher.ammoTemplate = ammo;
    launcher.orientation = OrientMode::ROTATE;
    launcher.orientationAlt = OrientMode::FLIPX;
    return launcher;
}

/// The launcher's moving part rests "Loaded". "Shoot", which the launcher triggers, fires `fireAt` seconds in and
/// goes back; the caller adds how it moves.
AnimationClip& AddShootClip(ProjectileLauncher& launcher, GameObject& part, float seconds, float fireAt) {
    // Runs on the physics step, so the moment a shot leaves follows the simulation and not the
    // frame rate. "Reset" returns to "Loaded" from any clip. `fireAt` must lie within `seconds`,
    // or the event falls outside the clip. The returned clip is "Shoot", so movement added by the
    // caller does not affect the resting pose.
    AnimationClip& shoot = AddAnimator(part, Animator::Timing::PhysicsStep)
                               .Clip("Loaded")
                               .To("Shoot", {when::Trigger("Shoot")})
                               .FromAny({when::Trigger("Reset")})
                               .Clip("Shoot", seconds)
                               .Event(fireAt, launcher, &ProjectileLauncher::ShootProjectile)
                               .Then("Loaded");
    launcher.shootAnimator = shoot.GetAnimator();
    return shoot;
}

// Replaces the tag that AddLauncher set, so ProjectileLauncher has to be named again beside
// Hazard. It comes after MarkAsTrap so that this tag is the one that stays.
void MarkAsDeadlyLauncher(ProjectileLauncher& launcher, const char* killType, float challenge) {
    MarkAsTrap(launcher, killType, challenge);
    launcher.placeableTag = PieceTag::Hazard | PieceTag::ProjectileLauncher;
}

}  // namespace

void BuildCrossbow(GameObject& root) {
    ProjectileLauncher& bow = AddLauncher(root, "Crossbow", kArrow);
    MarkAsDeadlyLauncher(bow, "Crossbow", 0.5f);
    // Angles count from straight up, the way shots are built, so -90 fires to the right.
    bow.launchAngle = -90;
    // Just past the right edge of the cell, which lies at 0.5.
    bow.launchPoint = {0.55f, 0.05f, 0};
    bow.interval = 2;
    bow.firstShotDelay = 1;
    bow.soundEventName = "SFX_Pieces_Crossbow_Shoot";
    GameObject& string = AddArt(bow, "items/launchers#bow_string", {-0.05f, 0.05f}).SceneObject();
    // The string is drawn back to -0.2 over 0.2 seconds and snaps forward to 0.08 at 0.24, exactly
    // when the arrow leaves. It begins and ends at -0.05, the offset at which the art was placed.
    AddShootClip(bow, string, 0.35f, 0.24f).X({{0, -0.05f}, {0.2f, -0.2f}, {0.24f, 0.08f}, {0.35f, -0.05f}});
}

void BuildFlamingBallLauncher(GameObject& root) {
    ProjectileLauncher& mortar = AddLauncher(root, "FlamingBallLauncher", kFlamingBall);
    MarkAsDeadlyLauncher(mortar, "TennisBallLauncher", 0.55f);
    // Forty degrees clockwise from up, roughly the direction (0.64, 0.77). With gravity on, the
    // ball is lobbed up and to the right.
    mortar.launchAngle = -40;
    mortar.launchPoint = {0.35f, 0.45f, 0};
    mortar.interval = 2.5f;
    mortar.firstShotDelay = 1;
    mortar.soundEventName = "SFX_Pieces_FlamingBall_Shoot";
    GameObject& barrel = AddArt(mortar, "items/launchers#mortar_barrel", {0, 0.05f}).SceneObject();
    // The barrel is squashed until 0.2 and stretched furthest at 0.26, the moment the ball is
    // fired. Keep that key and the fire time equal.
    AddShootClip(mortar, barrel, 0.4f, 0.26f).Squash({{0, 1}, {0.2f, 0.8f}, {0.26f, 1.2f}, {0.4f, 1}});
}

// Does not go through MarkAsDeadlyLauncher, so it keeps the plain launcher tag and counts as a
// moving platform, like the planes it sends out.
void BuildPaperPlaneLauncher(GameObject& root) {
    ProjectileLauncher& folder = AddLauncher(root, "PaperPlaneLauncher", kPaperPlane);
    folder.category = PieceCategory::MOVINGPLATFORM;
    folder.killType = "PaperPlaneLauncher";
    folder.launchAngle = -90;
    // The plane's solid back reaches 0.6 behind its centre. Starting at 1.1 puts its tail at 0.5,
    // the edge of the launcher's cell, so the two solids do not overlap at launch.
    folder.launchPoint = {1.1f, 0.2f, 0};
    folder.interval = 3;
    folder.firstShotDelay = 0.5f;
    folder.soundEventName = "SFX_Pieces_PaperPlane_Shoot";
}

void BuildAnimalCannon(GameObject& root) {
    auto& cannon = AddPiece<AnimalCannon>(root, "AnimalCannon", Cells(2, 2));
    cannon.category = PieceCategory::MOVINGPLATFORM;
    cannon.placeableTag = PieceTag::DynamicBlock;
    cannon.killType = "AnimalCannon";
    cannon.sfxEventName = "Metal";
    cannon.isNetworked = true;
    cannon.orientation = OrientMode::ROTATE;
    cannon.orientationAlt = OrientMode::FLIPX;
    AddFootprint(cannon, Cells(2, 2).boxes, Surface::Bare);
    // Only a strip 0.45 high along the bottom is solid, although the footprint takes all four
    // cells. The rest stays open so that things can get into the mouth.
    AddSolid(cannon, {Rect{{-1, -1}, {1, -0.55f}}});

    // Both are things for the cannon alone to notice, which nothing else takes for anything.
    GameObject& mouth = root.AddChild("Mouth");
    SetCollisionTag(mouth, Tag::Untagged);
    // Spans -0.55 to 0.75 in height, so its lower edge rests exactly on top of the solid base.
    AddBoxTrigger(mouth, {1.5f, 1.3f}, {0, 0.1f});
    GameObject& booster = root.AddChild("Booster", {0.55f, 0.55f});
    // On the projectiles' layer, unlike the mouth, because this trigger is there for shots.
    booster.SetLayer(layers::kProjectile);
    SetCollisionTag(booster, Tag::Untagged);
    AddCircleTrigger(booster, 0.6f);
    booster.AddComponent<CannonProjectileTrigger>().animalCannon = cannon;
    cannon.boosterCenter = booster;
    // This point, the smoke and the blur have equal x and y, so all lie on the barrel's 45 degree
    // line. A change of direction has to move all three, and turn the blur.
    cannon.launchTarget = root.AddChild("Launch Target", {1.35f, 1.35f});
    cannon.smokeTransform = root.AddChild("Smoke", {0.8f, 0.8f});
    cannon.blurTransform = root.AddChild("Blur", {0.9f, 0.9f});
    cannon.blurTransform->SetRotation(45);

    AddArt(cannon, "items/launchers#cannon_wheels", {0, -0.7f});
    GameObject& barrel = AddArt(cannon, "items/launchers#cannon_barrel", {-0.1f, -0.1f}).SceneObject();
    // Drawn at the launch target's position; the two are separate numbers and must be kept equal.
    AddGuide(cannon, "items/launchers#cannon_aim", {1.35f, 1.35f});
    // "Add", "Launch" and "ShootProjectile" can each start from any clip, so a new trigger
    // interrupts whatever is playing, and each falls back to "Idle". In "Launch" the smoke appears
    // at 0.2, when the barrel is squashed most, just before it springs out at 0.26.
    cannon.cannonAnimator = AddAnimator(barrel, Animator::Timing::PhysicsStep)
                                .Clip("Idle")
                                .Clip("Add", 0.3f)
                                .FromAny({when::Trigger("Add")})
                                .Squash({{0, 1}, {0.1f, 1.2f}, {0.3f, 1}})
                                .Then("Idle")
                                .Clip("Launch", 0.35f)
                                .FromAny({when::Trigger("Launch")})
                                .Squash({{0, 1}, {0.2f, 0.8f}, {0.26f, 1.25f}, {0.35f, 1}})
                                .Event(0.2f, cannon, &AnimalCannon::SmokePoofSpawn)
                                .Then("Idle")
                                .Clip("ShootProjectile", 0.25f)
                                .FromAny({when::Trigger("ShootProjectile")})
                                .Squash({{0, 1}, {0.1f, 1.15f}, {0.25f, 1}})
                                .Then("Idle");
}

}  // namespace tarnwick
