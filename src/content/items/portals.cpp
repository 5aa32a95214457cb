/*
 * Builds two kinds of door and the teleporter, with the animation clips that drive them. In each,
 * the animator calls back into the component at set times, so the clips decide when a door's
 * collider changes or a teleporter becomes ready, and retiming a clip changes play as well as
 * looks. The doors share a frame, panel and collider from AddDoor, and differ in what opens them:
 * one is timed, the other has a detector and a projectile trigger. The teleporter keeps its state
 * in the clips of its swirl.
 */
#include "content/items/portals.h"

#include "content/items/piece_builder.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/blocks/auto_door.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/teleporter.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

// The ring's opening, from the piece's origin: the plinth fills the bottom half of the lower row.
const Vec2 kOpeningCentre{0, 0.125f};
// Around that centre the opening covers -0.55 to 0.55 across and -0.575 to 0.825 in height, so it
// reaches slightly below the plinth's top at -0.5 and leaves no gap there.
const Vec2 kOpeningSize{1.1f, 1.4f};

// The spark ends itself: Die is called at 0.35, just as the clip finishes and the fade reaches 0.
void BuildTeleporterSend(GameObject& root) {
    auto& send = root.AddComponent<TeleporterProjectileSend>();
    send.spriteRenderer = AddSprite(root, "items/portals#teleporter_spark", {}, sorting::kEffects, 10);
    AddAnimator(root)
        .Clip("Flash", 0.35f)
        .Scale({{0, 0.3f}, {0.1f, 1.3f}, {0.35f, 0.2f}}, Ease::Out)
        .Rotation({{0, 0}, {0.35f, 90}})
        .Alpha(*send.spriteRenderer, {{0, 1}, {0.2f, 1}, {0.35f, 0}})
        .Event(0.35f, send, &TeleporterProjectileSend::Die);
}

// A door's panel hangs from here, and rolls up to a tenth of its height.
constexpr float kLintel = 0.78f;
// Centred at -0.075, the solid part runs from the bottom of the cells at -1 up to 0.85, and is
// half a cell wide.
const Vec2 kDoorway{0.5f, 1.85f};

/// What both doors share: the frame, the panel that rolls up, the solid part and the clip that switches it.
AutoDoor& AddDoor(GameObject& root, const char* name, const char* panel) {
    const Cells cells(1, 2);
    auto& door = AddPiece<AutoDoor>(root, name, cells);
    door.category = PieceCategory::MOVINGPLATFORM;
    door.placeableTag = PieceTag::DynamicBlock;
    door.orientation = OrientMode::ROTATE;
    door.orientationAlt = OrientMode::FLIPX;
    AddFootprint(door, cells.boxes, Surface::Bare);
    // The door needs something solid under the middle of its foot.
    AddSupportProbe(door, {0, -1});
    // A single box, so the lookup of one collider below finds the whole of the door's solid part.
    GameObject& solid = AddSolid(door, {Rect::FromCenter({0, -0.075f}, kDoorway)});
    door.doorCollider = solid.GetComponent<Collider>();
    door.doorColliderCMC = solid.GetComponent<ColliderModeControl>();
    // Whoever the shutting door catches is put out on the near side.
    door.pushOutPointLeft = root.AddChild("Push Out", {-0.5f, 0});

    // The clips scale this object, not the art, so the panel shrinks towards the lintel. The panel
    // is added before the frame and is therefore drawn behind it.
    GameObject& hinge = root.AddChild("Hinge", {0, kLintel});
    AddArt(door, std::string("items/portals#") + panel, {}, hinge);
    AddArt(door, std::string("items/portals#") + name);
    door.doorAnimator = AddDoorPanelClips(hinge, door, 0.25f, 0.3f);
    return door;
}

// A plain child, not a run object, so it isn't registered among the piece's collider controls. Its
// box stays 0.05 inside the door's cells on every side.
void BuildDoorProjectileTrigger(AutoDoor& door) {
    GameObject& trigger = door.SceneObject().AddChild("Projectile Trigger");
    trigger.SetLayer(layers::kProjectile);
    SetCollisionTag(trigger, Tag::Untagged);
    AddBoxTrigger(trigger, {0.9f, 1.9f});
    trigger.AddComponent<DoorProjectileTrigger>().door = door;
}

}  // namespace

// The door's "Open" flag drives the cycle, and may turn it round halfway through either movement.
// With 0.25 and 0.3 seconds, the collider goes off 0.08 seconds into the opening and comes back
// 0.15 seconds into the closing. Pushing characters out is listed after switching the collider on,
// at the same moment. The closing panel stretches to 1.04 at two thirds of its time and settles at
// 1.
Animator& AddDoorPanelClips(GameObject& hinge, AutoDoor& door, float opening, float closing) {
    // The way is free a third of the way up, and shut again half the way down.
    return AddAnimator(hinge, Animator::Timing::PhysicsStep)
        .Clip("Closed")
        .To("Opening", {when::On("Open")})
        .Clip("Opening", opening)
        .ScaleY({{0, 1}, {opening, 0.1f}}, Ease::Out)
        .Event(opening * 0.32f, door, &AutoDoor::DisableDoorCollider)
        .To("Closing", {when::Off("Open")})
        .Then("Opened")
        .Clip("Opened")
        .ScaleY({{0, 0.1f}})
        .To("Closing", {when::Off("Open")})
        .Clip("Closing", closing)
        .ScaleY({{0, 0.1f}, {closing * 2 / 3, 1.04f}, {closing, 1}}, Ease::In)
        .Event(closing / 2, door, &AutoDoor::EnableDoorCollider)
        .Event(closing / 2, door, &AutoDoor::PushOutCharacters)
        .To("Opening", {when::On("Open")})
        .Then("Closed")
        .GetAnimator();
}

// Adds no detector or projectile trigger; the timer alone is set up here.
void BuildTimedDoor(GameObject& root) {
    AutoDoor& door = AddDoor(root, "TimedDoor", "timed_door_panel");
    door.sfxEventName = "Metal";
    door.timed = true;
    door.interval = 2;
}

void BuildOneWayDoor(GameObject& root) {
    AutoDoor& door = AddDoor(root, "OneWayDoor", "one_way_door_panel");
    door.sfxEventName = "Wood";
    door.timed = false;
    door.interval = 1.5f;
    // It sees runners on its near side and in the doorway, not beyond.
    CheckColliding& eye = AddCheck(door, "Movement Detector", Tag::Untagged);
    // AddCheck leaves the layer, phases and masks to its caller, so they are all set here.
    eye.SceneObject().SetLayer(layers::kDefault);
    eye.runPhase = eye.dontTurnOffOnPlay = eye.trackAllCollidingCharacters = true;
    eye.checkTagMask = Tag::Player;
    // Covers -1.55 to 0.35 across. The solid part ends at 0.25 and the cell at 0.5, so the area
    // takes in the doorway and stops short of the far edge.
    AddBoxTrigger(eye.SceneObject(), {1.9f, 1.9f}, {-0.6f, 0});
    door.movementDetector = eye;
    // Must be read before the beam is added, while the count still equals the index the beam will
    // get: 2, after the panel and the frame.
    door.beamArtSpriteIndex = static_cast<int>(door.artSprites.size());
    SpriteRenderer& beam = AddArt(door, "items/portals#door_beam", {-0.4f, 0.42f});
    beam.shadowOffset = {};
    BuildDoorProjectileTrigger(door);
}

void BuildTeleporter(GameObject& root) {
    // Static, so teleporters share one template for the spark.
    static const Template send("Teleporter Send", BuildTeleporterSend);
    auto& teleporter = AddPiece<Teleporter>(root, "Teleporter", Cells(2, 2));
    teleporter.category = PieceCategory::MOVINGPLATFORM;
    teleporter.placeableTag = PieceTag::DynamicBlock;
    teleporter.sfxEventName = "Metal";
    teleporter.isNetworked = true;
    teleporter.orientation = OrientMode::ROTATE;
    teleporter.orientationAlt = OrientMode::FLIPX;
    teleporter.nonDefaultColors = true;
    teleporter.coolDownTime = 0.6f;
    teleporter.teleportTargetRange = 0.3f;
    teleporter.sendParticlePrefab = send;
    // Lilac, amber, mint, sky and rose pair up; the last, a dull grey, is the ring of one without a twin.
    teleporter.colorOptions = {Color::Hex(0xb98cf0), Color::Hex(0xffc14d), Color::Hex(0x6fe0b0),
                               Color::Hex(0x74c3ff), Color::Hex(0xff9ad5), Color::Hex(0x9d98ad)};
    // Only the plinth takes room: what is put into the ring shuts the pair.
    AddFootprint(teleporter, {Rect{{-1, -1}, {1, 0}}}, Surface::Bare);

    CheckColliding& opening = AddCheck(teleporter, "Opening", Tag::Untagged);
    opening.SceneObject().SetLayer(layers::kDefault);
    // Active in play, unlike the footprint's placement check.
    opening.runPhase = opening.dontTurnOffOnPlay = true;
    AddBoxTrigger(opening.SceneObject(), kOpeningSize, kOpeningCentre);
    // Arrivals share the centre of the opening that senses them.
    teleporter.teleportPosition = root.AddChild("Way Out", kOpeningCentre);

    AddArt(teleporter, "items/portals#Teleporter");
    SpriteRenderer& grid = AddArt(teleporter, "items/portals#teleporter_grid", kOpeningCentre);
    // AddArt sets up every sprite for the piece's tints. The swirl shows a pair's own colour
    // instead, so that setting and the shadow are undone, and it starts in the last colour, the
    // one for no twin.
    grid.greyIsNeutral = false;
    grid.shadowOffset = {};
    grid.color = teleporter.colorOptions.back();
    teleporter.grid = grid;
    GameObject& swirl = grid.SceneObject();
    // Sits on the swirl, so the ring keeps still. SetReadyTrue comes only at the end of Opening;
    // if "On" drops before that, the clip goes to Off without it. Send and Receive both end in
    // Off, so while "On" holds, the teleporter has to go through Opening again before it is ready.
    // Receiving can start from any clip and loops until the Receive trigger.
    teleporter.portalAnimator = AddAnimator(swirl, Animator::Timing::PhysicsStep)
                                    .Clip("Off")
                                    .Scale({{0, 0.55f}})
                                    .Alpha(grid, {{0, 0.35f}})
                                    .To("Opening", {when::On("On")})
                                    .Clip("Opening", 0.4f)
                                    .Scale({{0, 0.55f}, {0.3f, 1.08f}, {0.4f, 1}}, Ease::Out)
                                    .Alpha(grid, {{0, 0.35f}, {0.3f, 1}})
                                    .Event(0.05f, teleporter, &Teleporter::ActivateSound)
                                    .Event(0.4f, teleporter, &Teleporter::SetReadyTrue)
                                    .To("Off", {when::Off("On")})
                                    .Then("Open")
                                    .Clip("Open", 1.2f)
                                    .Loop()
                                    .Rotation({{0, 0}, {0.6f, 4}, {1.2f, 0}}, Ease::InOut)
                                    .Squash({{0, 1}, {0.6f, 1.04f}, {1.2f, 1}}, Ease::InOut)
                                    .To("Send", {when::Trigger("Send")})
                                    .To("Off", {when::Off("On")})
                                    .Clip("Send", 0.3f)
                                    .Scale({{0, 1}, {0.1f, 1.2f}, {0.3f, 0.4f}}, Ease::In)
                                    .Alpha(grid, {{0, 1}, {0.3f, 0.35f}})
                                    .Then("Off")
                                    .Clip("Receiving", 0.25f)
                                    .FromAny({when::Trigger("Receiving")})
                                    .Loop()
                                    .Scale({{0, 0.6f}, {0.12f, 0.75f}, {0.25f, 0.6f}})
                                    .Alpha(grid, {{0, 0.6f}, {0.12f, 0.9f}, {0.25f, 0.6f}})
                                    .To("Receive", {when::Trigger("Receive")})
                                    .Clip("Receive", 0.3f)
                                    .Scale({{0, 0.6f}, {0.12f, 1.3f}, {0.3f, 0.55f}}, Ease::Out)
                                    .Alpha(grid, {{0, 1}, {0.3f, 0.35f}})
                                    .Then("Off");
}

}  // namespace tarnwick
