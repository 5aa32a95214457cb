#include "content/levels/oldhouse.h"

#include "content/items/piece_builder.h"
#include "content/items/portals.h"
#include "content/levels/level_props.h"
#include "content/levels/level_scene.h"
#include "content/levels/level_templates.h"
#include "content/scenery/backdrop.h"
#include "content/scenery/scatter.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/map/map_object.h"
#include "engine/physics/collider.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/blocks/auto_door.h"
#include "game/blocks/button_press.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/dumb_waiter.h"
#include "game/blocks/elevator_move.h"
#include "game/blocks/force_global_position.h"
#include "game/blocks/key_item.h"
#include "game/blocks/lock_item.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

/// Seconds of a trip: up, a wait at the top, and down again.
constexpr float kRise = 2.6f, kTop = 1.6f, kTrip = 2 * kRise + kTop;

void AddManorDuskSky(GameObject& backdrop) {
    BackdropLayer sky(backdrop, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xf3d39c)},
             {0.25f, Color::Hex(0xc9cfa0)},
             {0.55f, Color::Hex(0x7f9f9a)},
             {1, Color::Hex(0x45597a)}},
            -4, 12);
    sky.Sun({7, 0.6f}, 2.6f, Color::Hex(0xffe6b4));
    BackdropLayer(backdrop, "Clouds", 0.12f).Clouds(12, 3, 10, Color::Hex(0xe6dcc8, 0.5f), 1.3f, 0.05f);
}

void AddOldHouseBackdrop() {
    GameObject& backdrop = GameObject::Create("Backdrop");
    backdrop.SetPosition(Vec2(24, 12));
    AddManorDuskSky(backdrop);

    const Ridge far{-2.2f, 0.8f, 23, 1.1f};
    BackdropLayer grounds(backdrop, "Far Grounds", 0.24f);
    grounds.Put("levels/oldhouse#far-manor", {-6, far.At(-6) - 0.2f}, 1.4f, Color::Hex(0x8c93a8));
    grounds.Plant(far, {"levels/oldhouse#dead-tree"}, Color::Hex(0x99a3ae), 0.7f, 3.4f, {-70, 70});
    grounds.Hills(far, Color::Hex(0xa4b1ac), Color::Hex(0x9aa7a8), 2.5f);

    const Ridge churchyard{-4.2f, 0.5f, 17, 4};
    BackdropLayer yard(backdrop, "Churchyard", 0.42f);
    Scatter scatter(23);
    for (float x = -60; x < 60; x += scatter.Between(2.2f, 4.5f)) {
        yard.Put("levels/oldhouse#gravestone", {x, churchyard.At(x) - 0.1f}, scatter.Between(0.7f, 1.1f),
                 Color::Hex(0x7b8a8f));
    }
    yard.Plant(churchyard, {"levels/oldhouse#dead-tree"}, Color::Hex(0x6f7d86), 1.1f, 6, {-70, 70});
    yard.Hills(churchyard, Color::Hex(0x7f9488), Color::Hex(0x627470), 3);

    const Ridge hedge{-6.8f, 0.4f, 13, 8};
    BackdropLayer garden(backdrop, "Garden Fence", 0.64f);
    for (float x = -64; x < 64; x += 2) {
        garden.Put("levels/oldhouse#fence", {x, hedge.At(x) + 0.1f}, 1, Color::Hex(0x4a5560));
    }
    garden.Hills(hedge, Color::Hex(0x5a6e5f), Color::Hex(0x3e4a4c), 5);
}

/// Windows in rows across a room's front, with now and then a portrait between them.
void AddManorWindows(GameObject& room, const Rect& wall, int seed) {
    constexpr Vec2 kSpacing{2.6f, 3.2f};
    const int columns = std::max(1, FloorToInt((wall.Width() - 0.6f) / kSpacing.x));
    const char* const views[] = {"window", "window-dark", "portrait", "window", "window-dark", "window"};
    Scatter scatter(seed);
    for (float y = wall.max.y - 2.4f; y > wall.min.y + 1.2f; y -= kSpacing.y) {
        for (int column = 0; column < columns; ++column) {
            const float x =
                wall.Center().x + kSpacing.x * (static_cast<float>(column) - static_cast<float>(columns - 1) / 2);
            AddSprite(room, fmt::format("levels/oldhouse#{}", views[FloorToInt(scatter.Between(0, 5.99f))]), {x, y});
        }
    }
}

/// A storey of the manor, walked on at its floorboards, papered in its tint.
void BuildManorRoom(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    AddGroundCollider(root);
    AddShape(root, map.Outline(), map.Colour("tint"));
    SpriteRenderer& paper = AddSprite(root, "levels/oldhouse#wallpaper");
    paper.drawMode = SpriteRenderer::DrawMode::Tiled;
    paper.size = map.size;
    AddManorWindows(root, Rect::FromCenter({0, 0}, map.size), map.id);
    SpriteRenderer& trim = AddSprite(root, "levels/oldhouse#trim");
    trim.drawMode = SpriteRenderer::DrawMode::Sliced;
    trim.size = map.size + 0.5f;  // its picture has a quarter of a cell to spare on each side
}

/// The dumb waiter: a shaft as wide as its cabin, whose bottom is where the cabin's floor rests, with the floor
/// button at `buttonX`, `buttonY` from the middle of that bottom.
void BuildManorDumbWaiter(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    const Rect shaft = Rect::FromCenter({0, 0}, map.size);
    const float rise = map.Number("rise", 8);
    const float width = map.size.x;

    for (const float x : {shaft.min.x - 0.1f, shaft.max.x + 0.1f}) {
        SpriteRenderer& rail = AddLevelProp(root, "levels/oldhouse#rail", {x, shaft.Center().y});
        rail.drawMode = SpriteRenderer::DrawMode::Tiled;
        rail.size = {rail.sprite.Size().x, shaft.Height()};
    }

    GameObject& machine = root.AddChild("Dumb Waiter", {0, shaft.min.y - 0.25f});
    auto& waiter = AddSetPiece<DumbWaiter>(machine, "DumbWaiter", Cells(3, 1), map.id * 10 + 1);
    waiter.isNetworked = true;
    waiter.defaultSortingLayer = "MovingBlocks";
    waiter.startSoundFxString = "SFX_Level_OldHouse_Winch_Start";
    waiter.stopSoundFxString = "SFX_Level_OldHouse_Winch_Stop";
    const Rect deck{{-width / 2, -0.25f}, {width / 2, 0.25f}};
    AddFootprint(waiter, {deck}, Surface::Solid);
    // The cabin's way up is kept clear: a piece there would stop it, or crush its rider against it.
    AddFootprint(waiter, {Rect{{-width / 2, deck.max.y}, {width / 2, rise + 2}}}, Surface::Bare);

    GameObject& cabin = machine.AddChild("Cabin");
    AddSolid(waiter, {deck}, cabin);
    AddArt(waiter, "levels/oldhouse#cabin", {0, 0}, cabin);
    waiter.animator = AddAnimator(cabin, Animator::Timing::PhysicsStep)
                          .Clip("Rest")
                          .To("Trip", {when::On("Moving")})
                          .Clip("Trip", kTrip)
                          .Y({{0, 0}, {kRise, rise}, {kRise + kTop, rise}, {kTrip, 0}}, Ease::InOut)
                          .Event(kTrip, waiter, &DumbWaiter::MovementDone)
                          .To("Rest", {when::Off("Moving")});

    GameObject& winch = AddLevelProp(root, "levels/oldhouse#winch", {0, shaft.max.y - 0.4f}).SceneObject();
    waiter.motorAnimator = AddAnimator(winch, Animator::Timing::PhysicsStep)
                               .Clip("Still")
                               .To("Turn", {when::On("Moving")})
                               .Clip("Turn", 1.2f)
                               .Loop()
                               .KeepPose()
                               .Rotation({{0, 0}, {1.2f, -360}})
                               .To("Still", {when::Off("Moving")});

    GameObject& button =
        root.AddChild("Floor Button", Vec2{map.Number("buttonX"), map.Number("buttonY")} + Vec2{0, shaft.min.y});
    button.SetLayer(layers::kDefault);
    auto& press = button.AddComponent<ButtonPress>();
    press.dumWaiter = waiter;
    press.soundEventName = "SFX_Level_OldHouse_Button";
    AddBoxTrigger(button, {1.2f, 0.5f}, {0, 0.3f});
    GameObject& plate = button.AddChild("Plate");
    AddSprite(plate, "levels/oldhouse#button", {0, 0.05f});
    press.buttonAnimator = AddAnimator(plate, Animator::Timing::PhysicsStep)
                               .Clip("Up")
                               .To("Down", {when::On("ButtonPressed")})
                               .Clip("Down", 0.12f)
                               .KeepPose()
                               .Y({{0, 0}, {0.12f, -0.1f}}, Ease::Out)
                               .To("Up", {when::Off("ButtonPressed")});
}

/// A key on a hook and the bars that it opens: they stand `barsX`, `barsY` from the hook, `barsHeight` cells high.
void BuildKeyAndBars(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    const float height = map.Number("barsHeight", 3);

    GameObject& hook = root.AddChild("Key");
    auto& key = AddSetPiece<KeyItem>(hook, "Key", Cells(1, 1), map.id * 10 + 1);
    key.isNetworked = true;
    GameObject& touch = AddRunObject(key, "Touch", Tag::None);
    AddBoxTrigger(touch, {1.2f, 1.4f}, {0, -0.6f});
    GameObject& dangle = AddArt(key, "levels/oldhouse#key").SceneObject();
    AddSway(dangle, 8, 2.6f);

    GameObject& gate = root.AddChild("Bars", {map.Number("barsX"), map.Number("barsY")});
    auto& bars = AddSetPiece<LockItem>(gate, "Bars", Cells(1, 1), map.id * 10 + 2);
    const Rect box{{-0.5f, -height / 2}, {0.5f, height / 2}};
    AddFootprint(bars, {box}, Surface::Bare);
    AddSolid(bars, {box});
    SpriteRenderer& art = AddArt(bars, "levels/oldhouse#bars");
    art.SceneObject().SetLocalScale(Vec3(1, height / 3, 1));
    key.locks.emplace_back(bars);
}

/// The attic lift: a shaft from the study's roof to the attic's, whose cage rests with its floor flush with the bottom
/// edge and rides to the top and back while players run.
void BuildAtticLift(GameObject& root) {
    constexpr float kWait = 1, kUp = 2.4f, kStay = 2, kCycle = 2 * (kWait + kUp) + kStay - kWait;
    const MapObject& map = MapObject::Of(root);
    const Rect shaft = Rect::FromCenter({0, 0}, map.size);
    const float rise = shaft.Height(), width = map.size.x;
    for (const float x : {shaft.min.x - 0.1f, shaft.max.x + 0.1f}) {
        SpriteRenderer& rail = AddLevelProp(root, "levels/oldhouse#rail", {x, shaft.Center().y});
        rail.drawMode = SpriteRenderer::DrawMode::Tiled;
        rail.size = {rail.sprite.Size().x, shaft.Height()};
    }
    AddLevelProp(root, "levels/oldhouse#beam", {0, shaft.max.y + 1.6f});

    GameObject& machine = root.AddChild("Lift", {0, shaft.min.y});
    auto& lift = AddSetPiece<ElevatorMove>(machine, "AtticLift", Cells(2, 1), map.id * 10 + 1);
    lift.defaultSortingLayer = "MovingBlocks";
    const Rect deck{{-width / 2, -0.3f}, {width / 2, 0}};
    AddFootprint(lift, {deck}, Surface::Solid);
    // The cage's way up is kept clear, as a piece there would crush its rider.
    AddFootprint(lift, {Rect{{-width / 2, 0}, {width / 2, rise + 1.5f}}}, Surface::Bare);
    GameObject& cage = machine.AddChild("Cage");
    AddSolid(lift, {deck}, cage);
    AddArt(lift, "levels/oldhouse#lift", {0, 0}, cage);
    // Its shade stays on the floor below while it is up: mind your head.
    GameObject& shade = cage.AddChild("Shade");
    AddSprite(shade, "levels/oldhouse#lift-shade", {}, sorting::kDefault, 4);
    auto& floor = shade.AddComponent<ForceGlobalPosition>();
    floor.y = true;
    floor.position = WithZ(machine.Position2D());
    // The cable hangs from the beam to the cage's roof, 1.25 above its floor: one cell of picture, stretched.
    constexpr float kRoof = 1.25f, kBeam = 1.4f;
    const float hang = rise + kBeam - kRoof, short_ = kBeam - kRoof;
    GameObject& cable = machine.AddChild("Cable", {0, rise + kBeam});
    AddSprite(cable, "levels/windmill#rope", {0, -0.5f}, sorting::kMainBackground, 7);
    cable.SetLocalScale(Vec2(1, hang));

    const Ref<GameObject> sound = cage;
    const auto post = [sound](const char* event) {
        return [sound, event] {
            if (sound) Audio::PostEvent(event, sound);
        };
    };
    const float top = kWait + kUp + kStay;
    lift.elevatorAnimator =
        AddAnimator(cage, Animator::Timing::PhysicsStep)
            .Clip("ElevatorStop")
            .To("Ride", {when::On("Moving")})
            .Clip("Ride", kCycle + kWait)
            .Loop()
            .Y({{0, 0}, {kWait, 0}, {kWait + kUp, rise}, {top, rise}, {top + kUp, 0}, {kCycle + kWait, 0}}, Ease::InOut)
            .On(cable)
            .ScaleY({{0, hang},
                     {kWait, hang},
                     {kWait + kUp, short_},
                     {top, short_},
                     {top + kUp, hang},
                     {kCycle + kWait, hang}},
                    Ease::InOut)
            .Event(kWait, post("SFX_Level_OldHouse_Lift_Start"))
            .Event(kWait + kUp, post("SFX_Level_OldHouse_Lift_Stop"))
            .Event(top, post("SFX_Level_OldHouse_Lift_Start"))
            .Event(top + kUp, post("SFX_Level_OldHouse_Lift_Stop"))
            .OnExit(post("SFX_Level_OldHouse_Lift_Stop"))
            .To("ElevatorStop", {when::Off("Moving"), when::On("StopInstant")})
            .To("ElevatorStop", {when::Off("Moving")}, 1.2f);
}

/// A gate on the attic's roof that drops shut and rises again every `interval` seconds. Its grille carries spikes,
/// which bite `delay` seconds after it has shut; whoever stands in the gateway as it drops is put out on the near side.
void BuildTrapGate(GameObject& root) {
    constexpr float kLintel = 0.78f;
    const MapObject& map = MapObject::Of(root);
    GameObject& stand = root.AddChild("Gate", {0, 1});
    const Cells cells(1, 2);
    auto& gate = AddSetPiece<AutoDoor>(stand, "TrapGate", cells, map.id * 10 + 1);
    gate.killType = "TrapGate";
    gate.timed = true;
    gate.interval = map.Number("interval", 2.5f);
    gate.doorHazardDelay = map.Number("delay", 0.3f);
    AddFootprint(gate, cells.boxes, Surface::Bare);
    GameObject& solid = AddSolid(gate, {Rect::FromCenter({0, -0.075f}, {0.5f, 1.85f})});
    gate.doorCollider = solid.GetComponent<Collider>();
    gate.doorColliderCMC = solid.GetComponent<ColliderModeControl>();
    gate.pushOutPointLeft = stand.AddChild("Push Out", {-0.5f, 0});

    GameObject& hinge = stand.AddChild("Hinge", {0, kLintel});
    AddArt(gate, "levels/oldhouse#gate", {}, hinge);
    AddArt(gate, "levels/oldhouse#gate-frame");
    // The spikes stand out of the grille on both faces, beyond its solid part, so that a runner pressed to it meets
    // them.
    GameObject& spikes = AddHazard(gate, "SFX_Pieces_Spike_Hit", hinge);
    gate.doorHazard = AddBoxTrigger(spikes, {0.95f, 1.35f}, {0, -0.85f});
    gate.doorAnimator = AddDoorPanelClips(hinge, gate, 0.5f, 0.25f);
}

}  // namespace

void RegisterOldHouse() {
    Templates::Register("AtticLift", BuildAtticLift);
    Templates::Register("TrapGate", BuildTrapGate);
    Templates::Register("Room", BuildManorRoom);
    Templates::Register("DumbWaiter", BuildManorDumbWaiter);
    Templates::Register("KeyAndBars", BuildKeyAndBars);
    RegisterLevelScene(LevelName::OLDMANSION, AddOldHouseBackdrop);
}

}  // namespace tarnwick
