// The backgrounds that builders can give the blank page, one recipe each.

#include <fmt/format.h>

#include "content/levels/blank_level.h"
#include "content/levels/level_props.h"
#include "content/scenery/backdrop.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/blocks/background_library.h"

namespace tarnwick {
namespace {

// The middle of the page, where every background is laid out from.
const Vec2 kPageMiddle{21, 10};

// Sprites find their art when they are made, so these are made when a backdrop is built, never at start-up.
std::vector<Sprite> BackdropTrees() { return {"scenery/nature#tree", "scenery/nature#poplar", "scenery/nature#tree"}; }
// Pines stand alone here, so a row planted with them is all one kind of tree.
std::vector<Sprite> BackdropPines() { return {"scenery/nature#pine"}; }

// The sky that four recipes start from: bare for the blue sky, with clouds for the cloudy sky, the
// city and the farmland. Without clouds it stops after the sun. With them, small faint clouds
// share the sky's own layer and larger ones get a layer at parallax 0.15, so the two shift against
// each other as the view moves.
void AddDaySky(GameObject& root, bool clouds) {
    BackdropLayer sky(root, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xe8f2ee)}, {0.4f, Color::Hex(0xa9d3ea)}, {1, Color::Hex(0x5c9fd8)}}, -6, 14);
    sky.Sun({9, 8}, 1.8f, Color::Hex(0xfff6d2));
    if (!clouds) return;
    sky.Clouds(12, 3, 9, Color::Hex(0xfffaf0, 0.6f), 0.8f, 0.08f);
    BackdropLayer(root, "Clouds", 0.15f).Clouds(14, 4, 12, Color::Hex(0xfffaf0), 1.3f, 0.2f);
}

void BuildBlueSky(GameObject& root) { AddDaySky(root, false); }
void BuildCloudySky(GameObject& root) { AddDaySky(root, true); }

void BuildSunset(GameObject& root) {
    BackdropLayer sky(root, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xffd08a)},
             {0.3f, Color::Hex(0xf7a07c)},
             {0.65f, Color::Hex(0xc97fa6)},
             {1, Color::Hex(0x6f5f9e)}},
            -6, 14);
    sky.Sun({-4, -1}, 3.2f, Color::Hex(0xffe3a8));
    BackdropLayer(root, "Clouds", 0.12f).Clouds(8, 5, 11, Color::Hex(0xf9c2b0, 0.7f), 1.4f, 0.06f);
    BackdropLayer far(root, "Far Hills", 0.25f);
    far.Hills({-3, 1.4f, 26, 0.3f}, Color::Hex(0xa77c9e), Color::Hex(0x8e6c94), 4);
    BackdropLayer near(root, "Near Hills", 0.5f);
    const Ridge ridge{-6, 1.0f, 18, 2.4f};
    // The trees and the hills take the same ridge, so the trees follow the crest that the hills
    // draw. Giving one of the two calls another ridge would part the trees from their ground.
    near.Plant(ridge, BackdropTrees(), Color::Hex(0x5e4a78), 1.1f, 3.5f, {-70, 70});
    near.Hills(ridge, Color::Hex(0x6a5283), Color::Hex(0x4c3b66), 5);
}

void BuildForest(GameObject& root) {
    BackdropLayer sky(root, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xe9f0d6)}, {0.5f, Color::Hex(0xbfdcc9)}, {1, Color::Hex(0x86bfb6)}}, -6, 14);
    sky.Sun({-7, 9}, 1.5f, Color::Hex(0xfffbe6, 0.8f));
    // Rows run from far to near, and their values change together: as parallax rises from 0.2 to
    // 0.62, the trees grow from 0.7 to 1.45, stand further apart and lower on the page, and
    // darken. A new row should keep to that order, or its depth will look wrong.
    const struct {
        const char* name;
        float parallax, height, scale, spacing;
        Color tint, ground;
    } kRows[] = {
        {"Far Pines", 0.2f, -1.5f, 0.7f, 1.2f, Color::Hex(0xa9c7b4), Color::Hex(0xb6cfbb)},
        {"Pines", 0.4f, -3.5f, 1.0f, 1.6f, Color::Hex(0x7fa98f), Color::Hex(0x8db596)},
        {"Near Pines", 0.62f, -6.5f, 1.45f, 2.2f, Color::Hex(0x4f7f68), Color::Hex(0x5d8a6d)},
    };
    for (const auto& row : kRows) {
        BackdropLayer layer(root, row.name, row.parallax);
        // The last value comes from the parallax, which gives 2, 4 and 6.2, so the three crests
        // are not copies of one another at different heights.
        const Ridge ridge{row.height, 0.6f, 14, row.parallax * 10};
        layer.Plant(ridge, BackdropPines(), row.tint, row.scale, row.spacing, {-70, 70});
        layer.Hills(ridge, row.ground, row.tint, 6);
    }
}

void BuildNightSky(GameObject& root) {
    BackdropLayer sky(root, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0x5a5c9c)}, {0.5f, Color::Hex(0x343a78)}, {1, Color::Hex(0x1f2452)}}, -6, 14);
    Scatter scatter(5);
    for (int i = 0; i < 120; ++i) {
        // One star in five is a spark, 24 of the 120, and the rest are dots. The same random
        // factor of 0.6 to 1 makes sparks 0.48 to 0.8 in scale and dots only about 0.13 to 0.22.
        const bool bright = i % 5 == 0;
        sky.Put(bright ? "effects/particles#spark" : "effects/particles#dot", scatter.Within({{-36, -2}, {36, 16}}),
                scatter.Between(0.6f, 1) * (bright ? 0.8f : 0.22f), Color::Hex(0xfff6dc, 0.9f));
    }
    sky.Sun({8, 8}, 1.7f, Color::Hex(0xf4ecdc));
    BackdropLayer hills(root, "Hills", 0.3f);
    hills.Hills({-4, 1.2f, 22, 1}, Color::Hex(0x2f3467), Color::Hex(0x262a58), 5);
}

void BuildCityScape(GameObject& root) {
    AddDaySky(root, true);
    const char* const kinds[] = {"gable", "steps", "dome", "mansard", "spire", "gable", "steps", "mansard"};
    const struct {
        const char* name;
        float parallax, height, scale;
        Color walls;
    } kStreets[] = {
        {"Far Town", 0.22f, -2.0f, 0.8f, Color::Hex(0xb9c6db)},
        {"Town", 0.42f, -4.2f, 1.15f, Color::Hex(0x93a4c6)},
    };
    for (const auto& street : kStreets) {
        BackdropLayer layer(root, street.name, street.parallax);
        // Each street starts its scatter from a number of its own, 80 for the far one and 115 for
        // the near one, so the two do not repeat one sequence of houses.
        Scatter scatter(RoundToInt(street.scale * 100));
        // A new gap is drawn after each house and grows with the street's scale: 1.4 to 1.76 in
        // the far town, about 2 to 2.5 in the near one.
        for (float x = -52; x < 52; x += street.scale * scatter.Between(1.75f, 2.2f)) {
            // Rounding down a number from 0 to 7.99 gives an index from 0 to 7, which stays inside
            // the eight kinds. Gables, steps and mansards are listed twice, so they turn up about
            // twice as often as domes and spires. Change 7.99 along with the list.
            const Sprite house = fmt::format("levels/skyline#{}", kinds[FloorToInt(scatter.Between(0, 7.99f))]);
            layer.Put(house, {x, street.height + street.scale * scatter.Between(-1, 1)}, street.scale, street.walls);
        }
        // Fills the space under the houses in their own colour, starting 3.6 scales below the
        // street's height: at -4.88 for the far town and -8.34 for the near one.
        layer.Band(-200, street.height - 3.6f * street.scale, street.walls, street.walls);
    }
}

void BuildFarmland(GameObject& root) {
    AddDaySky(root, true);
    BackdropLayer far(root, "Downs", 0.25f);
    const Ridge downs{-1.5f, 1.0f, 20, 1.2f};
    far.Plant(downs, BackdropTrees(), Color::Hex(0xa5c2b2), 0.6f, 2.2f, {-70, 70});
    far.Hills(downs, Color::Hex(0xbdd2b4), Color::Hex(0xb0c9ac), 3);
    BackdropLayer fields(root, "Fields", 0.45f);
    const Ridge meadow{-4, 0.8f, 24, 0.6f};
    // At gives the ridge's height at the barn's own x, and the small drop sinks its foot into the
    // slope so that no gap shows. Both x values must change together.
    fields.Put("levels/farm#barn", {-6, meadow.At(-6) - 0.15f}, 1.0f);
    GameObject& mill = fields.Put("scenery/village#mill", {8, meadow.At(8) - 0.2f}, 1.0f).SceneObject();
    // The sails are a child of the mill, so they stay on it wherever it is put, and only they
    // turn.
    AddSpin(AddSprite(mill, "scenery/village#sails", {0, 1.7f}, sorting::kSky).SceneObject(), 24);
    fields.Plant(meadow, BackdropTrees(), Color::Hex(0x8fb897), 0.9f, 4, {-70, 70});
    fields.Hills(meadow, Color::Hex(0xc6d497), Color::Hex(0x9fbf92), 4);
}

void BuildWindmillHill(GameObject& root) {
    BackdropLayer sky(root, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xeef1e6)}, {0.4f, Color::Hex(0xcfdde3)}, {1, Color::Hex(0x7f9cb8)}}, -6, 14);
    BackdropLayer(root, "Clouds", 0.1f).Clouds(12, 4, 12, Color::Hex(0xfbfcf8, 0.75f), 1.4f, 0.35f);
    BackdropLayer far(root, "Far Downs", 0.24f);
    const Ridge downs{-2, 1.4f, 24, 0.2f};
    for (const float x : {-14.0f, 12.0f}) {
        far.Put("levels/windmill#far-mill", {x, downs.At(x) - 0.2f}, 1.1f);
        // These sails are placed on the layer, not under the mill, so they repeat its x and scale
        // and sit 2.6 above its foot. The two mills turn at different speeds, 40 and 55, so they
        // do not move in step.
        AddSpin(far.Put("levels/windmill#far-sails", {x, downs.At(x) + 2.4f}, 1.1f).SceneObject(), x < 0 ? 40 : 55);
    }
    far.Hills(downs, Color::Hex(0xc4d3b4), Color::Hex(0xd2dcc6), 3);
    BackdropLayer fields(root, "Fields", 0.45f);
    const Ridge strips{-4.5f, 1.1f, 17, 3.1f};
    fields.Plant(strips, {"levels/windmill#poplar"}, Color::Hex(0x8ea878), 1.0f, 6, {-70, 70});
    fields.Hills(strips, Color::Hex(0xe8d86a), Color::Hex(0xa9bf74), 4);
}

/// A sheet of ruled paper in one colour, with its margin.
Template::Builder Paper(Color sheet) {
    // The builder runs after Paper has returned, so it must hold the sheet's colour by value; a
    // reference would point at a parameter that is gone.
    return [sheet](GameObject& root) {
        BackdropLayer page(root, "Sheet", 0.05f);
        page.Sky({{0, Lerp(sheet, colors::kWhite, 0.25f)}, {1, sheet}}, -10, 16);
        const Color line = Lerp(sheet, Color::Hex(0x4a6fa8), 0.28f);
        for (float y = -14; y < 20; y += 1.25f) page.Band(y, y + 0.06f, line, line);
        GameObject& margin = page.object.AddChild("Margin", {-20, 0});
        AddShape(margin, {{-0.05f, -30}, {0.05f, -30}, {0.05f, 30}, {-0.05f, 30}},
                 Lerp(sheet, Color::Hex(0xc77a9a), 0.5f), sorting::kSky);
    };
}

// Every colour given here has equal red, green and blue. Keep that when changing one, or a hue
// slips into the grey.
void BuildBlackWhite(GameObject& root) {
    BackdropLayer sky(root, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xf2f2f2)}, {1, Color::Hex(0xb8b8b8)}}, -6, 14);
    sky.Sun({-8, 8}, 1.6f, Color::Hex(0xffffff));
    BackdropLayer(root, "Clouds", 0.12f).Clouds(10, 4, 11, Color::Hex(0xffffff, 0.8f), 1.2f, 0.1f);
    BackdropLayer far(root, "Far Hills", 0.25f);
    far.Hills({-2.5f, 1.3f, 22, 0.7f}, Color::Hex(0xa6a6a6), Color::Hex(0x9a9a9a), 3);
    BackdropLayer near(root, "Near Hills", 0.5f);
    const Ridge ridge{-5.5f, 0.9f, 16, 2};
    near.Plant(ridge, BackdropTrees(), Color::Hex(0x5c5c5c), 1.1f, 3.2f, {-70, 70});
    near.Hills(ridge, Color::Hex(0x707070), Color::Hex(0x4a4a4a), 5);
}

void BuildMountainCastle(GameObject& root) {
    BackdropLayer sky(root, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xf4ead8)}, {0.45f, Color::Hex(0xc9d8e6)}, {1, Color::Hex(0x8aa6cc)}}, -6, 14);
    sky.Sun({-10, 9}, 1.5f, Color::Hex(0xfffbe6));
    BackdropLayer peaks(root, "Peaks", 0.16f);
    Scatter scatter(3);
    for (float x = -40; x < 40; x += scatter.Between(5, 8)) {
        // The size is drawn once and used for both the peak and its snowcap, which also share a
        // position, so the cap fits its mountain. They are separate sprites because each has its
        // own tint.
        const float size = scatter.Between(1.6f, 2.6f);
        peaks.Put("scenery/nature#peak", {x, -3}, size, Color::Hex(0xa7b4cf));
        peaks.Put("scenery/nature#snowcap", {x, -3}, size, Color::Hex(0xfbfcff));
    }
    BackdropLayer hill(root, "Castle Hill", 0.32f);
    const Ridge crest{-3.5f, 1.8f, 30, 0.8f};
    hill.Put("levels/blank#castle", {3, crest.At(3) - 0.2f}, 1.6f, Color::Hex(0x9c93b4));
    hill.Put("levels/blank#tower", {-1.6f, crest.At(-1.6f) - 0.2f}, 1.3f, Color::Hex(0x8d84a8));
    hill.Hills(crest, Color::Hex(0x93a985), Color::Hex(0x7f9577), 4);
    BackdropLayer woods(root, "Woods", 0.55f);
    const Ridge ridge{-6.5f, 0.7f, 14, 3};
    woods.Plant(ridge, BackdropPines(), Color::Hex(0x557a66), 1.2f, 1.8f, {-70, 70});
    woods.Hills(ridge, Color::Hex(0x5f856b), Color::Hex(0x4a6a58), 5);
}

void BuildFinalExplosion(GameObject& root) {
    BackdropLayer sky(root, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xffd36b)},
             {0.3f, Color::Hex(0xff9a3c)},
             {0.7f, Color::Hex(0x8a3f6e)},
             {1, Color::Hex(0x2c1f45)}},
            -6, 14);
    BackdropLayer blast(root, "Blast", 0.1f);
    SpriteRenderer& glow = blast.Put("effects/particles#glow", {0, 2}, 22, Color::Hex(0xfff1b0, 0.8f));
    GameObject& burst = blast.Put("levels/blank#burst", {0, 2}, 3.2f, Color::Hex(0xffe08a, 0.9f)).SceneObject();
    AddSpin(burst, 6);
    blast.Put("levels/blank#burst", {0, 2}, 1.8f, Color::Hex(0xfffbe6));
    // The glow and both bursts share one centre, so their sorting decides which of them covers the
    // others. The glow, much the largest, gets its order by hand.
    glow.sortingOrder = -1;
    Scatter scatter(9);
    BackdropLayer embers(root, "Embers", 0.3f);
    for (int i = 0; i < 40; ++i) {
        embers.Put("effects/particles#spark", scatter.Within({{-30, -6}, {30, 14}}), scatter.Between(0.3f, 0.7f),
                   Color::Hex(0xffc46b, 0.8f));
    }
    BackdropLayer ground(root, "Scorched Hills", 0.5f);
    ground.Hills({-6, 1.2f, 20, 1.5f}, Color::Hex(0x4a2f4f), Color::Hex(0x2c1f45), 5);
}

struct Recipe {
    BackgroundType type;
    const char* name;
    Template::Builder build;
};

}  // namespace

// Turns the table into templates on one new object. Nothing is drawn yet: a recipe runs only when
// its template is built, and then the wrapper places the root, marks it with its type and calls
// the recipe. A new background needs a builder and a row here.
void AddBackgroundLibrary() {
    const Recipe kRecipes[] = {
        {BackgroundType::BlueSky, "Blue Sky", BuildBlueSky},
        {BackgroundType::BlueSkyWithClouds, "Cloudy Sky", BuildCloudySky},
        {BackgroundType::Sunset, "Sunset", BuildSunset},
        {BackgroundType::Forest, "Forest", BuildForest},
        {BackgroundType::NightSky, "Night Sky", BuildNightSky},
        {BackgroundType::CityScape, "City", BuildCityScape},
        {BackgroundType::Farm, "Farmland", BuildFarmland},
        {BackgroundType::Windmill, "Windmill Hill", BuildWindmillHill},
        {BackgroundType::Paper, "Paper", Paper(Color::Hex(0xfbf4e2))},
        {BackgroundType::PaperPink, "Pink Paper", Paper(Color::Hex(0xf7d3dc))},
        {BackgroundType::PaperOrange, "Orange Paper", Paper(Color::Hex(0xf9d6a8))},
        {BackgroundType::PaperGreen, "Green Paper", Paper(Color::Hex(0xd5eac6))},
        {BackgroundType::PaperBlue, "Blue Paper", Paper(Color::Hex(0xcfe2f3))},
        {BackgroundType::BlackWhite, "Grey Day", BuildBlackWhite},
        {BackgroundType::MountainCastle, "Castle in the Hills", BuildMountainCastle},
        {BackgroundType::FinalExplosion, "Big Bang", BuildFinalExplosion},
    };
    GameObject& holder = GameObject::Create("BackgroundLibrary");
    auto& library = holder.AddComponent<BackgroundLibrary>();
    for (const Recipe& recipe : kRecipes) {
        // The table is local to this function while the templates outlive it, so each closure
        // takes its own copies of the type and the builder.
        const BackgroundType type = recipe.type;
        const Template::Builder build = recipe.build;
        library.backgrounds.emplace_back(fmt::format("Background {}", recipe.name), [type, build](GameObject& root) {
            // Recipes count their positions from this point: the night sky's disc at {8, 8}
            // belongs at {29, 18} on the page, before any parallax.
            root.SetPosition(kPageMiddle);
            root.AddComponent<CustomBackground>().background = type;
            build(root);
        });
    }
}

}  // namespace tarnwick
