#include "content/items/gadget_traps.h"

#include "content/items/piece_builder.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/blocks/punching_block.h"
#include "game/blocks/punching_block_hazard.h"
#include "game/blocks/punching_block_trigger.h"
#include "game/character/collision_tag.h"
#include "game/frame/layers.h"

namespace tarnwick {
namespace {

using Timing = Animator::Timing;

}  // namespace

void BuildPunchingBlock(GameObject& root) {
    const Cells cells(1, 1);
    auto& block = AddPiece<PunchingBlock>(root, "PunchingBlock", cells);
    MarkAsTrap(block, "PunchingBlock", 0.5f);
    block.placeableTag = PieceTag::Hazard | PieceTag::StaticBlock;
    block.SFXEventName = "Wood";
    block.Orientation = OrientMode::ROTATE;
    block.OrientationAlt = OrientMode::FLIPX;
    AddFootprint(block, cells.boxes, Surface::Solid);
    AddSolid(block, cells.boxes);
    AddArt(block, "items/gadget_traps#punch_box");

    // The plate on the top, pressed by characters and by shots.
    constexpr float kPlateUp = 0.55f, kPlateDown = 0.5f;
    GameObject& plateArt = AddArt(block, "items/gadget_traps#punch_plate", {0, kPlateUp}).SceneObject();
    GameObject& plate = AddRunObject(block, "Plate", Tag::NoPlace | Tag::NoAttach);
    AddBoxTrigger(plate, {0.8f, 0.2f}, {0, 0.6f});
    auto& trigger = plate.AddComponent<PunchingBlockTrigger>();
    trigger.punchingBlock = block;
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
    shots.punchingBlockTrigger = trigger;

    // The glove rests against the box's side and flies out on its spring.
    constexpr float kRest = 0.28f, kOut = 2.3f;
    GameObject& arm = AddArt(block, "items/gadget_traps#punch_arm", {0.1f, 0}).SceneObject();
    GameObject& glove = root.AddChild("Glove", Vec2(kRest, 0));
    AddArt(block, "items/gadget_traps#punch_glove", {}, glove);
    SetCollisionTag(glove, Tag::Untagged);
    auto& pusher = glove.AddComponent<BoxCollider>(Vec2(0.7f, 0.8f), Vec2(0.15f, 0));
    pusher.SetTrigger(true);
    pusher.SetEnabled(false);
    block.pusherCollider = pusher;
    auto& hazard = glove.AddComponent<PunchingBlockHazard>();
    hazard.punchingBlock = block;
    block.hazard = hazard;
    hazard.wallRaycastMask = layers::kTerrain;
    GameObject& stopper = glove.AddChild("Shot Stopper");
    stopper.SetLayer(layers::kProjectile);
    SetCollisionTag(stopper, Tag::Untagged);
    auto& stops = stopper.AddComponent<BoxCollider>(Vec2(0.7f, 0.8f), Vec2(0.15f, 0));
    stops.SetTrigger(true);
    stops.SetEnabled(false);
    stopper.AddComponent<PunchingBlockProjectileStopper>();
    block.projectileCollider = stops;

    const float stretch = kOut - kRest + 0.2f;
    block.gloveAnimator = AddAnimator(root, Timing::PhysicsStep)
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

}  // namespace tarnwick
