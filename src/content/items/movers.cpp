/*
 * Builds the six pieces that carry characters about: two sliding platforms, two rotating blocks, a
 * Ferris wheel and a treadmill. Each builder adds the component that does the moving, marks the
 * piece as a mover, then adds footprints, colliders and art, and hands the component the objects
 * it drives. Distances and angles are set here and reused for the guides shown while a piece is
 * held. The wheel and the treadmill also own parts, which are pieces with colliders and art of
 * their own.
 */
#include "content/items/movers.h"

#include "content/items/piece_builder.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/ferris_wheel.h"
#include "game/blocks/ferris_wheel_car.h"
#include "game/blocks/horizontal_moving_platform.h"
#include "game/blocks/rotate_block.h"
#include "game/blocks/treadmill.h"
#include "game/blocks/treadmill_part.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

// Assigns the tag and category outright, so anything special to a piece must be set afterwards. It
// reaches only the piece it is given: the wheel's cars and the treadmill's treads set their
// sorting layer themselves.
void MarkAsMover(Placeable& piece, const char* material) {
    piece.category = PieceCategory::MOVINGPLATFORM;
    piece.placeableTag = PieceTag::MovingPlatform | PieceTag::DynamicBlock;
    piece.sfxEventName = material;
    piece.defaultSortingLayer = "MovingBlocks";
}

/// A row of dots from the origin to `length` cells along `degrees`, shown while the piece is held.
void AddPathGuide(Placeable& piece, float degrees, float length) {
    SpriteRenderer& path = AddGuide(piece, "items/movers#path");
    // Repeats the dots along the length; a plain sprite would be stretched.
    path.drawMode = SpriteRenderer::DrawMode::Tiled;
    path.size = {length, path.sprite.Size().y};
    // The sprite is centred on its position, so it is moved by half its length. At 90 degrees and
    // length 4 the centre is (0, 2) and the dots run from 0 to 4.
    path.SceneObject().SetLocalPosition(WithZ(Direction(degrees) * (length / 2)));
    path.SceneObject().SetLocalRotation(degrees);
    AddGuide(piece, "items/movers#path_end", Direction(degrees) * length).SceneObject().SetLocalRotation(degrees);
}

/// The rollers turn while "TreadmillOn" is set.
Animator& AddRollerAnimator(GameObject& root, const std::vector<Ref<GameObject>>& rollers, float seconds) {
    Animator& animator = AddAnimator(root, Animator::Timing::PhysicsStep);
    // "Reset" leads here from any clip, so the rollers stop even if "TreadmillOn" is still set at
    // that moment.
    animator.Clip("Still").To("Run", {when::On("TreadmillOn")}).FromAny({when::Trigger("Reset")});
    AnimationClip& run = animator.Clip("Run", seconds).Loop().KeepPose();
    // One full clockwise turn in each loop, so the end meets the start without a jump.
    for (const auto& roller : rollers) run.On(*roller).Rotation({{0, 0}, {seconds, -360}});
    run.To("Still", {when::Off("TreadmillOn")});
    return animator;
}

}  // namespace

void BuildFloatingPlatform(GameObject& root) {
    auto& platform = AddPiece<MovingPlatform>(root, "FloatingPlatform", Cells(3, 1));
    MarkAsMover(platform, "Wood");
    platform.killType = "FloatingPlatform";
    platform.challenge = 0.2f;
    platform.moveSpeed = 2;
    platform.moveAngle = 90;
    platform.maxDistance = 4;

    // The deck is the upper half of its cells; the propeller turns below it and is deadly.
    const Rect deck{{-1.5f, 0}, {1.5f, 0.5f}};
    // The bare footprint covers all three cells and the solid one just the deck, so the lower half
    // is taken up without counting as a surface.
    AddFootprint(platform, {Rect{{-1.5f, -0.5f}, {1.5f, 0.5f}}}, Surface::Bare);
    CheckColliding& top = AddFootprint(platform, {deck}, Surface::Solid);
    top.SceneObject().SetName("Deck Footprint");
    AddSolid(platform, {deck});
    GameObject& fan = AddHazard(platform, "SFX_Pieces_Propeller_Hit");
    fan.SetName("Fan");
    // Spans -0.425 to -0.075 in height, which leaves a gap of 0.075 under the deck. A rider
    // standing on top cannot touch it.
    AddBoxTrigger(fan, {1.3f, 0.35f}, {0, -0.25f});
    platform.fan = fan;

    AddArt(platform, "items/movers#float_deck");
    // Parented to the fan, so the picture goes wherever the deadly trigger goes.
    GameObject& blades = AddArt(platform, "items/movers#propeller", {0, -0.28f}, fan).SceneObject();
    // Flipping the width between 1 and -1 makes a flat picture look like a propeller seen from the
    // side.
    AddAnimator(blades, Animator::Timing::PhysicsStep)
        .Clip("Spin", 0.18f)
        .Loop()
        .ScaleX({{0, 1}, {0.09f, -1}, {0.18f, 1}});
    // The length comes from the platform, but the angle is written again and must match moveAngle.
    AddPathGuide(platform, 90, platform.maxDistance);
}

void BuildRailPlatform(GameObject& root) {
    auto& platform = AddPiece<HorizontalMovingPlatform>(root, "RailPlatform", Cells(3, 1));
    MarkAsMover(platform, "Metal");
    platform.moveSpeed = 2;
    platform.moveAngle = 0;
    platform.maxDistance = 5;
    AddFootprint(platform, Cells(3, 1).boxes, Surface::Solid);
    // The top is level with the top of the cells, and the lowest 0.4 is left open where the rail
    // runs.
    AddSolid(platform, {Rect{{-1.5f, -0.1f}, {1.5f, 0.5f}}});

    GameObject& line = root.AddChild("Track");
    SpriteRenderer& rail =
        AddSprite(line, "items/movers#rail", {platform.maxDistance / 2, -0.3f}, sorting::kDefault, -5);
    rail.drawMode = SpriteRenderer::DrawMode::Tiled;
    // The cart is 3 wide and travels 5, so the rail is 8 long. Centred at 2.5 it runs from -1.5 to
    // 6.5, the cart's left edge at the start and its right edge at the far end.
    rail.size = {platform.maxDistance + 3, rail.sprite.Size().y};
    rail.greyIsNeutral = true;
    rail.color = colors::kGrey;
    // AddSprite is given only the object and knows nothing of the piece, so the rail is listed
    // among its art by hand.
    platform.artSprites.emplace_back(rail);
    platform.lineHolder = line;
    AddArt(platform, "items/movers#rail_cart");
    AddPathGuide(platform, 0, platform.maxDistance);
}

namespace {

// The name is also the last part of the sprite key. MarkAsMover follows AddSolidPiece so that the
// mover's settings are the ones that stay.
RotateBlock& AddRotator(GameObject& root, const char* name, const Cells& cells) {
    auto& block = AddSolidPiece<RotateBlock>(root, name, cells, std::string("items/movers#") + name);
    MarkAsMover(block, "Wood");
    block.orientation = OrientMode::ROTATE;
    block.orientationAlt = OrientMode::FLIPX;
    block.rotationSoundEvent = "SFX_Pieces_Rotator_Turn";
    block.counterRotateHolder = AddArt(block, "items/movers#bolt").SceneObject();
    AddGuide(block, "items/movers#turn_arrow_ccw", {0, 0});
    return block;
}

}  // namespace

void BuildRotatingPlank(GameObject& root) { AddRotator(root, "RotatingPlank", Cells(3, 1)); }

void BuildRotatingCross(GameObject& root) {
    // Five cells in a plus shape, turning about the middle one. The plank keeps RotateBlock's own
    // interval, while the cross sets one.
    RotateBlock& cross = AddRotator(root, "RotatingCross", {".#.", "###", ".#."});
    cross.interval = 2;
}

void BuildFerrisWheel(GameObject& root) {
    auto& wheel = AddPiece<FerrisWheel>(root, "FerrisWheel", Cells(1, 1));
    MarkAsMover(wheel, "Metal");
    wheel.orientation = OrientMode::ROTATE;
    wheel.orientationAlt = OrientMode::FLIPX;
    wheel.useSpriteParts = false;
    wheel.ferrisWheelSoundEvent = "SFX_Pieces_FerrisWheel_Start";
    wheel.area = 12;
    wheel.mass = 4;
    // Only the hub's cell is claimed here; the cars bring footprints of their own.
    AddFootprint(wheel, Cells(1, 1).boxes, Surface::Bare);

    constexpr float kRadius = 2.5f;
    GameObject& spinner = root.AddChild("Wheel");
    wheel.spinnerNew = spinner;
    AddArt(wheel, "items/movers#wheel", {}, spinner);
    AddArt(wheel, "items/movers#hub");
    AddGuide(wheel, "items/movers#turn_arrow", {0, 0}).SceneObject().SetLocalScale(2.2f);

    // The deck of a car is two cells wide and hangs below its pivot.
    const Rect deck{{-1, -1.2f}, {1, -0.75f}};
    for (int i = 0; i < 4; ++i) {
        // The four pivots start at (2.5, 0), (0, 2.5), (-2.5, 0) and (0, -2.5).
        const Vec2 pivot = Direction(90.0f * i) * kRadius;
        // The pivot is a child of the spinner and turns with it. The car is a separate part of the
        // wheel that starts at the same point, so its deck need not tilt with the spinner. Pivots
        // are stored in the order the cars are made.
        wheel.positionTargets.emplace_back(spinner.AddChild("Car Pivot", pivot));
        auto& car = AddPart<FerrisWheelCar>(wheel, pivot);
        // Each car carries its own riders, so it joins no group of the wheel's.
        car.keepRelativeAttachPosition = false;
        car.defaultSortingLayer = "MovingBlocks";
        AddFootprint(car, {deck}, Surface::Solid);
        AddSolid(car, {deck});
        car.partSprite = AddArt(car, "items/movers#car");
    }
}

void BuildTreadmill(GameObject& root) {
    auto& treadmill = AddPiece<Treadmill>(root, "Treadmill", Cells(3, 1));
    MarkAsMover(treadmill, "Metal");
    treadmill.useSpriteParts = false;
    treadmill.treadmillSoundEvent = "SFX_Pieces_Treadmill_Start";
    AddFootprint(treadmill, Cells(3, 1).boxes, Surface::Solid);
    GameObject& frame = AddRunObject(treadmill, "Frame", Tag::Solid | Tag::NoPhysicModifier);
    // Half its height is 0.23. A tread whose top is at 0.5 has its underside at 0.24, so the frame
    // fills the inside of the belt without rising through it.
    treadmill.largeCollider = frame.AddComponent<BoxCollider>(Vec2(2.4f, 0.46f));

    AddArt(treadmill, "items/movers#treadmill_frame");
    std::vector<Ref<GameObject>> rollers;
    for (const float x : {-1.0f, 0.0f, 1.0f})
        rollers.emplace_back(AddArt(treadmill, "items/movers#roller", {x, 0}).SceneObject());
    // The animator sits on the root and turns all three rollers from one clip, so they start and
    // stop together.
    treadmill.treadmillAnimator = AddRollerAnimator(root, rollers, 0.6f);

    // All eight treads are added at the piece's centre; their places along the track are not set
    // here.
    for (int i = 0; i < 8; ++i) {
        auto& tread = AddPart<TreadmillPart>(treadmill, {});
        tread.attachesToParent = true;
        tread.keepRelativeAttachPosition = false;
        tread.defaultSortingLayer = "MovingBlocks";
        // Thin, and on the outside of the track, so that the belt's top lies on the top of its cell.
        AddSolid(tread, {Rect::FromCenter({0, 0.12f}, {0.96f, 0.26f})});
        // Has the same offset as the collider above, so the picture covers what characters stand
        // on.
        tread.partSprite = AddArt(tread, "items/movers#tread", {0, 0.12f});
    }
}

}  // namespace tarnwick
