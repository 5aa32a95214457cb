/*
 * Builds the pyramid level's desert backdrop and its two special objects, and registers them with
 * the level's scene. The sphinx loops a clip while its "Moving" parameter is on. The idol keeps a
 * reference to a boulder built beside it, whose animator waits at rest for a "Trap" trigger and
 * returns there on "Reset".
 */
#include "content/levels/pyramid.h"

#include "content/items/coins.h"
#include "content/items/piece_builder.h"
#include "content/levels/level_props.h"
#include "content/levels/level_scene.h"
#include "content/scenery/backdrop.h"
#include "content/scenery/scatter.h"
#include "engine/animation/animator.h"
#include "engine/map/map_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/blocks/boulder.h"
#include "game/blocks/coin_idol.h"
#include "game/blocks/sphynx_move.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

void AddDesertSky(GameObject& backdrop) {
    BackdropLayer sky(backdrop, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xffd9a0)},
             {0.3f, Color::Hex(0xffe9c4)},
             {0.65f, Color::Hex(0xa8d4e6)},
             {1, Color::Hex(0x7fb4dc)}},
            -4, 12);
    sky.Sun({8, 6}, 2.0f, Color::Hex(0xfff4d0));
    BackdropLayer(backdrop, "Haze", 0.1f).Clouds(8, 5, 11, Color::Hex(0xfffaf0, 0.45f), 1.4f, 0.03f);
}

void AddPyramidBackdrop() {
    GameObject& backdrop = GameObject::Create("Backdrop");
    backdrop.SetPosition(Vec2(26, 12));
    AddDesertSky(backdrop);

    const Ridge far{-2.6f, 0.6f, 26, 0.3f};
    BackdropLayer horizon(backdrop, "Far Dunes", 0.22f);
    // The pyramids left of the middle are drawn at 0.9 and the right one at 1.3. Their feet are
    // sunk 0.2 below the ridge that the dunes are drawn from, so no gap shows under them on a
    // slope.
    for (const float x : {-20.0f, -12.0f, 14.0f}) {
        horizon.Put("levels/pyramid#far-pyramid", {x, far.At(x) - 0.2f}, x < 0 ? 0.9f : 1.3f, Color::Hex(0xe3c79c));
    }
    horizon.Hills(far, Color::Hex(0xf0d6a8), Color::Hex(0xe8cfa5), 2);

    const Ridge dunes{-4.4f, 1.1f, 17, 2.6f};
    BackdropLayer oasis(backdrop, "Oasis", 0.42f);
    oasis.Plant(dunes, {"levels/pyramid#palm"}, Color::Hex(0x8fae72), 0.9f, 7, {-70, 70});
    oasis.Hills(dunes, Color::Hex(0xe9bf82), Color::Hex(0xd9a86e), 3);

    const Ridge near{-6.8f, 0.7f, 12, 6};
    BackdropLayer drifts(backdrop, "Near Dunes", 0.64f);
    Scatter scatter(5);
    for (int i = 0; i < 12; ++i) {
        // Place and size are drawn in turn from the same Scatter, so another draw inside the loop
        // would rearrange the cacti that follow.
        const float x = scatter.Between(-60, 60);
        drifts.Put("levels/pyramid#cactus", {x, near.At(x) - 0.1f}, scatter.Between(0.8f, 1.2f), Color::Hex(0x6f9a64));
    }
    drifts.Hills(near, Color::Hex(0xd99b5e), Color::Hex(0xb97b4e), 5);
}

/// The sphinx lies on its point, facing left; it lifts its head and sweeps its tail only while players run.
void BuildSphinx(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    auto& sphinx = AddSetPiece<SphynxMove>(root, "Sphinx", Cells(1, 1), map.id * 10 + 1);
    AddLevelProp(root, "levels/pyramid#sphinx-body");
    GameObject& tail = AddLevelProp(root, "levels/pyramid#sphinx-tail", {3.4f, 0.9f}).SceneObject();
    // The height of 1.7 returns in the Y keys below, which are local positions. Move the head here
    // alone and it would jump back as soon as it stirs.
    GameObject& head = AddLevelProp(root, "levels/pyramid#sphinx-head", {-1.5f, 1.7f}).SceneObject();
    constexpr float kStir = 4;
    // One clip drives both parts, with On choosing which object the next keys move. Over 4 seconds
    // the head is raised to 2.0 and tilted 7 degrees at 1, level at 2, and dipped by 4 degrees at
    // 3, while the tail swings out to 25 degrees at 2 and back.
    sphinx.sphynxAnimator =
        AddAnimator(root, Animator::Timing::PhysicsStep)
            .Clip("Rest")
            .To("Stir", {when::On("Moving")})
            .Clip("Stir", kStir)
            .Loop()
            .On(head)
            .Rotation({{0, 0}, {kStir / 4, 7}, {kStir / 2, 0}, {kStir * 3 / 4, -4}, {kStir, 0}}, Ease::InOut)
            .Y({{0, 1.7f}, {kStir / 4, 2.0f}, {kStir / 2, 1.7f}, {kStir, 1.7f}}, Ease::InOut)
            .On(tail)
            .Rotation({{0, 0}, {kStir / 2, 25}, {kStir, 0}}, Ease::InOut)
            .To("Rest", {when::Off("Moving")});
}

/// The idol coin on its pedestal, and the stone `boulderX`, `boulderY` from it that it sets rolling to `rollX`,
/// `rollY` (from the stone) over `rollTime` seconds.
void BuildIdolAndBoulder(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    AddLevelProp(root, "levels/pyramid#pedestal", {0, -0.55f});

    GameObject& stone = root.AddChild("Boulder", {map.Number("boulderX", -2.5f), map.Number("boulderY", 0.2f)});
    // Takes the second id of this map object, as the idol below has the first: object 7 gives the
    // boulder 72 and the idol 71.
    auto& boulder = AddSetPiece<Boulder>(stone, "Boulder", Cells(1, 1), map.id * 10 + 2);
    // The art and the deadly circle hang from this child, which the clip moves, so the hazard
    // follows the picture and the parent marks the starting place.
    GameObject& body = stone.AddChild("Stone");
    GameObject& hazard = AddHazard(boulder, "SFX_Level_Pyramid_Boulder_Hit", body);
    AddCircleTrigger(hazard, 0.7f);
    boulder.killType = "Boulder";
    AddArt(boulder, "levels/pyramid#boulder", {}, body);
    const Vec2 roll{map.Number("rollX", 12), map.Number("rollY", -8)};
    const float seconds = map.Number("rollTime", 3);
    // The stone first rolls along the level, then drops. With the defaults it is at (3, 0) after
    // 0.9 seconds, has fallen 4 by 1.65 and lies at (12, -8) after 3, where KeepPose holds it. It
    // turns 60 degrees for each cell across, two full turns here, and the minus sign makes the
    // spin follow the direction of the roll.
    boulder.animator =
        AddAnimator(stone, Animator::Timing::PhysicsStep)
            .Clip("Still")
            .FromAny({when::Trigger("Reset")})
            .To("Roll", {when::Trigger("Trap")})
            .Clip("Roll", seconds)
            .KeepPose()
            .On(body)
            .X({{0, 0}, {seconds * 0.3f, roll.x * 0.25f}, {seconds, roll.x}})
            .Y({{0, 0}, {seconds * 0.3f, 0}, {seconds * 0.55f, roll.y * 0.5f}, {seconds, roll.y}}, Ease::In)
            .Rotation({{0, 0}, {seconds, -roll.x * 60}});

    GameObject& coin = root.AddChild("Idol");
    // The idol is made as an ordinary piece to get the coin's set-up, so the set piece flag and
    // the id, which AddSetPiece is given for the boulder, are filled in by hand.
    auto& idol = AddPiece<CoinIdol>(coin, "CoinIdol", Cells(1, 1));
    SetUpCoin(idol);
    idol.isSetPiece = true;
    idol.isSaveable = false;
    idol.id = map.id * 10 + 1;
    // This link needs the boulder to exist already, which is why the stone is built before the
    // coin.
    idol.boulderTrap = boulder;
}

}  // namespace

void RegisterPyramid() {
    Templates::Register("Sphinx", BuildSphinx);
    Templates::Register("IdolAndBoulder", BuildIdolAndBoulder);
    RegisterLevelScene(LevelName::PYRAMID, AddPyramidBackdrop);
}

}  // namespace tarnwick
