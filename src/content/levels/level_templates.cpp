/*
 * Turns the objects of a level's map into ground, hazards, starts, goals and bounds, and joins
 * them into one Level. Each map class has a builder, registered by name in RegisterLevelTemplates.
 * Starts and goals leave children with fixed names, such as "Start Point" and "Spectators", which
 * LinkMarkers looks up again when BuildLevel runs on the root. So the other objects must be built
 * before the root, and a renamed child must be renamed on both sides. BuildLevelFromMap loads a
 * map and returns the Level on its root.
 */
#include "content/levels/level_templates.h"

#include "content/items/doomsday.h"
#include "content/levels/graph_paper.h"
#include "content/scenery/ground.h"
#include "content/screens/kit.h"
#include "engine/animation/animator.h"
#include "engine/core/paths.h"
#include "engine/map/tiled_map.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/blocks/level.h"
#include "game/blocks/level_start_switcher.h"
#include "game/blocks/text_flipper.h"
#include "game/blocks/trigger_character_audio.h"
#include "game/character/collision_tag.h"
#include "game/character/drown_component.h"
#include "game/core/enum_names.h"
#include "game/core/layers.h"
#include "game/save/save_game_on_disable.h"

namespace tarnwick {
namespace {

// Darkens the lower tones of soil and fills the gloom over pits.
constexpr Color kLevelInk = Color::Hex(0x33263f);
constexpr int kSpectatorSpots = 5;

// In the object's own space, with its centre as the origin: a size of 4 by 2 spans (-2, -1) to (2,
// 1).
Rect AreaOf(const GameObject& root) { return Rect::FromCenter({0, 0}, MapObject::Of(root).size); }

// Shared by ground and zones, which differ in what they do with the result. An object without
// points counts as a rectangle of its size; otherwise its points make a polygon. Layer and tags go
// on the root itself, beside the collider.
Collider& AddOutlineCollider(GameObject& root, Tag tags, int layer) {
    const MapObject& shape = MapObject::Of(root);
    root.SetLayer(layer);
    SetCollisionTag(root, tags);
    if (shape.points.empty()) return root.AddComponent<BoxCollider>(shape.size);
    return root.AddComponent<PolygonCollider>(shape.points);
}

/// Inset, so that a piece may stand right next to it.
void AddKeepClearZone(GameObject& root, const char* name, const Rect& area, Tag tags) {
    GameObject& zone = root.AddChild(name, area.Center());
    zone.SetLayer(layers::kFixed);
    SetCollisionTag(zone, tags);
    // A zone of 3 by 2 cells covers 2.9 by 1.9, which leaves 0.05 free along each edge.
    AddBoxTrigger(zone, area.Size() - 0.1f);
}

void AddSpectatorSpots(GameObject& root, Vec2 from, Vec2 to) {
    GameObject& spots = root.AddChild("Spectators");
    for (int i = 0; i < kSpectatorSpots; ++i) {
        // The five spots lie at 0, 0.25, 0.5, 0.75 and 1 of the way, both ends included. The cast
        // keeps the division from rounding down to 0, and the divisor needs at least two spots.
        spots.AddChild("Spot", Lerp(from, to, static_cast<float>(i) / (kSpectatorSpots - 1)));
    }
}

void BuildSolid(GameObject& root) {
    // Tags from the map replace Solid and are not added to it, so a map that sets them must name
    // Solid too if the object should keep it.
    AddGroundCollider(root, TagComparer::GetMaskFromTagString(MapObject::Of(root).Text("tags", "Solid")));
}

void BuildGround(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    GroundPalette palette;
    // Without this property the palette keeps its own turf colours, and a `tufts` property is not
    // read at all. Turf without `tufts` gets clear ones.
    if (map.Has("turf")) {
        palette.turf = map.Colour("turf");
        palette.turfLight = Lerp(palette.turf, colors::kWhite, 0.4f);
        palette.tufts = map.Colour("tufts", colors::kClear);
    }
    if (map.Has("soil")) {
        const Color soil = map.Colour("soil");
        // One colour from the map gives the whole range: two darker tones towards the ink here,
        // and two paler ones for the pebbles.
        palette.soil = {soil, Lerp(soil, kLevelInk, 0.2f), Lerp(soil, kLevelInk, 0.42f)};
        palette.pebbles = {Lerp(soil, colors::kWhite, 0.25f), Lerp(soil, colors::kWhite, 0.4f)};
    }
    BuildSolid(root);
    AddTurfGround(root, AreaOf(root), palette);
}

void BuildStone(GameObject& root) {
    BuildSolid(root);
    SpriteRenderer& stone = AddSprite(root, "levels/common#stone");
    stone.drawMode = SpriteRenderer::DrawMode::Tiled;
    stone.size = MapObject::Of(root).size;
    stone.color = MapObject::Of(root).Colour("tint");

    SpriteRenderer& rim = AddSprite(root, "levels/common#rim");
    rim.drawMode = SpriteRenderer::DrawMode::Sliced;
    rim.size = stone.size + 0.5f;  // its picture has a quarter of a cell to spare on each side
}

void BuildThorns(GameObject& root) {
    const Rect area = AreaOf(root);
    root.SetLayer(layers::kFixed);
    SetCollisionTag(root, Tag::Hazard | Tag::NoAttach);
    // A little smaller than the picture: a near miss should be a miss.
    AddBoxTrigger(root, {area.Width() - 0.3f, 0.4f}, {0, area.min.y + 0.25f});
    // One picture to a cell, in its middle: a width of 3 puts them at -1, 0 and 1.
    for (float x = area.min.x + 0.5f; x < area.max.x; ++x) {
        AddSprite(root, "levels/common#thorns", {x, area.min.y}, sorting::kDefault, 1);
    }
}

void BuildStart(GameObject& root) {
    const Rect area = AreaOf(root);
    // The first argument pair is two x values, not a point. The bottom edge of the object is the
    // ground that runners start on.
    AddStartLine(root, {area.min.x, area.max.x}, area.min.y);

    // Ordinary pieces overlook StartProtection, which only turns away other starts.
    AddKeepClearZone(root, "Keep Clear", area, Tag::Start | Tag::NoPlace);
    AddKeepClearZone(root, "Protection", area, Tag::StartProtection);

    SpriteRenderer& arch = AddSprite(root, "levels/common#start", {0, area.min.y}, sorting::kBackground1);
    // Mirrors the picture only: "Start Point" stays at the left end whichever way the arch faces.
    arch.SceneObject().SetLocalScale(Vec2(MapObject::Of(root).Flag("facesLeft") ? -1 : 1, 1));
}

void BuildGoal(GameObject& root) {
    SetCollisionTag(root, Tag::Goal);
    root.AddComponent<Rigidbody>(BodyType::Kinematic);  // tells a character that this goal is no goal block
    // Reaches from 0.05 to 2.85 above the foot of the pole, inside the strip that is kept clear of
    // pieces below.
    AddBoxTrigger(root, {0.9f, 2.8f}, {0, 1.45f});
    AddKeepClearZone(root, "Keep Clear", {{-0.5f, 0}, {0.5f, 3}}, Tag::NoPlace);
    AddGoalFlag(root, sorting::kBackground1);
}

void BuildPit(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    AddZone(root, Tag::Deathpit, layers::kDefault);
    // A pit with liquid is done here and gets neither gloom nor cry. Any liquid other than "lava"
    // leaves isLava false.
    if (map.Has("liquid")) {
        root.AddComponent<DrownComponent>().isLava = map.Text("liquid") == "lava";
        return;
    }

    // Darkness gathers above it, so that nobody takes it for a floor that is out of sight.
    constexpr float kGloomHeight = 4;
    const Rect area = AreaOf(root);
    const auto addGloom = [&](float bottom, float top, float topAlpha) {
        const std::vector<Vec2> band{{area.min.x, bottom}, {area.max.x, bottom}, {area.max.x, top}, {area.min.x, top}};
        AddShape(root, band, kLevelInk, sorting::kForegroundBackground).topColor = kLevelInk.WithAlpha(topAlpha);
    };
    // Two bands that meet one cell below the rim. With the rim at 2, the upper one fades from full
    // ink at 1 to nothing at 6, and the lower one is solid ink down to 50 below the pit's bottom.
    // Both use the object's width, even if the pit is a polygon.
    addGloom(area.max.y - 1, area.max.y + kGloomHeight, 0);
    addGloom(area.min.y - 50, area.max.y - 1, 1);

    // Whoever drops into the gloom cries out on the way down.
    GameObject& cry = root.AddChild("Falling Cry", {area.Center().x, area.max.y + 1});
    cry.SetLayer(layers::kDefault);
    // Covers the two cells above the rim, so a falling character meets it before the pit itself.
    AddBoxTrigger(cry, {area.Width(), 2});
    cry.AddComponent<TriggerCharacterAudio>().audioEventName = "_Falling";
}

// The first in the order of the map, or null if there is none.
Ref<GameObject> FirstOfClass(const MapObject& map, std::string_view className) {
    const auto objects = map.ObjectsOfClass(className);
    return objects.empty() ? nullptr : objects.front();
}

// Null if the map has no such object. The collider is the one that the object's own template has
// added, so that must have run already.
Ref<Collider> AreaOfClass(const MapObject& map, std::string_view className) {
    const auto object = FirstOfClass(map, className);
    return object ? object->GetComponent<Collider>() : nullptr;
}

/// A glow behind the sign of a start's arch and "Start here" above it, while that start is the one in use.
LevelStartIndicator& AddStartIndicator(GameObject& start) {
    // Sits on the ground line of the start, so `signHeight` is measured from there.
    GameObject& holder = start.AddChild("Indicator", {0, AreaOf(start).min.y});
    auto& indicator = holder.AddComponent<LevelStartIndicator>();
    SpriteRenderer& glow = AddSprite(holder, "effects/particles#glow", {0, 2.3f}, sorting::kBackground1, -1);
    glow.color = Color::Hex(0x7fe3d0, 0.9f);
    glow.SceneObject().SetLocalScale(3.4f);
    indicator.glowingLight = glow;

    // Over the arch, or higher where something stands above it. In front of the level, which it names a part of.
    GameObject& sign = holder.AddChild("Start Zone Text", {0, MapObject::Of(start).Number("signHeight", 3.75f)});
    AddWorldCanvas(sign, {190, 44}, 48, sorting::kDefault2);
    sign.AddComponent<TextFlipper>();
    kit::Card(sign, "Board", Placement::Fill());
    kit::Label(sign, "InGameText/Start Here", 24, Placement::Fill({12, 4, 12, 4}));
    sign.SetActive(false);
    indicator.startZoneTextBox = sign;

    // Two clips switched by the flag "On". Off fades the glow out once and holds it dark through
    // KeepPose; On pulses between 0.55 and 1 until the flag drops.
    indicator.lightAnimator = AddAnimator(holder)
                                  .Clip("Off", 0.3f)
                                  .KeepPose()
                                  .Alpha(glow, {{0, 0.9f}, {0.3f, 0}})
                                  .To("On", {when::On("On")})
                                  .Clip("On", 1.6f)
                                  .Loop()
                                  .Alpha(glow, {{0, 0.55f}, {0.8f, 1}, {1.6f, 0.55f}}, Ease::InOut)
                                  .To("Off", {when::Off("On")});
    // The colour above has an alpha of 0.9, so this makes the lamp begin dark.
    glow.color.a = 0;
    return indicator;
}

/// A level with several starts moves from one to the next each round, in the order of the map.
void AddStartSwitcher(Level& level, const std::vector<Ref<GameObject>>& starts) {
    auto& switcher = level.SceneObject().AddComponent<LevelStartSwitcher>();
    for (const auto& start : starts) {
        auto& info = start->AddComponent<LevelStartInfo>();
        info.startPoint = start->FindChild("Start Point");
        info.startPoint2 = start->FindChild("Start Point 2");
        info.spectatorStartParent = start->FindChild("Spectators");
        // These are the spots that BuildStart made through AddStartLine, so every start has its
        // own set.
        info.spectatorStart = info.spectatorStartParent->Children();
        info.cursorSpawnPoint = level.cursorSpawnPoint;  // where cursors gather does not move with the start
        info.indicator = AddStartIndicator(*start);
        switcher.levelStarts.emplace_back(info);
    }
}

void LinkMarkers(Level& level, const MapObject& map) {
    // The level's own fields come from the first start, even where the map has several.
    if (const auto start = FirstOfClass(map, "Start")) {
        level.startPoint = start->FindChild("Start Point");
        level.startPoint2 = start->FindChild("Start Point 2");
        level.spectatorStartParent = start->FindChild("Spectators");
        level.spectatorStart = level.spectatorStartParent->Children();
    }
    if (const auto goal = FirstOfClass(map, "Goal")) {
        level.goal = goal;
        level.spectatorGoalParent = goal->FindChild("Spectators");
        // Relies on the "Spectators" child that AddGoalFlag gives each goal.
        level.spectatorGoal = level.spectatorGoalParent->Children();
    }
    level.cursorSpawnPoint = FirstOfClass(map, "CursorSpawn");
    level.unlockSpawnLocations = map.ObjectsOfClass("UnlockSpot");
    level.largeCharacterSpawns = map.ObjectsOfClass("LargeSpawn");
    // Must stay behind the line that sets cursorSpawnPoint, as AddStartSwitcher copies it into the
    // info of each start. A level with a single start gets no switcher and no indicator.
    if (const auto starts = map.ObjectsOfClass("Start"); starts.size() > 1) AddStartSwitcher(level, starts);
}

void BuildLevel(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    auto& level = root.AddComponent<Level>();
    // A map that names no level counts as PROTOTYPE1.
    level.thisLevelis = EnumFromName<LevelName>(map.Text("level", "PROTOTYPE1")).value();
    LinkMarkers(level, map);
    level.cursorSpawnRadius = map.Number("cursorSpawnRadius", 2);

    level.cameraBounds = AreaOfClass(map, "CameraBounds");
    level.cursorBounds = AreaOfClass(map, "CursorBounds");
    level.thumbnailBounds = AreaOfClass(map, "ThumbnailBounds");
    if (!level.cameraBounds) return;  // a prototype, which has no map

    // The cursor's bounds win over the camera's where the map has both. This one rectangle gives
    // the default area and the extent of the graph paper.
    const Rect buildable = (level.cursorBounds ? level.cursorBounds : level.cameraBounds)->Bounds();
    // Bounds of 40 by 20 count as 800 cells unless the map states its own area.
    level.totalArea = map.Number("area", buildable.Width() * buildable.Height());
    level.minDensity = map.Number("minDensity", 0.02f);
    level.maxDensity = map.Number("maxDensity", 0.2f);
    // Two cells below the camera's lower edge by default: an edge at -3 gives -5.
    level.minimumCharacterPosition = map.Number("bottom", level.cameraBounds->Bounds().min.y - 2);
    level.levelUnitLeftBuffer = level.levelUnitRightBuffer = map.Number("sideBuffer", 5);
    level.levelUnitTopBuffer = map.Number("topBuffer", 4);
    level.levelUnitBottomBuffer = map.Number("bottomBuffer", 3);

    AddGraphPaper(buildable);
    AddDoomsday();
    root.AddComponent<SaveGameOnDisable>();
}

}  // namespace

Collider& AddGroundCollider(GameObject& root, Tag tags) { return AddOutlineCollider(root, tags, layers::kFixed); }

void AddStartLine(GameObject& root, Vec2 fromTo, float ground) {
    // Both ends are drawn in by 0.6, so a line from -3 to 3 runs from -2.4 to 2.4. It must be
    // wider than 1.2, or the two points would meet or change sides.
    const Vec2 first{fromTo.x + 0.6f, ground};
    const Vec2 last{fromTo.y - 0.6f, ground};
    root.AddChild("Start Point", first);
    root.AddChild("Start Point 2", last);
    AddSpectatorSpots(root, first, last);
}

void AddGoalFlag(GameObject& root, const char* sortingLayer) {
    // Spaced 0.7 apart, with the middle one at the pole.
    AddSpectatorSpots(root, {-1.4f, 0}, {1.4f, 0});
    GameObject& cloth = AddSprite(root, "levels/common#flag", {0.04f, 2.2f}, sortingLayer).SceneObject();
    AddSprite(root, "levels/common#pole", {0, 0}, sortingLayer, 1);
    // The animator sits on the root but moves the cloth alone, so the pole stands still. Each
    // track ends on the value it began with, which hides the seam of the loop.
    AddAnimator(root)
        .Clip("Wave", 1.6f)
        .Loop()
        .On(cloth)
        .ScaleX({{0, 1}, {0.5f, 0.9f}, {1.1f, 1.03f}, {1.6f, 1}}, Ease::InOut)
        .Rotation({{0, 0}, {0.6f, -2.5f}, {1.2f, 1.5f}, {1.6f, 0}}, Ease::InOut);
}

Collider& AddZone(GameObject& root, Tag tags, int layer) {
    Collider& zone = AddOutlineCollider(root, tags, layer);
    // The only difference from ground of the same shape: a trigger reports what enters it and does
    // not block it.
    zone.SetTrigger(true);
    return zone;
}

void RegisterLevelTemplates() {
    Templates::Register("Level", BuildLevel);
    Templates::Register("Ground", BuildGround);
    Templates::Register("Stone", BuildStone);
    Templates::Register("Solid", BuildSolid);
    Templates::Register("Thorns", BuildThorns);
    Templates::Register("Start", BuildStart);
    Templates::Register("Goal", BuildGoal);
    Templates::Register("Pit", BuildPit);
    // Uses the size of the object only, so a polygon drawn here acts as its full rectangle.
    Templates::Register("NoPlace",
                        [](GameObject& root) { AddKeepClearZone(root, "Keep Clear", AreaOf(root), Tag::NoPlace); });
    // Has the same tag as the bounds registered next; only the layer sets it apart from them.
    Templates::Register("CursorBounds",
                        [](GameObject& root) { AddZone(root, Tag::CameraBoundary, layers::kPlacementBounds); });
    for (const char* name : {"CameraBounds", "ThumbnailBounds"}) {
        Templates::Register(name, [](GameObject& root) { AddZone(root, Tag::CameraBoundary, layers::kIntangible); });
    }
    // Markers get no parts, since only their place matters: LinkMarkers finds them by class.
    for (const char* marker : {"CursorSpawn", "UnlockSpot", "LargeSpawn"})
        Templates::Register(marker, [](GameObject&) {});
}

Level& BuildLevelFromMap(std::string_view name) {
    // The map's root must have the class "Level", as its component is dereferenced here.
    return *LoadTiledMap(Paths::Assets() / "levels" / (std::string(name) + ".tmj")).GetComponent<Level>();
}

}  // namespace tarnwick
