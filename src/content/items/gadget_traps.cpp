/*
 * Builds five pieces: a box with a spring glove, a beehive, a black hole, a plant that punches and
 * a magnet. Each builder makes the piece, sets its fields and then adds the child objects and
 * components that do the work. The box, the hive and the plant have play-only triggers that point
 * back to their piece. For the glove and the plant, events in the animation call the piece, so the
 * moment of the hit is set by the clips here and must move with their keys.
 */
#include "content/items/gadget_traps.h"

#include "content/items/piece_builder.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/blocks/attractor_repulsor.h"
#include "game/blocks/bee_swarm.h"
#include "game/blocks/beehive.h"
#include "game/blocks/blackhole.h"
#include "game/blocks/hazard_kill_sound.h"
#include "game/blocks/punching_block.h"
#include "game/blocks/punching_block_hazard.h"
#include "game/blocks/punching_block_trigger.h"
#include "game/blocks/punching_plant.h"
#include "game/blocks/touch_zone.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

using Timing = Animator::Timing;

/// A streak from the hole towards a character, which fades as it goes.
void BuildBlackholeBurst(GameObject& root) {
    // The component gets all four looks, which lie on top of each other below one "Art" object.
    // The animator moves that object, so whichever look is shown stretches and drifts the same
    // way. The clip and the object's life are both 0.5 seconds; a longer clip would be cut off.
    auto& burst = root.AddComponent<BlackholeBurst>();
    GameObject& art = root.AddChild("Art");
    for (const char* look : {"burst_a", "burst_b", "burst_c", "burst_d"}) {
        burst.looks.emplace_back(AddSprite(art, std::string("items/gadget_traps#") + look, {}, sorting::kEffects));
    }
    AddAnimator(art).Clip("Go", 0.5f).ScaleY({{0, 0.4f}, {0.15f, 1.2f}, {0.5f, 0.2f}}).X({{0, 0}, {0.5f, -0.4f}});
    Destroy(root, 0.5f);
}

}  // namespace

void BuildPunchingBlock(GameObject& root) {
    const Cells cells(1, 1);
    auto& block = AddPiece<PunchingBlock>(root, "PunchingBlock", cells);
    MarkAsTrap(block, "PunchingBlock", 0.5f);
    block.placeableTag = PieceTag::Hazard | PieceTag::StaticBlock;
    block.sfxEventName = "Wood";
    block.orientation = OrientMode::ROTATE;
    block.orientationAlt = OrientMode::FLIPX;
    AddFootprint(block, cells.boxes, Surface::Solid);
    AddSolid(block, cells.boxes);
    AddArt(block, "items/gadget_traps#punch_box");

    // The plate on the top, pressed by characters and by shots.
    constexpr float kPlateUp = 0.55f, kPlateDown = 0.5f;
    GameObject& plateArt = AddArt(block, "items/gadget_traps#punch_plate", {0, kPlateUp}).SceneObject();
    GameObject& plate = AddRunObject(block, "Plate", Tag::NoPlace | Tag::NoAttach);
    // From 0.5 to 0.7, just above the top of the box, so that standing on the box presses it. The
    // box for shots below is a little larger, from 0.45 to 0.75.
    AddBoxTrigger(plate, {0.8f, 0.2f}, {0, 0.6f});
    auto& trigger = plate.AddComponent<PunchingBlockTrigger>();
    trigger.punchingBlock = block;
    // The art drops by 0.05 within 0.08 seconds while "Pushed" is on. Up has a single key, so the
    // plate is back at its height as soon as that clip takes over.
    trigger.triggerAnimator = AddAnimator(plateArt, Timing::PhysicsStep)
                                  .Clip("Up")
                                  .Y({{0, kPlateUp}})
                                  .To("Down", {when::On("Pushed")})
                                  .Clip("Down", 0.08f)
                                  .Y({{0, kPlateUp}, {0.08f, kPlateDown}})
                                  .To("Up", {when::Off("Pushed")});
    block.triggers.push_back(trigger);
    GameObject& shotPlate = AddRunObject(block, "Shot Plate", Tag::NoPlace | Tag::NoAttach, plate);
    shotPlate.SetLayer(layers::kProjectile);
    AddBoxTrigger(shotPlate, {0.9f, 0.3f}, {0, 0.6f});
    auto& shots = shotPlate.AddComponent<PunchingBlockProjectileTrigger>();
    shots.punchingBlock = block;
    // Shots have a trigger of their own on their own layer, but it is tied to the same plate
    // trigger that characters press, the one that holds the plate's animator.
    shots.punchingBlockTrigger = trigger;

    // The glove rests against the box's side and flies out on its spring.
    constexpr float kRest = 0.28f, kOut = 2.3f;
    GameObject& arm = AddArt(block, "items/gadget_traps#punch_arm", {0.1f, 0}).SceneObject();
    GameObject& glove = root.AddChild("Glove", Vec2(kRest, 0));
    AddArt(block, "items/gadget_traps#punch_glove", {}, glove);
    SetCollisionTag(glove, Tag::Untagged);
    auto& pusher = glove.AddComponent<BoxCollider>(Vec2(0.7f, 0.8f), Vec2(0.15f, 0));
    pusher.SetTrigger(true);
    // Off at rest, so that the glove touches nobody while it lies in the box. The Punch clip calls
    // EnableHazard and DisableHazard on the block, which holds this collider.
    pusher.SetEnabled(false);
    block.pusherCollider = pusher;
    auto& hazard = glove.AddComponent<PunchingBlockHazard>();
    hazard.punchingBlock = block;
    block.hazard = hazard;
    hazard.wallRaycastMask = layers::kTerrain;
    // The same box as the pusher's, but on the layer of the shots. As a child of the glove it
    // flies out with it, and it too starts switched off.
    GameObject& stopper = glove.AddChild("Shot Stopper");
    stopper.SetLayer(layers::kProjectile);
    SetCollisionTag(stopper, Tag::Untagged);
    auto& stops = stopper.AddComponent<BoxCollider>(Vec2(0.7f, 0.8f), Vec2(0.15f, 0));
    stops.SetTrigger(true);
    stops.SetEnabled(false);
    stopper.AddComponent<PunchingBlockProjectileStopper>();
    block.projectileCollider = stops;

    // With the glove going from 0.28 to 2.3 this is 2.22. The arm's scale thus grows from 0.2 by
    // 2.02, exactly the distance the glove travels.
    const float stretch = kOut - kRest + 0.2f;
    // Glove and arm have keys at the same times, so the spring stays joined to the glove: back a
    // little by 0.06, fully out by 0.14, held until 0.4 and home at 0.75. The hazard is on from
    // 0.08 to 0.4, so the glove strikes on its way out and while it is held, not as it returns.
    // OnPunchAnimFinished comes with the last key, and "Reset" leads to Rest from any clip.
    block.gloveAnimator =
        AddAnimator(root, Timing::PhysicsStep)
            .Clip("Rest")
            .On(glove)
            .X({{0, kRest}})
            .On(arm)
            .ScaleX({{0, 0.2f}})
            .To("Punch", {when::Trigger("Punch")})
            .FromAny({when::Trigger("Reset")})
            .Clip("Punch", 0.75f)
            .On(glove)
            .X({{0, kRest}, {0.06f, kRest - 0.12f}, {0.14f, kOut}, {0.4f, kOut}, {0.75f, kRest}}, Ease::Out)
            .On(arm)
            .ScaleX({{0, 0.2f}, {0.06f, 0.1f}, {0.14f, stretch}, {0.4f, stretch}, {0.75f, 0.2f}}, Ease::Out)
            .Event(0.08f, block, &PunchingBlock::EnableHazard)
            .Event(0.4f, block, &PunchingBlock::DisableHazard)
            .Event(0.75f, block, &PunchingBlock::OnPunchAnimFinished)
            .Then("Rest");
}

void BuildBeehive(GameObject& root) {
    // Both the number of bee sprites and the last key of two curves below, so that these curves
    // stretch along when the flock grows.
    constexpr int kBees = 12;
    const Cells cells(1, 1);
    auto& hive = AddPiece<Beehive>(root, "Beehive", cells);
    MarkAsTrap(hive, "Beehive", 0.55f);
    hive.placeableTag = PieceTag::Hazard | PieceTag::StaticBlock;
    hive.sfxEventName = "Wood";
    hive.isNetworked = true;
    hive.actUpdateMode = ActiveBlock::ActMode::NEVER;
    AddFootprint(hive, cells.boxes, Surface::Solid);
    // Inset by 0.05 on each side, while the footprint still takes the whole cell.
    AddSolid(hive, {Rect{{-0.45f, -0.45f}, {0.45f, 0.45f}}});
    GameObject& body = AddArt(hive, "items/gadget_traps#hive").SceneObject();
    hive.beeSpawnPoint = root.AddChild("Hole", {0, -0.12f});
    hive.beeWalkPoint = root.AddChild("Walk", {0, 0.2f});

    // Whoever comes this near lets the swarm out.
    GameObject& near = AddRunObject(hive, "Near", Tag::NoPlace | Tag::NoAttach);
    AddCircleTrigger(near, 2.4f);
    near.AddComponent<TouchZone<Beehive>>().item = hive;

    // The swarm is what stings: one circle with the hazard tag, switched off until the hive needs
    // it. The bees one sees are plain sprites under a separate object, so a single sprite that
    // strays from the middle hurts nobody by itself.
    GameObject& swarm = root.AddChild("Swarm");
    SetCollisionTag(swarm, Tag::Hazard);
    auto& sting = AddCircleTrigger(swarm, 0.5f);
    sting.SetEnabled(false);
    hive.beeHazard = sting;
    hive.bees = swarm.AddComponent<BeeSwarm>();
    swarm.AddComponent<HazardKillSound>().eventName = "SFX_Pieces_Beehive_Sting";

    GameObject& flock = root.AddChild("Bees");
    hive.followBees = flock;
    // Among the level's pieces, just behind them: a bee that dives below the ground goes into it, not over its face.
    for (int i = 0; i < kBees; ++i) AddSprite(flock, "items/gadget_traps#bee", {}, sorting::kDefault, -1);
    // Only the hive's art shakes. The hole and the walking point are children of the root, so they
    // stay where they are.
    hive.animator = AddAnimator(body, Timing::PhysicsStep)
                        .Clip("Still")
                        .To("Shake", {when::Trigger("Trigger")})
                        .Clip("Shake", 0.4f)
                        .Rotation({{0, 0}, {0.1f, 8}, {0.2f, -8}, {0.3f, 5}, {0.4f, 0}})
                        .Then("Still");

    // Chasing, the bees trail the middle by up to a fifth of a second and stray more when close to it.
    hive.beeSpeed = 5;
    hive.followBeeCurve = {{0, 1}, {kBees, 10}};
    hive.followBeeAccelerationDistanceModifier = {{0, 0}, {0.5f, 0.25f}, {3, 0.6f}};
    hive.followBeeDistanceToClumpRandomNoiseMod = {{0, 1.2f}, {1.5f, 0.5f}, {3, 0.1f}};
    hive.randomHeadingSpeed = 1.2f;
    hive.headingSpeedThroughSwarm = {{0, 0.6f}, {1, 1.2f}};
    hive.disappearBeeAccelerationIndexModifier = {{0, 0.3f}, {kBees, 0.5f}};
    hive.disappearBeeDistanceToClumpRandomNoiseMod = {{0, 1}, {4, 1}};
    hive.returnRandomHeadingSpeed = 1;
    // At 0.3 and at 1 the value is five times the key, but at 0 it is still 0.4 instead of
    // nothing.
    hive.walkingBeeAccelerationDistanceModifier = {{0, 0.4f}, {0.3f, 1.5f}, {1, 5}};
}

void BuildBlackhole(GameObject& root) {
    // Made on the first call and shared by the black holes built after it.
    static const Template burst("Blackhole Burst", BuildBlackholeBurst);
    const Cells cells(1, 1);
    auto& hole = AddPiece<Blackhole>(root, "Blackhole", cells);
    MarkAsTrap(hole, "Blackhole", 0.6f);
    hole.sfxEventName = "Metal";
    hole.burst = burst;
    hole.deathCauseName = "Blackhole";
    AddFootprint(hole, cells.boxes, Surface::Bare);
    AddArt(hole, "items/gadget_traps#hole_rim");
    GameObject& swirl = AddArt(hole, "items/gadget_traps#hole_swirl").SceneObject();
    AddGuide(hole, "items/gadget_traps#hole_reach");
    // A full turn in 1.2 seconds, with the size back at 1 by the end, so the loop has no visible
    // seam.
    AddAnimator(swirl)
        .Clip("Turn", 1.2f)
        .Loop()
        .Rotation({{0, 0}, {1.2f, 360}})
        .Scale({{0, 1}, {0.6f, 0.9f}, {1.2f, 1}});
}

void BuildPunchingPlant(GameObject& root) {
    auto& plant = AddPiece<PunchingPlant>(root, "PunchingPlant", Cells(1, 2));
    MarkAsTrap(plant, "PunchingPlant", 0.5f);
    plant.placeableTag = PieceTag::Hazard | PieceTag::StaticBlock;
    plant.sfxEventName = "Hedge";
    plant.fearTime = 0.6f;
    plant.punchStrength = 14;
    plant.orientation = OrientMode::FLIPX;
    plant.orientationAlt = OrientMode::FLIPX;
    AddFootprint(plant, Cells(1, 2).boxes, Surface::Solid);
    // Only the pot is solid, from -1 to -0.45. The footprint covers both cells, so the room that
    // the stem and head need above the pot is kept free of other pieces although nothing solid
    // fills it.
    AddSolid(plant, {Rect{{-0.45f, -1}, {0.45f, -0.45f}}});
    AddArt(plant, "items/gadget_traps#plant_pot", {0, -0.5f});

    // Stem and head hang below this object, so turning it turns both, and the head's movement
    // along X goes with it.
    GameObject& turning = root.AddChild("Plant", Vec2(0, -0.5f));
    plant.plant = turning;
    AddArt(plant, "items/gadget_traps#plant_stem", {0, 0}, turning);
    GameObject& head = turning.AddChild("Head", Vec2(0, 0.9f));
    AddArt(plant, "items/gadget_traps#plant_head", {}, head);
    // Level with the head, which sits at -0.5 + 0.9 = 0.4, but a child of the root, so it keeps
    // its place when the plant turns.
    plant.rayCastOrigin = root.AddChild("Eye", Vec2(0, 0.4f));
    plant.layerMask = layers::kTerrain;

    // It sees and punches this far to either side.
    const Rect area{{-3.5f, -1}, {3.5f, 2}};
    GameObject& view = AddRunObject(plant, "View", Tag::NoPlace | Tag::NoAttach);
    // The area is 7 by 3 and its centre lies at (0, 0.5), not at the origin, so the trigger and
    // the guide both need the offset. They take their size from the same rectangle and so cannot
    // drift apart.
    AddBoxTrigger(view, area.Size(), area.Center());
    view.AddComponent<PunchingPlantEye>().punchingPlant = plant;
    SpriteRenderer& guide = AddGuide(plant, "items/gadget_traps#plant_reach", area.Center());
    guide.drawMode = SpriteRenderer::DrawMode::Sliced;
    guide.size = area.Size();

    // Afraid loops until "Punch" is triggered, so the length of the fright is not set by this
    // clip. The punch lands at 0.08, the very key at which the head is furthest out, and reset is
    // called at 0.5, when the head is back at 0. Moving either key means moving its event too.
    AddAnimator(head, Timing::PhysicsStep)
        .Clip("Idle", 2)
        .Loop()
        .Rotation({{0, -3}, {1, 3}, {2, -3}}, Ease::InOut)
        .To("Afraid", {when::Trigger("Afraid")})
        .FromAny({when::Trigger("Reset")})
        .Clip("Afraid", 0.12f)
        .Loop()
        .Rotation({{0, -6}, {0.06f, 6}, {0.12f, -6}})
        .X({{0, -0.08f}, {0.06f, -0.12f}, {0.12f, -0.08f}})
        .To("Punch", {when::Trigger("Punch")})
        .Clip("Punch", 0.5f)
        .X({{0, -0.1f}, {0.08f, 0.9f}, {0.25f, 0.9f}, {0.5f, 0}}, Ease::Out)
        .Event(0.08f, plant, &PunchingPlant::Punch)
        .Event(0.5f, plant, &PunchingPlant::reset)
        .Then("Idle");
}

void BuildMagnet(GameObject& root) {
    constexpr float kReach = 4;
    const Cells cells(1, 1);
    auto& magnet = AddSolidPiece(root, "Magnet", cells, "items/gadget_traps#magnet");
    magnet.sfxEventName = "Metal";
    magnet.orientation = OrientMode::ROTATE;
    magnet.orientationAlt = OrientMode::FLIPX;
    GameObject& field = AddRunObject(magnet, "Field", Tag::NoPlace | Tag::NoAttach);
    field.SetLayer(layers::kAirField);
    // The trigger and the radius given to the component both come from kReach, so the field acts
    // over the same circle in which it notices things.
    AddCircleTrigger(field, kReach);
    auto& pull = field.AddComponent<AttractorRepulsor>();
    pull.radius = kReach;
    pull.innerRadius = 0.45f;
    // Negative, so the push becomes a pull towards the middle. The factor below drops from 1 to
    // 0.2 as its key goes to 0, which softens the pull there.
    pull.pushAccel = -30;
    pull.distanceFactor = {{0, 0.2f}, {0.6f, 0.8f}, {1, 1}};
    pull.centerRotateDelay = 0.25f;
    SpriteRenderer& guide = AddGuide(magnet, "items/gadget_traps#magnet_reach");
    // The scale is 1 at a reach of 4 and follows kReach from there: a reach of 6 would give 1.5.
    guide.SceneObject().SetLocalScale(Vec3(kReach / 4, kReach / 4, 1));
    // A ring that drifts in, to show that it pulls.
    SpriteRenderer& ring = AddSprite(root, "items/gadget_traps#magnet_field", {0, 0.1f}, sorting::kEffects);
    // The ring shrinks from 4 to 0.5 and then starts again at 4. It is fully clear at both ends of
    // the loop, which hides that jump.
    AddAnimator(ring.SceneObject())
        .Clip("In", 1.2f)
        .Loop()
        .Scale({{0, 4}, {1.2f, 0.5f}})
        .Alpha(ring, {{0, 0}, {0.25f, 1}, {0.9f, 0.9f}, {1.2f, 0}});
}

}  // namespace tarnwick
