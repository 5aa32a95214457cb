/*
 * Builds the traps that move, along with a hydrant that lifts its riders. Each builder puts
 * together the footprint, the colliders and the art, then an animator whose clips wait on named
 * switches and triggers and, in several traps, call back into the piece's component at set times.
 * Where a hazard moves, it hangs from the same object as its art, so that one track moves both.
 * The axe and the wrecking ball share AddSwing and AddSwingAnimation, called in that order with
 * the art and hazards added in between.
 */
#include "content/items/traps.h"

#include "content/items/piece_builder.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/fire_hydrant.h"
#include "game/blocks/flipping_block.h"
#include "game/blocks/lighter.h"
#include "game/blocks/lighter_animation_events.h"
#include "game/blocks/linear_saw.h"
#include "game/blocks/pressure_trigger_spikes.h"
#include "game/blocks/saw_spin.h"
#include "game/blocks/swinging_axe.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

using Timing = Animator::Timing;

/// A sound that the animation plays at its own moment.
AnimationClip::Action Sound(const char* event, GameObject& on) {
    // The action keeps the bare pointer to the event name, so pass string literals or other text
    // that outlives the clip. The object is held through a Ref.
    return [event, source = Ref<GameObject>(on)] { Audio::PostEvent(event, source); };
}

/// Shows, while the piece is held, where it will harm or move things.
void AddReach(Placeable& piece, const char* art, Rect area) {
    // `area` is in the piece's own space. Sliced drawing lets one guide sprite fill areas of
    // different sizes.
    SpriteRenderer& guide = AddGuide(piece, art, area.Center());
    guide.drawMode = SpriteRenderer::DrawMode::Sliced;
    guide.size = area.Size();
}

/// What the axe and the wrecking ball share: a pivot block, and an arm that swings from it.
struct Swing {
    SwingingAxe& piece;
    GameObject& arm;
    GameObject& head;
};

// The arm turns about the centre of the pivot cell and the head hangs `length` below it, so
// turning the arm carries along everything put on the head. With a length of 2.5 and a turn of 60
// degrees, the head is about 2.17 to the side and 1.25 below the pivot. The references in the
// result own nothing.
Swing AddSwing(GameObject& root, const char* name, const char* killType, float length, const char* swingSound) {
    auto& piece = AddPiece<SwingingAxe>(root, name, Cells(1, 1));
    MarkAsTrap(piece, killType, 0.55f);
    piece.sfxEventName = "Metal";
    // This field carries the swing's sound here, whatever its name says.
    piece.linearSawSoundEvent = swingSound;
    // Only the pivot's cell is claimed. The arc that the head sweeps is no part of the footprint;
    // the callers show it with a guide.
    AddFootprint(piece, Cells(1, 1).boxes, Surface::Solid);
    AddSolid(piece, Cells(1, 1).boxes);

    GameObject& arm = root.AddChild("Arm");
    GameObject& head = arm.AddChild("Head", Vec2(0, -length));
    return {piece, arm, head};
}

/// From rest it swings out to one side and back through the other; a reset lets it hang.
void AddSwingAnimation(Swing& swing, float reach, float period) {
    // Start takes a quarter of the period to reach one side, which is the pose that Swing begins
    // and ends on, so both joins are smooth. The sounds fall at a quarter and three quarters of
    // the loop, as the arm passes the bottom: at 0.5 and 1.5 s for a period of 2. Only Swing tests
    // for the switch going off, so Start runs to its end first.
    const float half = period / 2;
    AddAnimator(swing.arm, Timing::PhysicsStep)
        .Clip("Hang")
        .Rotation({{0, 0}})
        .To("Start", {when::On("On")})
        .Clip("Start", period / 4)
        .Rotation({{0, 0}, {period / 4, reach}}, Ease::Out)
        .Then("Swing")
        .Clip("Swing", period)
        .Loop()
        .Rotation({{0, reach}, {half, -reach}, {period, reach}}, Ease::InOut)
        .Event(half * 0.5f, swing.piece, &SwingingAxe::ActivateSound)
        .Event(half * 1.5f, swing.piece, &SwingingAxe::ActivateSound)
        .To("Hang", {when::Off("On")});
}

}  // namespace

void BuildSpinningSaw(GameObject& root) {
    const Cells cells(2, 2);
    auto& saw = AddPiece(root, "SpinningSaw", cells);
    MarkAsTrap(saw, "SpinningDeath", 0.5f);
    saw.sfxEventName = "Metal";
    AddFootprint(saw, cells.boxes, Surface::Bare);
    // A radius of 0.82 in a piece that reaches 1 from its centre, so brushing the edge of the
    // footprint does no harm.
    AddCircleTrigger(AddHazard(saw, "SFX_Pieces_Saw_Hit"), 0.82f);
    GameObject& blade = AddArt(saw, "items/hazards#spinning_saw").SceneObject();
    // Only the art spins; the round trigger belongs to the piece and has no need to turn.
    blade.AddComponent<SawSpin>().spinSpeed = -300;
}

void BuildLinearSaw(GameObject& root) {
    // The centres of the two outer cells of four. With its radius of 0.4 the hazard reaches 1.9,
    // just inside the piece's end at 2.
    constexpr float kEnd = 1.5f;
    const Cells cells(4, 1);
    auto& saw = AddPiece<LinearSaw>(root, "LinearSaw", cells);
    MarkAsTrap(saw, "LinearSaw", 0.5f);
    saw.sfxEventName = "Metal";
    saw.linearSawSoundEvent = "SFX_Pieces_LinearSaw_Run";
    AddFootprint(saw, cells.boxes, Surface::Bare);
    AddArt(saw, "items/hazards#saw_track");
    AddReach(saw, "items/hazards#reach_harm", Rect::FromCenter({}, {4, 0.9f}));

    GameObject& carriage = root.AddChild("Carriage", Vec2(-kEnd, 0));
    // Hung on the carriage, as the blade's art is below, so that the harm travels with what is
    // seen.
    AddCircleTrigger(AddHazard(saw, "SFX_Pieces_Saw_Hit", carriage), 0.4f);
    saw.spinner = AddArt(saw, "items/hazards#linear_blade", {}, carriage).SceneObject();
    saw.spinner->AddComponent<SawSpin>().spinSpeed = -420;

    constexpr float kRun = 1.3f;  // seconds from one end to the other
    // The animator sits on the root, so each clip names the carriage as its target. One loop runs
    // there and back, 3 units each way in 1.3 s, with the sound at each turn. Home holds the left
    // end, which is also where Run starts, so switching on does not make the blade jump. Reset
    // leads to Home from whichever clip is playing.
    AddAnimator(root, Timing::PhysicsStep)
        .Clip("Home")
        .On(carriage)
        .X({{0, -kEnd}})
        .To("Run", {when::On("SawOn")})
        .FromAny({when::Trigger("Reset")})
        .Clip("Run", 2 * kRun)
        .Loop()
        .On(carriage)
        .X({{0, -kEnd}, {kRun, kEnd}, {2 * kRun, -kEnd}}, Ease::InOut)
        .Event(0, saw, &LinearSaw::ActivateSound)
        .Event(kRun, saw, &LinearSaw::ActivateSound)
        .To("Home", {when::Off("SawOn")});
}

void BuildSwingingAxe(GameObject& root) {
    constexpr float kLength = 2.5f;
    Swing swing = AddSwing(root, "SwingingAxe", "SwingingAxe", kLength, "SFX_Pieces_Axe_Swing");
    AddArt(swing.piece, "items/hazards#pivot");
    AddArt(swing.piece, "items/hazards#axe_arm", {}, swing.arm);
    AddArt(swing.piece, "items/hazards#axe_head", {}, swing.head);
    // Centred on the head, so the blade harms while the arm and the pivot do not.
    AddBoxTrigger(AddHazard(swing.piece, "SFX_Pieces_Axe_Hit", swing.head), {1.2f, 0.75f}, {0, 0});
    // The bolt on the arm is handed over here, while the wrecking ball hands over the art of the
    // ball itself.
    swing.piece.rotateLocked = AddArt(swing.piece, "items/hazards#bolt", {}, swing.arm).SceneObject();
    AddGuide(swing.piece, "items/hazards#axe_reach");
    AddSwingAnimation(swing, 60, 2);
}

void BuildWreckingBall(GameObject& root) {
    constexpr float kLength = 2.6f;
    Swing swing = AddSwing(root, "WreckingBall", "WreckingBall", kLength, "SFX_Pieces_WreckingBall_Swing");
    swing.piece.challenge = 0.6f;
    AddArt(swing.piece, "items/hazards#pivot");
    AddArt(swing.piece, "items/hazards#chain", {}, swing.arm);
    swing.piece.rotateLocked = AddArt(swing.piece, "items/hazards#wrecking_ball", {}, swing.head).SceneObject();
    // At 70 degrees the centre of the head is about 2.44 to the side (2.6 times the sine), so the
    // harm reaches about 3.06 from the pivot. The guide's art has to match if the length, the
    // angle or this radius changes.
    AddCircleTrigger(AddHazard(swing.piece, "SFX_Pieces_WreckingBall_Hit", swing.head), 0.62f);
    AddArt(swing.piece, "items/hazards#bolt", {}, swing.arm);
    AddGuide(swing.piece, "items/hazards#ball_reach");
    // Wider and slower than the axe: 70 degrees to each side, and 3 s for a full swing.
    AddSwingAnimation(swing, 70, 3);
}

void BuildPressureSpikes(GameObject& root) {
    const Cells cells(2, 1);
    auto& spikes = AddPiece<PressureTriggerSpikes>(root, "PressureSpikes", cells);
    MarkAsTrap(spikes, "PressureTriggerSpikes", 0.45f);
    spikes.placeableTag = PieceTag::Hazard | PieceTag::StaticBlock;
    spikes.sfxEventName = "Stone";
    spikes.isNetworked = true;
    spikes.actUpdateMode = ActiveBlock::ActMode::NEVER;
    AddFootprint(spikes, cells.boxes, Surface::Solid);
    AddSolid(spikes, cells.boxes);

    // Down, the spikes hide behind the block.
    constexpr float kDown = -0.1f, kUp = 0.5f;
    // The art and the hazard both hang from this row, so its height alone decides how far they
    // stand out of the block, whose top is at 0.5.
    GameObject& row = root.AddChild("Spikes", Vec2(0, kDown));
    AddArt(spikes, "items/hazards#spike_row", {}, row);
    AddArt(spikes, "items/hazards#spike_block");
    GameObject& hazard = AddHazard(spikes, "SFX_Pieces_Spike_Hit", row);
    // Spans 0.02 to 0.42 above the row's origin. Down, that is -0.08 to 0.32, wholly inside the
    // block; up, it is 0.52 to 0.92, just clear of the top.
    AddBoxTrigger(hazard, {1.8f, 0.4f}, {0, 0.22f});
    spikes.spikes = hazard;
    AddReach(spikes, "items/hazards#reach_harm", {{-0.95f, 0.5f}, {0.95f, 1.05f}});

    // The plate's tags also matter to honey: a coat's footprint checks for NoPlace, and its glue
    // probe ignores NoAttach.
    CheckColliding& plate = AddCheck(spikes, "Plate", Tag::NoPlace | Tag::NoAttach);
    plate.runPhase = plate.dontTurnOffOnPlay = plate.trackAllCollidingCharacters = true;
    plate.checkTagMask = Tag::Player;
    // A thin band from 0.48 to 0.68 across the block's top, which the feet of a player standing
    // there reach.
    AddBoxTrigger(plate.SceneObject(), {1.8f, 0.2f}, {0, 0.58f});
    spikes.trigger = plate;

    AnimationClip& rest = AddAnimator(root, Timing::PhysicsStep).Clip("Down");
    // What is handed over is the Down clip, which stands for the animator it belongs to, as the
    // end of a clip chain does in the other builders.
    spikes.animator = rest;
    // A press gives a click at once, then a slight dip as a warning until 0.25 s. The spikes turn
    // deadly at 0.27 s, as they shoot up, and harmless at 1.0 s, halfway through their drop, which
    // ends at 1.1 s. Move these events along with the height keys, or the harm will no longer fit
    // what is seen. SpikesOver comes last, as the row is down again.
    rest.On(row)
        .Y({{0, kDown}})
        .To("Rise", {when::On("Triggered")})
        .FromAny({when::Trigger("Reset")})
        .Clip("Rise", 1.1f)
        .On(row)
        .Y({{0, kDown}, {0.25f, kDown - 0.04f}, {0.32f, kUp + 0.06f}, {0.38f, kUp}, {0.9f, kUp}, {1.1f, kDown}})
        .Event(0, Sound("SFX_Pieces_Spikes_Click", root))
        .Event(0.27f, spikes, &PressureTriggerSpikes::SetSpikesDeadly, true)
        .Event(0.27f, Sound("SFX_Pieces_Spikes_Up", root))
        .Event(1.0f, spikes, &PressureTriggerSpikes::SetSpikesDeadly, false)
        .Event(1.1f, spikes, &PressureTriggerSpikes::SpikesOver)
        .Then("Down");
}

void BuildLighter(GameObject& root) {
    const Cells cells(1, 1);
    auto& lighter = AddPiece<Lighter>(root, "Lighter", cells);
    MarkAsTrap(lighter, "Lighter", 0.45f);
    lighter.sfxEventName = "Metal";
    lighter.interval = 1.5f;
    AddFootprint(lighter, cells.boxes, Surface::Solid);
    AddSolid(lighter, cells.boxes);
    AddArt(lighter, "items/hazards#lighter");
    lighter.dialHolder = AddArt(lighter, "items/hazards#dial_hand", {0, -0.06f}).SceneObject();

    // The origin is on the top edge of the cell, so scaling makes the flame grow out of the
    // lighter rather than from its own middle.
    GameObject& flame = root.AddChild("Flame", Vec2(0, 0.5f));
    AddArt(lighter, "items/hazards#flame", {}, flame);
    GameObject& hazard = AddHazard(lighter, "SFX_Pieces_Fire_Hit", flame);
    // Runs from 0.05 to 1.65 above the flame's origin, or 0.55 to 2.15 in the piece's space,
    // slightly inside the guide added below. As a child of the flame it also shrinks and grows
    // with it.
    lighter.fireHazard = AddBoxTrigger(hazard, {0.45f, 1.6f}, {0, 0.85f});
    AddReach(lighter, "items/hazards#reach_harm", {{-0.28f, 0.5f}, {0.28f, 2.25f}});
    // On the same object as the animator; the clips call this component, which holds the lighter,
    // rather than the lighter itself.
    auto& events = flame.AddComponent<LighterAnimationEvents>();
    events.lighter = lighter;

    // OnLighterOn comes 0.06 s into Light, before the flame is at full size, and OnLighterOff at
    // the very start of Douse, before it shrinks. Only Burn tests for Open going off, so even a
    // brief opening plays Light to its end. Burn starts and ends at a scale of 1, which makes its
    // loop seamless.
    lighter.animator = AddAnimator(flame, Timing::PhysicsStep)
                           .Clip("Out")
                           .Scale({{0, 0.01f}})
                           .To("Light", {when::On("Open")})
                           .Clip("Light", 0.15f)
                           .Scale({{0, 0.01f}, {0.12f, 1.1f}, {0.15f, 1}}, Ease::Out)
                           .Event(0.06f, events, &LighterAnimationEvents::OnLighterOn)
                           .Then("Burn")
                           .Clip("Burn", 0.36f)
                           .Loop()
                           .ScaleX({{0, 1}, {0.12f, 0.88f}, {0.24f, 1.06f}, {0.36f, 1}}, Ease::InOut)
                           .ScaleY({{0, 1}, {0.12f, 1.05f}, {0.24f, 0.97f}, {0.36f, 1}}, Ease::InOut)
                           .To("Douse", {when::Off("Open")})
                           .Clip("Douse", 0.18f)
                           .Scale({{0, 1}, {0.18f, 0.01f}}, Ease::In)
                           .Event(0, events, &LighterAnimationEvents::OnLighterOff)
                           .Event(0, Sound("SFX_Pieces_Lighter_Out", root))
                           .Then("Out");
}

void BuildFlippingBlock(GameObject& root) {
    const Cells cells(1, 1);
    auto& block = AddPiece<FlippingBlock>(root, "FlippingBlock", cells);
    MarkAsTrap(block, "FlippingBlock", 0.5f);
    block.placeableTag = PieceTag::Hazard | PieceTag::StaticBlock;
    block.sfxEventName = "Wood";
    AddFootprint(block, cells.boxes, Surface::Solid);

    // The flipper holds both faces: wood on its top, spikes on its bottom.
    GameObject& flipper = root.AddChild("Flipper");
    AddArt(block, "items/hazards#flip_block", {}, flipper);
    // The solid part fills the flipper from -0.2 up to 0.5, and the hazard below takes the
    // remaining -0.5 to -0.2, so the two meet without overlapping. After half a turn the hazard is
    // on top, from 0.2 to 0.5. Both must hang from the flipper, or they would stay behind when it
    // turns.
    block.bottomCollider = AddSolid(block, {{{-0.5f, -0.2f}, {0.5f, 0.5f}}}, flipper).GetComponent<BoxCollider>();
    GameObject& hazard = AddHazard(block, "SFX_Pieces_Spike_Hit", flipper);
    block.hazardCollider = AddBoxTrigger(hazard, {0.9f, 0.3f}, {0, -0.35f});
    // Marks both faces, as the spikes point down in one resting pose and up in the other.
    for (const float y : {-0.35f, 0.35f})
        AddReach(block, "items/hazards#reach_harm", Rect::FromCenter({0, y}, {1, 0.32f}));

    constexpr float kTurn = 0.3f;
    // The second turn goes on from 180 to 360 instead of back to 0, so the block keeps turning the
    // same way. Going from 360 to Solid's 0 is the same pose and does not show. Each face stays
    // until the Solid switch changes, and Reset leads to the wooden side from whichever clip is
    // playing.
    block.flippingBlockAnimator = AddAnimator(flipper, Timing::PhysicsStep)
                                      .Clip("Solid")
                                      .Rotation({{0, 0}})
                                      .To("ToSpikes", {when::Off("Solid")})
                                      .FromAny({when::Trigger("Reset")})
                                      .Clip("ToSpikes", kTurn)
                                      .Rotation({{0, 0}, {kTurn, 180}}, Ease::InOut)
                                      .Event(0, Sound("SFX_Pieces_Flip", root))
                                      .Then("Spikes")
                                      .Clip("Spikes")
                                      .Rotation({{0, 180}})
                                      .To("ToSolid", {when::On("Solid")})
                                      .Clip("ToSolid", kTurn)
                                      .Rotation({{0, 180}, {kTurn, 360}}, Ease::InOut)
                                      .Event(0, Sound("SFX_Pieces_Flip", root))
                                      .Then("Solid");
}

void BuildFireHydrant(GameObject& root) {
    const Cells cells(1, 1);
    auto& hydrant = AddPiece<FireHydrant>(root, "FireHydrant", cells);
    hydrant.category = PieceCategory::MOVINGPLATFORM;
    hydrant.placeableTag = PieceTag::StaticBlock | PieceTag::MovingPlatform;
    hydrant.sfxEventName = "Metal";
    hydrant.challenge = 0.3f;
    // Needed before AddReach below, which reads it: a rise of 3 centres the guide at 2 and lets it
    // run from 0.5 to 3.5, starting at the hydrant's top.
    hydrant.riseHeight = 3;
    AddFootprint(hydrant, cells.boxes, Surface::Solid);
    AddSolid(hydrant, cells.boxes);
    AddArt(hydrant, "items/hazards#hydrant");
    AddReach(hydrant, "items/hazards#reach",
             Rect::FromCenter({0, 0.5f + hydrant.riseHeight / 2}, {0.9f, hydrant.riseHeight}));

    GameObject& water = AddRunObject(hydrant, "Water", Tag::Solid);
    water.SetLocalPosition(Vec2(0, 0.5f));
    // The collider and the column's art start at the same lowest height; keep the two equal, or
    // riders will not match the water they see.
    hydrant.geyser = water.AddComponent<BoxCollider>(Vec2(0.7f, FireHydrant::kLowest));
    SpriteRenderer& column = AddArt(hydrant, "items/hazards#water", {}, water);
    // Tiling repeats the water as the column grows, where plain scaling would stretch it.
    column.drawMode = SpriteRenderer::DrawMode::Tiled;
    column.size = {0.92f, FireHydrant::kLowest};
    hydrant.columnArt = column;

    // The cap is a body of its own that the column moves at its speed, so that whoever stands on it goes up and down
    // with it; its wobble is the art's alone, as a tilting top would tip the rider off. Shut, it lies in the top of
    // the hydrant's cell, level with it, so that it opens under a rider's feet rather than in them.
    GameObject& cap = AddRunObject(hydrant, "Cap", Tag::Solid, water);
    hydrant.cap = cap;
    // Kinematic, so neither gravity nor a rider's weight pushes the cap down.
    auto& capBody = cap.AddComponent<Rigidbody>(BodyType::Kinematic);
    capBody.gravityScale = 0;
    capBody.lockRotation = true;
    // The offset of half the height puts the box's top exactly at the cap's origin, so the cap's
    // position is the height that riders stand on.
    hydrant.capProjectile = cap.AddComponent<BoxCollider>(Vec2(0.9f, 0.25f), Vec2(0, -0.125f));
    SpriteRenderer& capArt = AddArt(hydrant, "items/hazards#hydrant_cap", {0, -0.165f}, cap);

    // Open gives one strong wobble and ends level, where Spout takes over with a gentle one that
    // also begins and ends at 0. Only Spout tests for the switch going off, so Open plays through
    // first.
    hydrant.hydrantAnimator = AddAnimator(capArt.SceneObject(), Timing::PhysicsStep)
                                  .Clip("Shut")
                                  .To("Open", {when::On("On")})
                                  .Clip("Open", 0.3f)
                                  .KeepPose()
                                  .Rotation({{0, 0}, {0.1f, -8}, {0.2f, 6}, {0.3f, 0}}, Ease::InOut)
                                  .Then("Spout")
                                  .Clip("Spout", 0.5f)
                                  .Loop()
                                  .KeepPose()
                                  .Rotation({{0, 0}, {0.25f, 2}, {0.5f, 0}})
                                  .To("Shut", {when::Off("On")});
}

}  // namespace tarnwick
