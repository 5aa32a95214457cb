#include "content/levels/rollercoaster.h"

#include <cmath>
#include <map>

#include <fmt/format.h>

#include "content/items/piece_builder.h"
#include "content/levels/level_props.h"
#include "content/levels/level_scene.h"
#include "content/scenery/backdrop.h"
#include "content/scenery/scatter.h"
#include "engine/animation/animator.h"
#include "engine/animation/spline.h"
#include "engine/core/log.h"
#include "engine/map/map_object.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/blocks/dance_lights.h"
#include "game/blocks/dance_party_background_color.h"
#include "game/blocks/light_grid.h"
#include "game/blocks/roller_coaster_train.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

constexpr Color kInk = Color::Hex(0x33263f);

void AddDuskSky(GameObject& backdrop) {
    BackdropLayer sky(backdrop, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xffc59a)},
             {0.3f, Color::Hex(0xe69aa8)},
             {0.65f, Color::Hex(0x8a6aa8)},
             {1, Color::Hex(0x3c3470)}},
            -4, 13);
    sky.Sun({6, -1.2f}, 2.6f, Color::Hex(0xffe0b0, 0.85f));
    BackdropLayer(backdrop, "Clouds", 0.1f).Clouds(8, 4, 10, Color::Hex(0xf6c6d0, 0.5f), 1.4f, 0.06f);
}

void AddFairBackdrop() {
    GameObject& backdrop = GameObject::Create("Backdrop");
    backdrop.SetPosition(Vec2(29, 12));
    AddDuskSky(backdrop);

    // The far side of the fair: a big wheel, tents and a tower, one pale sheet against the sunset.
    const Ridge far{-1.8f, 0.8f, 30, 1.3f};
    BackdropLayer skyline(backdrop, "Far Fair", 0.22f);
    const Color haze = Color::Hex(0xd9a8c0);
    skyline.Put("levels/coaster#far-wheel", {-14, far.At(-14) - 0.3f}, 1.3f, haze);
    for (const float x : {-30.0f, -3.0f, 9.0f, 24.0f, 33.0f}) {
        skyline.Put("levels/coaster#far-tent", {x, far.At(x) - 0.2f}, 1.1f, haze);
    }
    skyline.Put("levels/coaster#far-tower", {17, far.At(17) - 0.2f}, 1.2f, haze);
    skyline.Hills(far, Color::Hex(0xc98fb0), Color::Hex(0xb583a8), 3);

    // Striped tents among the trees, with their pennants.
    const Ridge middle{-4.2f, 0.6f, 22, 4.4f};
    BackdropLayer tents(backdrop, "Tents", 0.45f);
    tents.Plant(middle, {"scenery/nature#tree"}, Color::Hex(0x6f6a9a), 1.0f, 7, {-70, 70});
    Scatter scatter(22);
    for (const float x : {-40.0f, -22.0f, -6.0f, 12.0f, 30.0f, 46.0f}) {
        tents.Put("levels/coaster#tent", {x, middle.At(x) - 0.3f}, scatter.Between(0.8f, 1.05f),
                  scatter.Between(0, 1) < 0.5f ? Color::Hex(0xf0e0ff) : Color::Hex(0xffe6c8));
    }
    tents.Hills(middle, Color::Hex(0x7a6f9e), Color::Hex(0x5e557f), 4);

    const Ridge near{-7.2f, 0.5f, 14, 2.0f};
    BackdropLayer hedges(backdrop, "Hedges", 0.68f);
    for (int i = 0; i < 9; ++i) {
        const float x = scatter.Between(-60, 60);
        hedges.Put("levels/coaster#lamp", {x, near.At(x) - 0.2f}, 0.9f, Color::Hex(0xd8cce8));
        hedges.Put("effects/particles#glow", {x, near.At(x) + 2.6f}, 1.6f, Color::Hex(0xffd88a, 0.55f));
    }
    hedges.Plant(near, {"scenery/nature#tree"}, Color::Hex(0x4e4a78), 1.1f, 4.5f, {-70, 70});
    hedges.Hills(near, Color::Hex(0x4f5a7a), Color::Hex(0x3a3e62), 5);
}

// ---- The coaster ----

constexpr float kCarLength = 2;
constexpr int kTrackSamples = 4;  // a unit

/// The track, drawn as one line round the loop, and the lattice posts that hold it up from out of sight below.
void DrawTrack(GameObject& track, const Spline& spline, float postsTo) {
    std::vector<Vec3> line;
    const int count = static_cast<int>(spline.Length() * kTrackSamples);
    for (int i = 0; i < count; ++i) line.push_back(WithZ(spline.PointAt(static_cast<float>(i) / kTrackSamples), 0));
    const auto addLine = [&](const char* name, float width, Color color, int order, float lift) {
        GameObject& holder = track.AddChild(name);
        auto& rail = holder.AddComponent<LineRenderer>();
        rail.useWorldSpace = false;
        rail.loop = spline.Closed();
        for (const Vec3 point : line) rail.positions.push_back(point + Vec3(0, lift, 0));
        rail.startWidth = rail.endWidth = width;
        rail.startColor = rail.endColor = color;
        rail.sortingLayer = sorting::kBackground1;
        rail.sortingOrder = order;
    };
    addLine("Rail Outline", 0.3f, kInk, 2, -0.1f);
    addLine("Rail", 0.18f, Color::Hex(0x5fc7c0), 3, -0.1f);
    addLine("Rail Shine", 0.05f, Color::Hex(0xc8f4ee), 4, -0.05f);

    // A post every three units of width, from the highest run of the track there down out of sight.
    std::map<int, float> highest;
    for (float d = 0; d < spline.Length(); d += 0.25f) {
        const Vec2 point = spline.PointAt(d);
        const auto column = static_cast<int>(std::round(point.x / 3));
        if (std::abs(point.x - static_cast<float>(column) * 3) > 0.2f) continue;
        const auto [at, fresh] = highest.try_emplace(column, point.y);
        if (!fresh) at->second = std::max(at->second, point.y);
    }
    for (const auto& [column, high] : highest) {
        const float top = high - 0.15f;
        SpriteRenderer& post = AddSprite(track, "levels/coaster#post",
                                         {static_cast<float>(column) * 3, (top + postsTo) / 2}, sorting::kBackground2);
        post.drawMode = SpriteRenderer::DrawMode::Tiled;
        post.size = {post.sprite.Size().x, top - postsTo};
    }
}

/// The coaster: its track is the object's polygon, a loop from the station, where the train waits with its last car at
/// the first point; it goes round it at `speed` with `cars` cars. Each car carries its riders; the lead car's red
/// bumper runs down whoever stands in its way.
void BuildCoaster(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    auto& train = AddSetPiece<RollerCoasterTrain>(root, "RollerCoaster", Cells(1, 1), map.id * 10 + 1);
    train.useSpriteParts = false;
    train.killType = "RollerCoaster";
    train.speed = map.Number("speed", 4.5f);
    train.offsetAmount = map.Number("gap", 2.3f);
    train.startSoundFxString = "SFX_Level_RollerCoaster_Start";
    train.stopSoundFxString = "SFX_Level_RollerCoaster_Stop";

    GameObject& trackObject = root.AddChild("Track");
    auto& track = trackObject.AddComponent<SplinePath>();
    track.spline = Spline(map.points, true);
    if (track.spline.Length() <= 0) Log::Error("The coaster at {} has no track", map.id);
    DrawTrack(trackObject, track.spline, map.Number("postsTo", -12));

    const int cars = std::clamp(map.Integer("cars", 4), 1, 8);
    // Flush with the car's top, and over its whole body, which has no gaps to catch on.
    const Rect body{{-kCarLength / 2 + 0.05f, 0.2f}, {kCarLength / 2 - 0.05f, 0.92f}};
    for (int k = 0; k < cars; ++k) {
        const bool lead = k == cars - 1;
        auto& car = AddPart<RollerCoasterCar>(train, {static_cast<float>(k) * train.offsetAmount, 0});
        car.isSetPiece = true;
        car.isSaveable = false;
        car.id = map.id * 10 + 2 + k;
        car.defaultSortingLayer = sorting::kMovingBlocks;
        AddFootprint(car, {body}, Surface::Bare);
        AddSolid(car, {body});
        GameObject& seats = AddRunObject(car, "Riders", Tag::NoAttach);
        AddBoxTrigger(seats, {kCarLength - 0.1f, 0.4f}, {0, 1.12f});
        car.partSprite = AddArt(car, lead ? "levels/coaster#car-lead" : "levels/coaster#car");
        if (lead) {
            // The bumper, a little inside its picture, so that a near miss is a miss. Low on the nose: tilted up a
            // slope, it must not reach a rider who stands at the front of the car.
            GameObject& bumper = AddHazard(car, "SFX_Level_RollerCoaster_Hit");
            AddBoxTrigger(bumper, {0.28f, 0.36f}, {kCarLength / 2 + 0.12f, 0.42f});
        }
        auto& follower = car.SceneObject().AddComponent<SplineFollower>();
        follower.path = track;
        car.follower = follower;
        train.carPositions.emplace_back(follower);
    }
}

// ---- The light floor ----

void BuildLightCell(GameObject& root) {
    SpriteRenderer& look = AddSprite(root, "levels/coaster#cell-off", {}, sorting::kBackground1, 6);
    root.SetLayer(layers::kFixed);
    SetCollisionTag(root, Tag::Solid);
    auto& cell = root.AddComponent<LightCell>();
    cell.spriteRenderer = look;
    cell.boxCollider = root.AddComponent<BoxCollider>(Vec2{1, 1});
    cell.defaultColour = Color::Hex(0x7ff4ee);
    cell.emptySprites = {"levels/coaster#cell-off", "levels/coaster#cell-lit"};
    cell.filledSprites = {"levels/coaster#cell-solid"};
}

/// A floor of light over the object's rectangle. Its corner lies on a half unit, as the map's grid lines do, or is
/// moved onto the one below: cells stand on whole units, and each lights where it is drawn.
void BuildLightFloor(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    root.SetLayer(layers::kDefault);
    const Rect area = Rect::FromCenter(root.Position2D(), map.size);
    const Vec2 corner{std::floor(area.min.x) + 0.5f, std::floor(area.min.y) + 0.5f};
    const Vec2 size{std::round(map.size.x), std::round(map.size.y)};
    auto& trigger = AddBoxTrigger(root, size, corner + size / 2.0f - root.Position2D());
    auto& grid = root.AddComponent<LightGrid>();
    grid.gridSize = trigger;
    grid.triggerRadius = map.Number("reach", 0.3f);
    grid.lightCellPrefab = Template("LightCell", BuildLightCell);
    // The corners of the floor, so that it reads as one thing while dark.
    for (const Vec2 at :
         {corner, Vec2(corner.x + size.x, corner.y), corner + size, Vec2(corner.x, corner.y + size.y)}) {
        AddSprite(root, "levels/coaster#floor-frame", at - root.Position2D(), sorting::kBackground1, 5).color =
            Color::Hex(0x7ff4ee, 0.7f);
    }
}

// ---- The light shows ----

/// A show's lamps go dark when it ends, and light up as it begins.
struct Show {
    DanceLightGroup& group;
    AnimationClip& clip;
};

Show AddShow(DanceLightSystem& system, const char* name, float seconds, const std::vector<Ref<SpriteRenderer>>& lamps,
             GameObject& holder) {
    auto& group = holder.AddComponent<DanceLightGroup>();
    group.srs = lamps;
    Animator& animator = AddAnimator(holder);
    AnimationClip& dark = animator.Clip("Dark");
    for (const auto& lamp : lamps) dark.Alpha(*lamp, {{0, 0}});
    dark.To(name, {when::On("Enabled")}, 0.4f);
    AnimationClip& show = dark.Clip(name, seconds).Loop();
    show.To("Dark", {when::Off("Enabled")}, 0.8f);
    group.animator = animator;
    system.danceLightGroups.emplace_back(group);
    return {group, show};
}

/// The glow of the fair over the sky, in one of four colours while players build and one of four brighter ones while
/// they run, drawn afresh each time.
void AddSkyGlow(GameObject& root, const Rect& area) {
    const Color build[] = {Color::Hex(0xffc98a, 0.5f), Color::Hex(0xff9fc8, 0.5f), Color::Hex(0xc4a8ff, 0.5f),
                           Color::Hex(0x9fe6e0, 0.5f)};
    const Color run[] = {Color::Hex(0xffd36e, 0.75f), Color::Hex(0xff6fb8, 0.75f), Color::Hex(0xa77cff, 0.75f),
                         Color::Hex(0x6ff0e8, 0.75f)};
    // "BuildBlend" and "RunBlend" are 1 / the look drawn: infinity, 1, 1/2, 1/3.
    const std::pair<float, float> ranges[] = {{1.5f, INFINITY}, {0.75f, 1.5f}, {0.4f, 0.75f}, {-1, 0.4f}};
    GameObject& holder = root.AddChild("Sky Glow", {0, area.max.y - area.Height() * 0.3f});
    auto& sky = holder.AddComponent<DancePartyBackgroundColor>();
    sky.blendTreeStateCount = 4;
    sky.targetSprite = AddSprite(holder, "effects/particles#glow", {}, sorting::kSky, 5);
    holder.SetLocalScale(Vec2(area.Width() / 3, area.Height() / 4));
    Animator& animator = AddAnimator(holder);
    AnimationClip* clip = &animator.Clip("Dusk").Tint(*sky.targetSprite, {{0, build[0]}});
    for (std::size_t look = 0; look < 4; ++look) {
        const auto [from, to] = ranges[look];
        for (const bool running : {false, true}) {
            const char* blend = running ? "RunBlend" : "BuildBlend";
            AnimationClip::Conditions when{running ? when::On("RunMode") : when::Off("RunMode"),
                                           when::Above(blend, from)};
            if (std::isfinite(to)) when.push_back(when::Below(blend, to));
            clip = &clip->Clip(fmt::format("{} {}", running ? "Run" : "Build", look))
                        .Tint(*sky.targetSprite, {{0, running ? run[look] : build[look]}})
                        .FromAny(when, 1.5f);
        }
    }
}

void BuildDanceLights(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    const Rect area = Rect::FromCenter({0, 0}, map.size);
    auto& system = root.AddComponent<DanceLightSystem>();
    AddSkyGlow(root, area);
    const std::array kColours{Color::Hex(0xffd36e), Color::Hex(0xff7fc0), Color::Hex(0x7ff4ee), Color::Hex(0xb48cff)};

    // A string of bulbs over the fair that lights in a chase.
    {
        GameObject& holder = root.AddChild("Bulb Chase");
        SpriteRenderer& string =
            AddSprite(holder, "levels/coaster#bunting", {0, area.max.y - 0.6f}, sorting::kMainBackground, -2);
        string.drawMode = SpriteRenderer::DrawMode::Tiled;
        string.size = {map.size.x, string.sprite.Size().y};
        std::vector<Ref<SpriteRenderer>> bulbs;
        for (float x = area.min.x + 1; x < area.max.x; x += 1.5f) {
            SpriteRenderer& bulb =
                AddSprite(holder, "levels/coaster#bulb", {x, area.max.y - 0.5f}, sorting::kMainBackground);
            bulb.color = kColours[bulbs.size() % kColours.size()];
            bulb.SceneObject().SetLocalScale(1.8f);
            bulbs.emplace_back(bulb);
        }
        constexpr float kChase = 1.2f;
        Show show = AddShow(system, "Chase", kChase, bulbs, holder);
        for (std::size_t i = 0; i < bulbs.size(); ++i) {
            const float at = kChase * static_cast<float>(i % 4) / 4;
            show.clip.Alpha(*bulbs[i],
                            {{0, 0.25f}, {at, 0.25f}, {at + 0.05f, 1}, {at + kChase / 4, 0.25f}, {kChase, 0.25f}});
        }
    }
    // Searchlights that sweep the sky from behind the tents.
    {
        GameObject& holder = root.AddChild("Searchlights");
        std::vector<Ref<SpriteRenderer>> beams;
        std::vector<Ref<GameObject>> pivots;
        for (int i = 0; i < 4; ++i) {
            const float x = Lerp(area.min.x + 4, area.max.x - 4, static_cast<float>(i) / 3);
            GameObject& pivot = holder.AddChild("Beam", {x, area.min.y});
            SpriteRenderer& beam = AddSprite(pivot, "levels/coaster#beam", {}, sorting::kBackground3);
            beam.color = kColours[static_cast<std::size_t>(i) % kColours.size()].WithAlpha(0.9f);
            beams.emplace_back(beam);
            pivots.emplace_back(pivot);
        }
        constexpr float kSweep = 6;
        Show show = AddShow(system, "Sweep", kSweep, beams, holder);
        for (std::size_t i = 0; i < pivots.size(); ++i) {
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            show.clip.On(*pivots[i])
                .Rotation({{0, 25 * side}, {kSweep / 2, -25 * side}, {kSweep, 25 * side}}, Ease::InOut);
            show.clip.Alpha(*beams[i], {{0, 0.9f}});
        }
    }
    // Bursts of colour that pop here and there, as fireworks would.
    {
        GameObject& holder = root.AddChild("Bursts");
        Scatter scatter(map.id);
        std::vector<Ref<SpriteRenderer>> bursts;
        std::vector<Ref<GameObject>> objects;
        for (int i = 0; i < 7; ++i) {
            const Vec2 at = scatter.Within({{area.min.x + 3, area.max.y - 6}, {area.max.x - 3, area.max.y - 1.5f}});
            SpriteRenderer& burst = AddSprite(holder, "levels/coaster#burst", at, sorting::kBackground3);
            burst.color = kColours[static_cast<std::size_t>(i) % kColours.size()];
            bursts.emplace_back(burst);
            objects.emplace_back(burst.SceneObject());
        }
        constexpr float kPop = 3.5f;
        Show show = AddShow(system, "Pop", kPop, bursts, holder);
        for (std::size_t i = 0; i < bursts.size(); ++i) {
            const float at = kPop * static_cast<float>(i) / static_cast<float>(bursts.size());
            const float end = std::min(at + 0.9f, kPop);
            show.clip.Alpha(*bursts[i], {{0, 0}, {at, 0}, {at + 0.1f, 1}, {end, 0}, {kPop, 0}});
            show.clip.On(*objects[i]).Scale({{0, 0.3f}, {at, 0.3f}, {end, 1.6f}, {kPop, 1.6f}}, Ease::Out);
        }
    }
}

}  // namespace

void RegisterRollerCoaster() {
    Templates::Register("Coaster", BuildCoaster);
    Templates::Register("LightFloor", BuildLightFloor);
    Templates::Register("DanceLights", BuildDanceLights);
    RegisterLevelScene(LevelName::ROLLERCOASTER, AddFairBackdrop);
}

}  // namespace tarnwick
