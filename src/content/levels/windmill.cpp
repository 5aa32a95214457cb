#include "content/levels/windmill.h"

#include <charconv>

#include "content/items/piece_builder.h"
#include "content/levels/level_props.h"
#include "content/levels/level_scene.h"
#include "content/scenery/backdrop.h"
#include "content/scenery/scatter.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/map/map_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/blocks/crane_move.h"
#include "game/blocks/ferris_wheel.h"
#include "game/blocks/ferris_wheel_car.h"
#include "game/blocks/wind_area.h"
#include "game/blocks/wind_direction_switcher.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

void AddBlusterySky(GameObject& backdrop) {
    BackdropLayer sky(backdrop, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xeef1e6)},
             {0.35f, Color::Hex(0xcfdde3)},
             {0.75f, Color::Hex(0x9fb9cc)},
             {1, Color::Hex(0x7f9cb8)}},
            -4, 12);
    sky.Sun({-4, 9}, 1.4f, Color::Hex(0xfdfbf0, 0.8f));
    // The clouds race: it is a windy day.
    BackdropLayer(backdrop, "High Clouds", 0.08f).Clouds(12, 5, 12, Color::Hex(0xfbfcf8, 0.75f), 1.5f, 0.35f);
    BackdropLayer(backdrop, "Low Clouds", 0.14f).Clouds(7, 1, 6, Color::Hex(0xe4eaec, 0.6f), 1.1f, 0.55f);
}

void AddWindmillBackdrop() {
    GameObject& backdrop = GameObject::Create("Backdrop");
    backdrop.SetPosition(Vec2(27, 12));
    AddBlusterySky(backdrop);

    const Ridge downs{-1.4f, 1.4f, 24, 0.2f};
    BackdropLayer far(backdrop, "Far Downs", 0.22f);
    for (const float x : {-24.0f, 17.0f}) {
        far.Put("levels/windmill#far-mill", {x, downs.At(x) - 0.2f}, 0.9f);
        GameObject& sails = far.Put("levels/windmill#far-sails", {x, downs.At(x) + 2.0f}, 0.9f).SceneObject();
        AddSpin(sails, x < 0 ? 40 : 55);
    }
    far.Hills(downs, Color::Hex(0xc4d3b4), Color::Hex(0xd2dcc6), 3);

    // Fields of rape in flower and of young wheat, in strips over the rolling land.
    const Ridge fields{-3.6f, 1.2f, 17, 3.1f};
    BackdropLayer strips(backdrop, "Fields", 0.42f);
    strips.Plant(fields, {"levels/windmill#poplar"}, Color::Hex(0x8ea878), 1.0f, 6, {-70, 70});
    strips.Hills(fields, Color::Hex(0xe8d86a), Color::Hex(0xa9bf74), 3);

    const Ridge hedges{-6.6f, 0.8f, 12, 5.4f};
    BackdropLayer near(backdrop, "Hedgerows", 0.64f);
    Scatter scatter(11);
    for (int i = 0; i < 10; ++i) {
        const float x = scatter.Between(-60, 60);
        near.Put("scenery/nature#tree", {x, hedges.At(x) - 0.2f}, scatter.Between(0.8f, 1.1f), Color::Hex(0x5f8a5a));
    }
    near.Hills(hedges, Color::Hex(0x79a35f), Color::Hex(0x55784f), 5);
}

/// The sails turn about their hub, `radius` from it to each deck, at `speed` degrees a second while players run; a
/// deck two cells wide hangs level below each blade's tip. They stand still, in the same pose, while players build.
void BuildSails(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    auto& sails = AddSetPiece<FerrisWheel>(root, "Sails", Cells(1, 1), map.id * 10 + 1);
    sails.useSpriteParts = false;
    sails.rotateSpeed = map.Number("speed", 14);
    sails.clockwise = !map.Flag("counterClockwise");
    sails.ferrisWheelSoundEvent = "SFX_Level_Windmill_Sails";

    const float radius = map.Number("radius", 5);
    GameObject& spinner = root.AddChild("Sails");
    sails.spinnerNew = spinner;
    // In front of the tower, which is a prop of the map.
    AddSprite(spinner, "levels/windmill#sails", {}, sorting::kMainBackground, 5)
        .SceneObject()
        .SetLocalScale(radius / 5);
    AddSprite(root, "levels/windmill#hub", {}, sorting::kMainBackground, 6);

    const Rect deck{{-1, -1.2f}, {1, -0.75f}};
    for (int i = 0; i < 4; ++i) {
        // Between the blades, so that a deck rides at the tip of the canvas.
        const Vec2 pivot = Direction(45.0f + 90.0f * static_cast<float>(i)) * radius;
        sails.positionTargets.emplace_back(spinner.AddChild("Deck Pivot", pivot));
        auto& car = AddPart<FerrisWheelCar>(sails, pivot);
        car.isSetPiece = true;
        car.isSaveable = false;
        car.id = map.id * 10 + 2 + i;
        car.keepRelativeAttachPosition = false;
        car.defaultSortingLayer = "MovingBlocks";
        AddFootprint(car, {deck}, Surface::Solid);
        AddSolid(car, {deck});
        car.partSprite = AddArt(car, "levels/windmill#deck");
    }
}

/// The sack hoist: a beam out of the tower, and a sack on its rope `drop` cells below it, broad enough to stand on.
/// While players run it is wound up `rise` cells and let down again, over `seconds`, resting a while at either end.
void BuildSackHoist(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    auto& hoist = AddSetPiece<CraneMove>(root, "SackHoist", Cells(1, 1), map.id * 10 + 1);
    hoist.startSoundFxString = "SFX_Level_Windmill_Hoist_Start";
    hoist.stopSoundFxString = "SFX_Level_Windmill_Hoist_Stop";
    AddSprite(root, "levels/windmill#beam", {}, sorting::kMainBackground, 8);

    const float drop = map.Number("drop", 7), rise = map.Number("rise", 4), seconds = map.Number("seconds", 7);
    GameObject& load = root.AddChild("Sack", {0, -drop});
    const Rect top{{-0.9f, -0.6f}, {0.9f, -0.15f}};
    AddSolid(hoist, {top}, load);
    AddArt(hoist, "levels/windmill#sack-load", {}, load);
    // The rope hangs from the beam to the sack: one cell of picture, stretched to the length of the drop.
    GameObject& rope = root.AddChild("Rope");
    AddSprite(rope, "levels/windmill#rope", {0, -0.5f}, sorting::kMainBackground, 7);
    rope.SetLocalScale(Vec2(1, drop));

    const float rest = seconds * 0.2f, up = seconds * 0.3f;
    hoist.craneAnimator =
        AddAnimator(load, Animator::Timing::PhysicsStep)
            .Clip("Rest")
            .To("Hoist", {when::On("Moving")})
            .Clip("Hoist", seconds)
            .Loop()
            .Y({{0, -drop}, {rest, -drop}, {rest + up, rise - drop}, {2 * rest + up, rise - drop}, {seconds, -drop}},
               Ease::InOut)
            .On(rope)
            .ScaleY({{0, drop}, {rest, drop}, {rest + up, drop - rise}, {2 * rest + up, drop - rise}, {seconds, drop}},
                    Ease::InOut)
            .To("Rest", {when::Off("Moving")});
}

/// Parses "x,y x,y ...": spots in cells from the object's origin.
std::vector<Vec2> SpotsOf(const std::string& text) {
    std::vector<Vec2> spots;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        Vec2 spot;
        auto [afterX, errorX] = std::from_chars(at, end, spot.x);
        if (errorX != std::errc() || afterX >= end || *afterX != ',') break;
        auto [afterY, errorY] = std::from_chars(afterX + 1, end, spot.y);
        if (errorY != std::errc()) break;
        spots.push_back(spot);
        at = afterY;
        while (at < end && *at == ' ') ++at;
    }
    return spots;
}

/// Wind over the whole area, `power` on runners and `arrowPower` on what flies, that blows left, right and not at all
/// in turn from run to run. A windsock stands at each of `socks` (cells from the area's middle) and shows the way.
void BuildWind(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    root.SetLayer(layers::kDefault);
    AddBoxTrigger(root, map.size);
    auto& wind = root.AddComponent<WindArea>();
    wind.blowDirection = {0, 0};
    wind.characterBlowPower = map.Number("power", 0.35f);
    wind.projectileBlowPower = map.Number("arrowPower", 4);
    wind.projectileBlowPowerAgainstGravity = map.Number("arrowPower", 4) * 2;

    auto& switcher = root.AddComponent<WindDirectionSwitcher>();
    switcher.windAreas = {wind};
    const std::vector<Vec2> spots = SpotsOf(map.Text("socks"));
    if (spots.empty()) Log::Error("The wind at {} has no windsock", map.id);
    for (const Vec2 spot : spots) AddLevelProp(root, "levels/windmill#sock-pole", spot);
    for (std::size_t i = 0; i < switcher.windDirections.size(); ++i) {
        const float way = switcher.windDirections[i].x;
        GameObject& flag = root.AddChild(way < 0 ? "Blowing Left" : way > 0 ? "Blowing Right" : "Calm");
        for (const Vec2 spot : spots) {
            const Vec2 top = spot + Vec2(0, 2.55f);
            if (way == 0) {
                GameObject& sock = AddLevelProp(flag, "levels/windmill#sock-calm", top).SceneObject();
                AddSway(sock, 4, 4.5f);
            } else {
                GameObject& sock = AddLevelProp(flag, "levels/windmill#sock-blowing", top).SceneObject();
                sock.SetLocalScale(Vec2(way < 0 ? -1.0f : 1.0f, 1));
                AddSway(sock, 5, 0.7f);
            }
        }
        flag.SetActive(false);
        switcher.goalFlags.at(i) = flag;
    }
}

}  // namespace

void RegisterWindmill() {
    Templates::Register("Sails", BuildSails);
    Templates::Register("Wind", BuildWind);
    Templates::Register("SackHoist", BuildSackHoist);
    RegisterLevelScene(LevelName::WINDMILL, AddWindmillBackdrop);
}

}  // namespace tarnwick
