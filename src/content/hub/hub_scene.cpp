#include "content/hub/hub_scene.h"

#include <fmt/format.h>

#include "content/animals/character_template.h"
#include "content/browser/hub_terminal.h"
#include "content/cameras/game_camera.h"
#include "content/cameras/ui_camera.h"
#include "content/debug_rigs.h"
#include "content/hub/hub_props.h"
#include "content/hub/hub_themes.h"
#include "content/hub/network_terminal_prop.h"
#include "content/hub/wardrobe_prop.h"
#include "content/net/join_indicator.h"
#include "content/party/party_content.h"
#include "content/scenery/backdrop.h"
#include "content/scenery/ground.h"
#include "content/screens/mods_display.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/scene_light.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/character/character.h"
#include "game/character/collision_tag.h"
#include "game/core/debug_switches.h"
#include "game/core/game_mode.h"
#include "game/core/game_state.h"
#include "game/core/layers.h"
#include "game/cursors/cursor_templates.h"
#include "game/hub/cellar_trigger.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/exhibition_build_switches.h"
#include "game/hub/level_portal.h"
#include "game/hub/level_select_controller.h"
#include "game/hub/lobby_start_point.h"
#include "game/hub/party_mode_toggle.h"
#include "game/hub/quicklevel.h"
#include "game/hub/start_view_for_shape.h"
#include "game/hub/tree_house_render_control.h"
#include "game/hub/treehouse_grow.h"
#include "game/input/zoom_camera.h"
#include "game/match/count_down_start.h"
#include "game/match/hot_seat.h"
#include "game/match/hotseat_message.h"
#include "game/net/player_join_indicator.h"
#include "game/save/save_game_on_disable.h"

namespace tarnwick {
namespace {

constexpr int kTreeStages = 19;
// The right end leaves room past the last portal, so that the camera can bring the portals out from under the
// on-screen buttons at the right of the screen.
constexpr float kLeft = -25, kRight = 40.2f;
constexpr float kAnimalPitch = 1.25f;
constexpr float kBottom = -4.6f;

/// The cellar under the left of the floor: a shaft by the wall leads down into it.
constexpr float kCellarRight = -8.5f, kShaftRight = -22.6f;
constexpr float kCellarFloor = -3.5f, kCellarCeiling = -0.6f;

/// The order in which the animals stand, the four that everybody has first.
constexpr std::array kStartAnimals{Animals::RACCOON,  Animals::QUANDOR,   Animals::SHEEP, Animals::BRIMBLE,
                                   Animals::SQUIRREL, Animals::CHAMELEON, Animals::ROBOT, Animals::ELEPHANT,
                                   Animals::MONKEY,   Animals::SNAKE,     Animals::HIPPO, Animals::TURTLE};

void AddSolid(GameObject& parent, const char* name, const Rect& area) {
    GameObject& solid = parent.AddChild(name, area.Center());
    solid.SetLayer(layers::kFixed);
    SetCollisionTag(solid, Tag::Solid);
    solid.AddComponent<BoxCollider>(area.Size());
}

// How far the earth reaches below the floor's collider, so that a camera zoomed out sees soil there, not the void.
constexpr float kDeepEarth = 8;
constexpr float kCrownDeck = 9.6f;
// The top of the crown doors' names, which stand 4.2 over a door's foot and are 34 pixels of 48 a unit high.
constexpr float kCrownNamesTop = kCrownDeck - 0.2f + 4.2f + 0.36f;

/// Its left side goes on as the cellar's roof, under the same turf.
void AddFloor(GameObject& house, const Rect& area, const GroundPalette& palette) {
    AddSolid(house, "Floor", area);
    AddSoilGround(house, {area.min - Vec2(0, kDeepEarth), area.max}, palette, {.left = false});
}

void AddDeck(GameObject& house, const char* name, Vec2 from, float width) {
    const Rect area{{from.x, from.y - 0.5f}, {from.x + width, from.y}};
    AddSolid(house, name, area);
    SpriteRenderer& planks = AddSprite(house, "hub/treehouse#deck", area.Center(), sorting::kDefault, 0);
    planks.drawMode = SpriteRenderer::DrawMode::Sliced;
    planks.size = {width + 0.3f, 0.75f};
}

/// The doors of the levels that the tree grows towards hang in its crown, each with the stage of its level's number,
/// on a deck that comes with the first of them. A level that is not built has no door. Answers that first stage.
GameObject& AddCrownDoors(TreehouseGrow& tree) {
    struct CrownDoor {
        const char* name;
        LevelName level;
        float x;
    };
    constexpr std::array kDoors{
        CrownDoor{"OldMansion", LevelName::OLDMANSION, -6.3f}, CrownDoor{"Waterfall", LevelName::WATERFALL, -2.1f},
        CrownDoor{"Pyramid", LevelName::PYRAMID, 2.1f}, CrownDoor{"WindMill", LevelName::WINDMILL, 6.3f}};
    constexpr float kBranch = 7.0f;
    GameObject& first = *tree.enableBelow.at(static_cast<std::size_t>(LevelName::OLDMANSION));
    // A branch on either side leads up from the deck of the custom slots.
    AddDeck(first, "Branch Left", {-12.6f, kBranch}, 2.4f);
    AddDeck(first, "Branch Right", {10.2f, kBranch}, 2.4f);
    AddDeck(first, "Crown Deck", {-7.6f, kCrownDeck}, 15.2f);
    for (const CrownDoor& door : kDoors) {
        if (!Scenes::Exists(GameState::GetLevelSceneName(door.level))) continue;
        GameObject& stage = *tree.enableBelow.at(static_cast<std::size_t>(door.level));
        AddLevelPortal(stage, door.name, door.level, {door.x, kCrownDeck - 0.2f});
    }
    return first;
}

/// The blank page's door stands left of the custom slots, on a deck that the branch up to the crown ends in. It opens
/// only in free play, where the page is built on; what was built there plays from the slots in any mode.
void AddBlankPageDoor(GameObject& parent) {
    if (!Scenes::Exists(GameState::GetLevelSceneName(LevelName::BLANKLEVEL))) return;
    constexpr float kPageDeck = 7.0f;
    AddDeck(parent, "Page Deck", {-15.2f, kPageDeck}, 5.0f);
    LevelPortal& door = AddLevelPortal(parent, "BlankLevel", LevelName::BLANKLEVEL, {-13.7f, kPageDeck - 0.2f});
    auto& lock = door.SceneObject().AddComponent<GameModePortalLock>();
    lock.levelPortal = door;
    lock.allowInModes = {GameMode::FREEPLAY};
}

std::vector<Vec2> Box(const Rect& area) {
    return {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
}

/// The sheets of the distance, whose pictures each mode recolours.
struct HubBackdrop {
    Ref<ShapeRenderer> veil;  // the tint that the evening and the night cast over the distance
    Ref<GameObject> sun, clouds, stars, farWoods, nearWoods;
};

std::vector<Vec2> StarPoints(float size) {
    std::vector<Vec2> points;
    for (int i = 0; i < 8; ++i) {
        points.push_back(Direction(45.0f * static_cast<float>(i) + 90) * (i % 2 == 0 ? size : size * 0.32f));
    }
    return points;
}

/// Out of sight by day; the dark modes bring them out.
GameObject& AddStars(GameObject& sky) {
    GameObject& stars = sky.AddChild("Stars");
    for (int i = 0; i < 46; ++i) {
        // A fixed scatter, so that every machine sees the same sky.
        const float x = -34 + 68 * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
        const float y = 4.2f + 9.5f * std::fmod(static_cast<float>(i) * 0.414214f + 0.3f, 1.0f);
        const float size = 0.09f + 0.05f * static_cast<float>(i % 4);
        GameObject& star = stars.AddChild("Star", {x, y});
        AddShape(star, StarPoints(size), Color::Hex(0xfff6d8), sorting::kSky, 1);
        const float seconds = 2.2f + 0.37f * static_cast<float>(i % 5);
        AddAnimator(star)
            .Clip("Twinkle", seconds)
            .Loop()
            .Scale({{0, 1}, {seconds / 2, 0.55f}, {seconds, 1}}, Ease::InOut);
    }
    return stars;
}

HubBackdrop AddBackdrop() {
    GameObject& backdrop = GameObject::Create("Backdrop");
    backdrop.SetPosition(Vec2(2, 8));
    HubBackdrop parts;
    BackdropLayer sky(backdrop, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xffd9b0)}, {0.4f, Color::Hex(0xf7c6c9)}, {1, Color::Hex(0x8d8fd0)}}, -6, 14);
    parts.stars = AddStars(sky.object);
    sky.Sun({6, 2.5f}, 2.2f, Color::Hex(0xfff1c9));
    parts.sun = sky.object.FindChild("Sun");
    sky.Clouds(14, 2, 7, Color::Hex(0xfffaf0, 0.6f), 0.8f, 0.06f);
    parts.clouds = sky.object.FindChild("Clouds");
    BackdropLayer far(backdrop, "Far Woods", 0.25f);
    far.Hills({-2.5f, 1.2f, 23, 1.5f}, Color::Hex(0xb7a9cf), Color::Hex(0xcab8d2), 3);
    parts.farWoods = far.object;
    BackdropLayer near(backdrop, "Near Woods", 0.5f);
    const std::vector<Sprite> trees{"scenery/nature#tree", "scenery/nature#poplar"};
    const Ridge woods{-5, 0.8f, 15, 5};
    near.Plant(woods, trees, Color::Hex(0x86a88f), 1.3f, 3, {-60, 60});
    near.Hills(woods, Color::Hex(0x9dbf8e), Color::Hex(0x6e8a76), 4);
    parts.nearWoods = near.object;
    BackdropLayer evening(backdrop, "Evening", 0.55f);
    evening.Band(-40, 60, colors::kClear, colors::kClear);
    parts.veil = evening.object.GetComponentInChildren<ShapeRenderer>();
    return parts;
}

/// The groups of pictures that each mode recolours, by the theme's colour index.
enum ThemeGroup : std::size_t {
    SkyGroup,
    CloudGroup,
    GrassGroup,
    MidGrassGroup,
    BackGrassGroup,
    BranchGroup,
    FoliageGroup,
    BackFoliageGroup,
    SunriseGroup,
    ButtonGroup,
    StarGroup,
    CounterGroup,
    BoardGroup,
    PlatformGroup,
    BuntingGroup,
    FlagGroup,
    RaceLampGroup,
    CellarDirtGroup,
    CellarWallGroup,
    RootsGroup,
    LampGlowGroup,
};
static_assert(LampGlowGroup + 1 == TreehouseModeTheme::kColours);

/// Each of a sheet's pictures of one kind keeps its own colours under the group's tint.
template <typename Kind>
void TintAll(PartyModeColor& group, const Ref<GameObject>& holder) {
    if (!holder) return;
    for (const auto& renderer : holder->GetComponentsInChildren<Kind>(Search::IncludeInactive)) {
        group.tinted.push_back(renderer);
    }
}

/// What a challenge hangs up for race day. The pieces are pale, so that the theme's tint gives them their colour, and
/// clear outside a challenge.
struct RaceDecor {
    Ref<GameObject> bunting, flags, lamps, glow;
};

std::vector<Vec2> Rounded(const Rect& area, float radius) {
    std::vector<Vec2> points;
    const std::array corners{
        Vec2{area.max.x - radius, area.max.y - radius}, Vec2{area.min.x + radius, area.max.y - radius},
        Vec2{area.min.x + radius, area.min.y + radius}, Vec2{area.max.x - radius, area.min.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= 4; ++step) {
            points.push_back(corners[corner] + Direction(90.0f * static_cast<float>(corner) + 22.5f * step) * radius);
        }
    }
    return points;
}

ShapeRenderer& Outlined(ShapeRenderer& shape) {
    shape.outlineColor = Color::Hex(0x33263f);
    shape.outlineWidth = 0.06f;
    return shape;
}

RaceDecor AddRaceDecor(GameObject& parent) {
    RaceDecor decor;
    // Pennants on a line that sags under the deck of the custom slots.
    GameObject& bunting = parent.AddChild("Race Bunting");
    constexpr float kFrom = -7.3f, kTo = 7.3f, kTop = 4.0f, kSag = 0.55f;
    constexpr int kPennants = 18;
    std::vector<Vec2> cord;
    for (int i = 0; i <= kPennants; ++i) {
        const float share = static_cast<float>(i) / kPennants;
        cord.emplace_back(Lerp(kFrom, kTo, share), kTop - kSag * 4 * share * (1 - share));
    }
    for (int i = 0; i < kPennants; ++i) {
        const Vec2 left = cord[static_cast<std::size_t>(i)], right = cord[static_cast<std::size_t>(i) + 1];
        const Color fill = i % 2 == 0 ? Color::Hex(0xffffff) : Color::Hex(0xd9d2e6);
        Outlined(AddShape(bunting,
                          {left + Vec2(0.08f, 0), right - Vec2(0.08f, 0), (left + right) / 2.0f - Vec2(0, 0.6f)}, fill,
                          sorting::kBackground1, 3));
    }
    for (int i = kPennants; i >= 0; --i) cord.push_back(cord[static_cast<std::size_t>(i)] + Vec2(0, 0.05f));
    AddShape(bunting, cord, Color::Hex(0x33263f), sorting::kBackground1, 2);
    decor.bunting = bunting;

    // Chequered flags at either end of the same deck, flying outwards.
    GameObject& flags = parent.AddChild("Race Flags");
    constexpr float kPole = 2.7f;
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& flag = flags.AddChild("Flag", {7.35f * side, 4.6f});
        flag.SetLocalScale(Vec2(side, 1));
        Outlined(AddShape(flag, Box({{-0.06f, 0}, {0.06f, kPole}}), Color::Hex(0xf4efe6), sorting::kBackground1, 0));
        GameObject& cloth = flag.AddChild("Cloth", {0.06f, kPole - 0.05f});
        Outlined(AddShape(cloth, Box({{0, -0.8f}, {1.2f, 0}}), colors::kWhite, sorting::kBackground1, 1));
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 6; ++column) {
                if ((row + column) % 2 == 0) continue;
                const Vec2 corner{0.2f * static_cast<float>(column), -0.2f * static_cast<float>(row + 1)};
                AddShape(cloth, Box({corner, corner + Vec2(0.2f, 0.2f)}), Color::Hex(0x3a3146), sorting::kBackground1,
                         2);
            }
        }
        AddAnimator(cloth).Clip("Flutter", 1.4f).Loop().Rotation({{0, -3}, {0.7f, 3}, {1.4f, -3}}, Ease::InOut);
    }
    decor.flags = flags;

    // A row of start lamps on the trunk, with a glow behind them.
    GameObject& glow = parent.AddChild("Race Lamp Glow", {0, 3.05f});
    AddShape(glow, Rounded({{-2.1f, -0.75f}, {2.1f, 0.75f}}, 0.6f), colors::kWhite.WithAlpha(0.55f),
             sorting::kBackground1, 4);
    decor.glow = glow;
    GameObject& lamps = parent.AddChild("Race Lamps", {0, 3.05f});
    Outlined(AddShape(lamps, Rounded({{-1.7f, -0.42f}, {1.7f, 0.42f}}, 0.3f), Color::Hex(0x4a4058),
                      sorting::kBackground1, 5));
    for (int i = 0; i < 3; ++i) {
        GameObject& lamp = lamps.AddChild("Lamp", {-1.1f + 1.1f * static_cast<float>(i), 0});
        std::vector<Vec2> disc;
        for (int degrees = 0; degrees < 360; degrees += 20)
            disc.push_back(Direction(static_cast<float>(degrees)) * 0.28f);
        Outlined(AddShape(lamp, disc, colors::kWhite, sorting::kBackground1, 6));
        AddAnimator(lamp)
            .Clip("Blink", 1.8f)
            .Loop()
            .Scale({{0, 1},
                    {0.6f * static_cast<float>(i) + 0.1f, 1},
                    {0.6f * static_cast<float>(i) + 0.3f, 1.15f},
                    {0.6f * static_cast<float>(i) + 0.5f, 1},
                    {1.8f, 1}});
    }
    decor.lamps = lamps;
    return decor;
}

/// The light of the whole tree house, and the two of the disco ball that turn against each other.
std::array<Ref<SceneLight>, 3> AddLights(GameObject& parent, Vec2 ball) {
    GameObject& world = parent.AddChild("World Light", {4, 5});
    auto& sun = world.AddComponent<SceneLight>();
    sun.kind = SceneLight::Kind::Tint;
    sun.outside = 0.78f;
    sun.sortingLayer = sorting::kHaze;
    std::array<Ref<SceneLight>, 3> lights{sun, nullptr, nullptr};
    for (int i = 1; i <= 2; ++i) {
        GameObject& disco = parent.AddChild(fmt::format("Disco Light {}", i), ball);
        auto& light = disco.AddComponent<SceneLight>();
        light.kind = SceneLight::Kind::Spots;
        light.intensity = 0;
        light.sortingLayer = sorting::kHaze;
        light.sortingOrder = i;
        const int count = i == 1 ? 7 : 9;
        const float reach = i == 1 ? 6.5f : 11.0f;
        for (int spot = 0; spot < count; ++spot) {
            const float angle = 360.0f * static_cast<float>(spot) / static_cast<float>(count) + 17.0f * i;
            const float out = reach * (0.55f + 0.45f * static_cast<float>((spot * 5 + i) % 3) / 2);
            light.spots.push_back(Direction(angle) * Vec2(out * 1.35f, out * 0.8f));
        }
        const float seconds = i == 1 ? 14 : 19;
        const float turn = i == 1 ? 360 : -360;
        AddAnimator(disco).Clip("Turn", seconds).Loop().Rotation({{0, 0}, {seconds, turn}});
        lights[static_cast<std::size_t>(i)] = light;
    }
    return lights;
}

void AddModeColours(PartyModeToggle& toggle, const HubBackdrop& backdrop, const RaceDecor& race, Color turf) {
    toggle.cs.resize(TreehouseModeTheme::kColours);
    auto& cs = toggle.cs;
    cs[SkyGroup].shapes.push_back(backdrop.veil);
    TintAll<Renderer>(cs[CloudGroup], backdrop.clouds);
    TintAll<ShapeRenderer>(cs[MidGrassGroup], backdrop.nearWoods);
    TintAll<SpriteRenderer>(cs[BackFoliageGroup], backdrop.nearWoods);
    TintAll<ShapeRenderer>(cs[BackGrassGroup], backdrop.farWoods);
    TintAll<ShapeRenderer>(cs[SunriseGroup], backdrop.sun);
    TintAll<ShapeRenderer>(cs[StarGroup], backdrop.stars);
    TintAll<ShapeRenderer>(cs[BuntingGroup], race.bunting);
    TintAll<ShapeRenderer>(cs[FlagGroup], race.flags);
    TintAll<ShapeRenderer>(cs[RaceLampGroup], race.lamps);
    TintAll<ShapeRenderer>(cs[LampGlowGroup], race.glow);
    for (const auto& shape : GameObject::FindAllOfType<ShapeRenderer>(Search::IncludeInactive)) {
        if (shape->topColor == turf) cs[GrassGroup].shapes.push_back(shape);
        if (shape->topColor == kCellarBack) cs[CellarDirtGroup].shapes.push_back(shape);
        if (shape->topColor == kCellarWall) cs[CellarWallGroup].shapes.push_back(shape);
    }
    const std::vector<std::pair<std::string, ThemeGroup>> sprites{
        {"hub/treehouse#trunk", BranchGroup},         {"hub/treehouse#leaves", FoliageGroup},
        {"hub/treehouse#leaves_light", FoliageGroup}, {"hub/treehouse#mode_button", ButtonGroup},
        {"hub/treehouse#counter", CounterGroup},      {"hub/treehouse#board", BoardGroup},
        {"hub/treehouse#sign_board", BoardGroup},     {"hub/treehouse#deck", PlatformGroup},
        {"hub/treehouse#roots", RootsGroup}};
    for (const auto& sprite : GameObject::FindAllOfType<SpriteRenderer>(Search::IncludeInactive)) {
        for (const auto& [name, group] : sprites) {
            if (sprite->sprite.Name() == name) cs[group].sprites.push_back(sprite);
        }
    }
    for (const auto& shape : cs[StarGroup].tinted) shape->materialColor = colors::kClear;
    for (const ThemeGroup group : {BuntingGroup, FlagGroup, RaceLampGroup, LampGlowGroup}) {
        for (const auto& shape : cs[group].tinted) shape->materialColor = colors::kClear;
    }

    const auto themes = HubThemes(turf);
    for (std::size_t mode = 0; mode < themes.size(); ++mode) toggle.themes[mode] = themes[mode];
}

/// What the cellar holds, drawn behind the players; the earth in front of it fades while somebody is down there.
TreeHouseRenderControl& AddCellar(GameObject& parent, const GroundPalette& palette) {
    GameObject& cellar = parent.AddChild("Cellar");
    const Rect inside{{kLeft, kCellarFloor}, {kCellarRight, kCellarCeiling}};
    AddShape(cellar, Box(inside.Expanded({0, 0.2f})), kCellarBack, sorting::kBackground2, 0);
    AddShape(cellar, Box({{kLeft, kCellarCeiling}, {kShaftRight, 0}}), kCellarBack, sorting::kBackground2, 0);
    AddShape(cellar, Box({{kLeft, kCellarFloor}, {kCellarRight, kCellarFloor + 0.9f}}), kCellarWall,
             sorting::kBackground2, 1);
    for (float x = kShaftRight + 1.2f; x < kCellarRight - 1; x += 4.3f) {
        AddSprite(cellar, "hub/treehouse#beam", {x, kCellarCeiling}, sorting::kBackground1, 1);
    }
    for (float x = kShaftRight + 3; x < kCellarRight - 1; x += 5.1f) {
        AddSprite(cellar, "hub/treehouse#roots", {x, kCellarCeiling}, sorting::kBackground1, 0);
    }
    for (const float x : {-19.4f, -12.2f}) {
        AddSprite(cellar, "hub/treehouse#lantern_glow", {x, kCellarCeiling - 1.1f}, sorting::kBackground1, 2);
        GameObject& lantern = cellar.AddChild("Lantern", {x, kCellarCeiling - 1.1f});
        AddSprite(lantern, "hub/treehouse#lantern", {}, sorting::kBackground1, 3);
        AddAnimator(lantern).Clip("Swing", 2.6f).Loop().Rotation({{0, -4}, {1.3f, 4}, {2.6f, -4}}, Ease::InOut);
    }
    AddSprite(cellar, "hub/treehouse#crate", {-10.2f, kCellarFloor}, sorting::kBackground1, 4);
    AddSprite(cellar, "hub/treehouse#crate", {-9.2f, kCellarFloor}, sorting::kBackground1, 4)
        .SceneObject()
        .SetLocalScale(0.8f);

    AddSolid(cellar, "Cellar Floor", {{kLeft - 1, kBottom - 1}, {kCellarRight, kCellarFloor}});
    // The rock under the boards stays when the earth in front fades.
    AddShape(cellar, Box({{kLeft - 1, kBottom - kDeepEarth}, {kCellarRight, kCellarFloor - 0.2f}}), palette.soil[2],
             sorting::kBackground2, 2);
    SpriteRenderer& boards = AddSprite(cellar, "hub/treehouse#deck", {(kLeft + kCellarRight) / 2, kCellarFloor - 0.3f},
                                       sorting::kDefault, 0);
    boards.drawMode = SpriteRenderer::DrawMode::Sliced;
    // Inside the earth in front, whose edge would leave the boards' end standing alone beside the floor.
    boards.size = {kCellarRight - kLeft - 0.1f, 0.7f};
    AddSolid(cellar, "Cellar Roof", {{kShaftRight, kCellarCeiling}, {kCellarRight, 0}});
    AddSoilGround(cellar, {{kShaftRight, kCellarCeiling}, {kCellarRight, 0}}, palette, {.right = false});
    // A bracket half way up the shaft, for the way out.
    const Rect bracket{{kShaftRight - 1.0f, -1.8f}, {kShaftRight, -1.5f}};
    AddSolid(cellar, "Cellar Bracket", bracket);
    SpriteRenderer& shelf = AddSprite(cellar, "hub/treehouse#deck", bracket.Center(), sorting::kDefault, 0);
    shelf.drawMode = SpriteRenderer::DrawMode::Sliced;
    shelf.size = bracket.Size() + Vec2{0.3f, 0.3f};
    AddSprite(cellar, "hub/treehouse#hatch", {(kLeft + kShaftRight) / 2, 0}, sorting::kDefault, 3);

    GameObject& zone = cellar.AddChild("Underground", {(kLeft + kCellarRight) / 2, (kCellarFloor - 0.2f) / 2});
    zone.SetLayer(layers::kDefault);
    AddBoxTrigger(zone, {kCellarRight - kLeft, -kCellarFloor - 0.2f});
    auto& hider = zone.AddComponent<CellarTrigger>();

    // The earth in front, over the players; the shaft's mouth stays open.
    auto& control = cellar.AddComponent<TreeHouseRenderControl>();
    control.groundHider = hider;
    GameObject& earth = cellar.AddChild("Earth");
    const Rect front{{kLeft - 1, kBottom - kDeepEarth}, {kCellarRight, kCellarCeiling}};
    control.earthShapes.push_back(AddShape(earth, Box(front), palette.soil[0], sorting::kForegroundBackground, 0));
    for (std::size_t band = 1; band < palette.soil.size(); ++band) {
        // At the floor's own strata, so that the two meet.
        const float top = -0.1f - 1.4f * static_cast<float>(band);
        control.earthShapes.push_back(AddShape(earth, Box({front.min, {front.max.x, top}}), palette.soil[band],
                                               sorting::kForegroundBackground, static_cast<int>(band)));
    }
    for (int i = 0; i < 14; ++i) {
        const Vec2 at{kLeft + 0.8f + 1.15f * static_cast<float>(i), -1.3f - 0.9f * static_cast<float>((i * 7) % 4)};
        SpriteRenderer& pebble = AddSprite(earth, "scenery/nature#pebble", at, sorting::kForegroundBackground, 5);
        pebble.color = palette.pebbles[static_cast<std::size_t>(i % 2)];
        pebble.SceneObject().SetLocalScale(0.5f + 0.1f * static_cast<float>(i % 5));
        control.earth.push_back(pebble);
    }
    return control;
}

Ref<LobbyStartPoint> AddStartPoint(GameObject& parent, Animals animal, Vec2 position) {
    GameObject& spot = parent.AddChild(fmt::format("Start {}", EnumName(animal)), position);
    auto& point = spot.AddComponent<LobbyStartPoint>();
    point.associatedCharacter = animal;
    if (animal != Animals::HostUse) AddSprite(spot, "hub/treehouse#start_mat", {0, -0.42f}, sorting::kBackground1, 0);
    // A fair's machine offers only the animals that everybody has from the start.
    const bool earned =
        std::find(kStartAnimals.begin(), kStartAnimals.begin() + 4, animal) == kStartAnimals.begin() + 4;
    if (earned && animal != Animals::HostUse) spot.AddComponent<ExhibitionBuildCharacterExcluder>();
    // Characters stand at the root, as in a level: their rays pass over what lies with them below one parent.
    auto& character = Instantiate<Character>(Templates::Get(kCharacterTemplate));
    character.SceneObject().SetName(EnumName(animal));
    character.SceneObject().SetPosition(WithZ(spot.Position2D()));
    point.character = character;
    character.SetSprites(animal);
    return point;
}

GameObject& AddInterface(LevelSelectController& hub) {
    Camera& camera = AddUiCamera(hub.SceneObject());
    hub.uiCamera = camera;
    GameObject& ui = camera.SceneObject();
    hub.countDownStart = Instantiate<CountdownDisplay>(Templates::Get("countDownStart"), ui);
    hub.hotseatPlayerMessage = Instantiate<HotseatMessage>(Templates::Get("HotseatMessage"), ui);

    // Among what the interface camera draws, so that the book and its tablet cover the prompts.
    GameObject& prompts = ui.AddChild("Join Prompts");
    prompts.SetLayer(layers::kUI);
    Canvas& promptCanvas = AddScreenCanvas(prompts, 5);
    promptCanvas.mode = Canvas::Mode::Camera;
    promptCanvas.sortingLayer = sorting::kHaze;
    for (int number = 1; number <= LevelSelectController::kSlots; ++number) {
        // Close enough that the last of five, beside a dedicated host's hidden first, stays clear of the Back button.
        const float x = (static_cast<float>(number) - 3) * (kJoinIndicatorSize.x - 12);
        hub.playerJoinIndicators.push_back(
            AddJoinIndicator(prompts, number, Placement::Corner(align::kBottom, {x, 20}, kJoinIndicatorSize)));
    }
    hub.modsDisplayControllerTemplate = Template("Modifiers", [](GameObject& holder) { AddModsDisplay(holder); });
    return ui;
}

void BuildHub() {
    Instantiate(Templates::Get("LobbyManager"));
    const HubBackdrop backdrop = AddBackdrop();

    GameObject& states = GameObject::Create("TreeHouseStates");
    states.AddComponent<SaveGameOnDisable>();
    GameObject& below = states.AddChild("Below");
    GameObject& ground = below.AddChild("Level0");

    const Rect camera{{kLeft, kBottom}, {kRight, 16}};
    ZoomCamera& zoom = AddGameCamera(camera);
    // The view that follows the animals rests on the foot of its bounds; still, it reaches high enough that the names
    // over the crown's doors stand below the corner keys (the chat's and the tablet's), which would cover them at the
    // view's top edge, and wide enough at 4:3 for the couch and the last lettered door beside the animals.
    zoom.minFrameHeightStill = 25.5f;
    // A narrower screen sees across as much of the floor as 16:9 does, so that the signs beside an animal stay whole.
    zoom.keepsWidthFromAspect = 16.0f / 9;
    GameObject& control = GameObject::Create("Treehouse Controller");
    auto& hub = control.AddComponent<LevelSelectController>();
    hub.mainCamera = zoom;
    hub.cameraBounds = camera;
    hub.cameraboundsWithCredits = {{kLeft, kBottom}, {kRight, 22}};
    hub.cursorTemplate = Templates::Get(kLobbyCursorTemplate);
    hub.gameRuleBookTemplate = Templates::Find("RuleBook");
    AddInterface(hub);

    GroundPalette palette;
    palette.turf = Color::Hex(0x7cc26a);
    palette.turfLight = Color::Hex(0xb5e08f);
    AddFloor(ground, {{kCellarRight, kBottom - 1}, {kRight + 1, 0}}, palette);
    AddSolid(ground, "Left Wall", {{kLeft - 2, kBottom - 1}, {kLeft, 24}});
    // Ground beyond the wall, for a window wider than the tree house.
    AddTurfGround(ground, {{kLeft - 12, kBottom - kDeepEarth}, {kLeft, 0}}, palette);
    AddSolid(ground, "Right Wall", {{kRight, kBottom - 1}, {kRight + 2, 24}});
    hub.treehouseRenderControl = AddCellar(ground, palette);
    // One lid over the cellar's roof and the floor, after both, so that no seam parts them.
    AddTurfLid(ground, {{kShaftRight, kCellarCeiling}, {kRight + 1, 0}}, palette);
    AddTerminalDesk(ground, {-15.8f, kCellarFloor});
    // Shared levels are for players' own machines, not for a fair's.
    ground.FindChild("Terminal Desk")->AddComponent<ExhibitionBuildExcluder>();
    if (DebugSwitches::Instance().debugBuild) {
        AddNetworkTerminal(ground, {-12.4f, kCellarFloor});
        AddNetworkTester(ground, {-10.2f, kCellarFloor + 1.0f});  // on the crate
    }

    // The tree stands behind the animals, and its trunk holds the decks.
    hub.treehouseGrower = AddTree(states, {0, 0}, kTreeStages);
    // Right of the newcomer's sign and under the blank page's deck.
    hub.levelUnlockCounter = AddLevelCounter(states, {-9.4f, 5.8f});

    // The animals, in a row on the floor.
    const float first = -(static_cast<float>(kStartAnimals.size()) - 1) / 2 * kAnimalPitch;
    for (std::size_t i = 0; i < kStartAnimals.size(); ++i) {
        hub.startingPoints.push_back(
            AddStartPoint(ground, kStartAnimals[i], {first + kAnimalPitch * static_cast<float>(i), 0.44f}));
    }
    // The first view holds the couch and the newcomer's sign over it, the animals, the lettered doors, the switch
    // with its sign, the handicaps and the first two levels' doors, and at 21:9 everything from the lectern to the
    // last level's door. Each edge falls in a gap between props. A view is wider than the frame that the camera's
    // least height gives its shape once it has come to rest, the crown's names included, or the frame would widen
    // past the gaps; so a narrow screen sees as far across as 16:9. The animals stay inside every view, so that the
    // frame stands still while they are chosen.
    GameObject& view = ground.AddChild("Start View", {3.6f, 2.5f});
    view.SetLayer(layers::kIntangible);
    BoxCollider& bounds = AddBoxTrigger(view, {21.2f, 8});
    hub.startViewBounds = bounds;
    auto& shapes = view.AddComponent<StartViewForShape>();
    shapes.box = bounds;
    shapes.camera = zoom;
    constexpr float kPastTheHatch = -22.38f, kPastTheWardrobe = -17.56f;
    constexpr float kPastTheSecondDoor = 28.9f, kPastTheFourthDoor = 39.1f;
    shapes.views = {{4.0f / 3, kPastTheWardrobe, kPastTheSecondDoor},
                    {16.0f / 9, kPastTheWardrobe, kPastTheSecondDoor},
                    {21.0f / 9, kPastTheHatch, kPastTheFourthDoor}};

    // The dedicated host's own animal waits out of the way.
    hub.startingPoints.push_back(AddStartPoint(ground, Animals::HostUse, {kRight - 0.9f, 0.44f}));

    // From the shaft: the lectern, the wardrobe and the couch, each clear of the next, and the newcomer's sign over
    // the couch that it speaks of, under the blank page's deck. The wardrobe stands away from every door, whose vote
    // a player dressing there would otherwise stand on.
    AddRuleLectern(ground, {-21.5f, 0});
    AddWardrobe(ground, {-19.0f, 0});
    hub.hotSeatCouch = AddCouch(ground, {-14.0f, 0});
    AddSign(ground, "InLobby/Sign/Newcomer", {-14.25f, 5.0f}, {6.3f, 2.6f}, "InLobby/Sign/NewcomerOnline");

    PartyModeToggle& toggle = AddModeSwitch(ground, {10, 0});
    hub.partyModeButton = toggle.partyButton;
    hub.partyModeSwitch = toggle;
    toggle.discoBallAnimator = AddDiscoBall(states, {0, 10.6f}, 4.6f);
    const RaceDecor race = AddRaceDecor(ground);
    const auto lights = AddLights(states, {0, 10.6f});
    for (std::size_t i = 0; i < lights.size(); ++i) toggle.ls[i].light = lights[i];

    AddHandicapPads(ground, {15.5f, 0});
    AddLevelPortal(ground, "Farm", LevelName::FARM, {21, -0.2f});
    AddLevelPortal(ground, "Rooftops", LevelName::ROOFTOPS, {26.2f, -0.2f});
    if (Scenes::Exists(GameState::GetLevelSceneName(LevelName::CRUMBLINGBRIDGE))) {
        AddLevelPortal(ground, "CrumblingBridge", LevelName::CRUMBLINGBRIDGE, {31.4f, -0.2f});
    }
    if (Scenes::Exists(GameState::GetLevelSceneName(LevelName::ROLLERCOASTER))) {
        AddLevelPortal(ground, "RollerCoaster", LevelName::ROLLERCOASTER, {36.4f, -0.2f});
    }
    const std::array kFlashTints{Color::Hex(0xffc93c), Color::Hex(0xff8fc8), Color::Hex(0x7fe0d0)};
    for (int i = 0; i < 4; ++i) {
        const float door = i < 2 ? 21 : 26.2f, side = i % 2 == 0 ? -2.05f : 2.05f;
        AddFlashArrow(ground, {door + side, 5.3f}, 0.25f * static_cast<float>(i), kFlashTints[i % 3]);
    }
    // Out of everybody's way, past the desk: whoever finds the cellar finds the credits, and nobody walking from the
    // shaft to the terminal steps on them.
    AddCredits(ground, {-13.8f, kCellarFloor}, -19.5f, hub);

    // The custom slots hang on a deck in the crown, reached by a step on either side.
    AddDeck(states, "Step Left", {-9.5f, 2.2f}, 2.2f);
    AddDeck(states, "Step Right", {7.3f, 2.2f}, 2.2f);
    AddDeck(states, "Deck", {-7.6f, 4.6f}, 15.2f);
    for (int slot = 0; slot < 4; ++slot) {
        hub.snapshotPortals.push_back(AddCustomPortal(states, slot, {-5.4f + 3.6f * static_cast<float>(slot), 4.4f}));
    }

    // The crown's door names, once the tree has grown them and the view reaches them (an open wardrobe, a player on
    // the crown), stand below the corner keys, which reach down 16 % of the screen, with a margin.
    GameObject& crown = AddCrownDoors(*hub.treehouseGrower);
    hub.mainCamera->wordsMark = crown;
    hub.mainCamera->wordsAbove = kCrownNamesTop - crown.Position().y;
    hub.mainCamera->cornerShare = 0.18f;
    AddBlankPageDoor(states);

    for (int i = 0; i < LevelSelectController::kSlots; ++i) {
        const float x = -4 + 2 * static_cast<float>(i);
        hub.cursorSpawnPoint.emplace_back(x, 6, 0);
        hub.undergroundCharacterPosition.emplace_back(-20 + 2 * static_cast<float>(i), kCellarFloor + 0.45f, 0);
    }
    hub.treehouseGeneralArt = {};
    // For development only: it does nothing until it is ticked.
    control.AddComponent<QuickLevel>();
    AddModeColours(toggle, backdrop, race, palette.turf);
}

}  // namespace

void RegisterHubScene() {
    Scenes::Register(GameState::kHubScene, BuildHub);
    RegisterUnlockBox();
    RegisterWardrobe();
}

}  // namespace tarnwick
