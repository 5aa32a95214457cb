#include "content/levels/bridge.h"

#include <fmt/format.h>

#include "content/items/crumbling.h"
#include "content/levels/level_props.h"
#include "content/levels/level_scene.h"
#include "content/scenery/backdrop.h"
#include "content/scenery/scatter.h"
#include "engine/map/map_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/blocks/crumbling_block.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

constexpr float kPlankWidth = 2;

void AddNoonSky(GameObject& backdrop) {
    BackdropLayer sky(backdrop, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xf6f0d8)},
             {0.35f, Color::Hex(0xcfe6ee)},
             {0.7f, Color::Hex(0x8fc3e4)},
             {1, Color::Hex(0x5f9fd6)}},
            -4, 12);
    sky.Sun({-3, 10}, 1.8f, Color::Hex(0xfffbe6));
    BackdropLayer(backdrop, "Clouds", 0.12f).Clouds(10, 5, 11, Color::Hex(0xffffff, 0.75f), 1.2f, 0.05f);
}

void AddBridgeBackdrop() {
    GameObject& backdrop = GameObject::Create("Backdrop");
    backdrop.SetPosition(Vec2(27, 12));
    AddNoonSky(backdrop);

    const std::vector<Sprite> trees{"scenery/nature#tree", "scenery/nature#poplar"};
    const Ridge far{-1.6f, 1.8f, 30, 0.9f};
    BackdropLayer ridges(backdrop, "Far Ridges", 0.2f);
    ridges.Put("levels/bridge#far-bridge", {9, far.At(9) - 2.2f}, 1.2f, Color::Hex(0xc9d3dc));
    ridges.Hills(far, Color::Hex(0xc3cfd6), Color::Hex(0xd3dbdc), 3);

    const Ridge woods{-3.8f, 1.0f, 24, 3.3f};
    BackdropLayer autumn(backdrop, "Autumn Woods", 0.4f);
    autumn.Plant(woods, trees, Color::Hex(0xe9a65a), 0.9f, 2.8f, {-70, 70});
    autumn.Plant(woods, {"levels/bridge#maple"}, Color::Hex(0xf4d2a8), 0.7f, 7.5f, {-70, 70});
    autumn.Hills(woods, Color::Hex(0xc9a66e), Color::Hex(0xa88a66), 3);

    // The gorge's walls, nearer, and the river glinting at their foot.
    const Ridge gorge{-6.4f, 1.2f, 18, 7.5f};
    BackdropLayer walls(backdrop, "Gorge Walls", 0.62f);
    walls.Plant(gorge, trees, Color::Hex(0xc7763c), 1.2f, 4.4f, {-70, 70});
    walls.Hills(gorge, Color::Hex(0x9d8a78), Color::Hex(0x6f6470), 5);
    Scatter scatter(13);
    for (int i = 0; i < 18; ++i) {
        walls.Put("scenery/nature#glint", scatter.Within({{-40, -9}, {40, -7}}), scatter.Between(0.6f, 1.1f),
                  Color::Hex(0xf6fbff, 0.6f));
    }
}

/// A span of the bridge: planks of the level's own that run the width of the area, with their tops on its top, tied
/// to a rope that hangs between a post at either end. Planks are named and numbered by the span, so that peers and
/// saved levels find each one.
void BuildBridgeSpan(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    const Rect area = Rect::FromCenter({0, 0}, map.size);
    auto& wear = root.AddComponent<CrumblingBlockController>();
    const int planks = static_cast<int>(map.size.x / kPlankWidth);
    for (int i = 0; i < planks; ++i) {
        const Vec2 at{area.min.x + kPlankWidth * (static_cast<float>(i) + 0.5f), area.max.y - 0.5f};
        GameObject& holder = root.AddChild(fmt::format("{} Plank {:02}", root.Name(), i + 1), at);
        BuildCrumblingBlock(holder);
        auto& plank = *holder.GetComponent<CrumblingBlock>();
        plank.sfxEventName = "Wood";
        plank.isSetPiece = true;
        plank.isSaveable = false;
        plank.id = map.id * 100 + i + 1;
        // Running over it, at a sprint too, is no hard landing; a jump onto it, or a drop of more than a cell, is.
        // Something flung at it from the side still cracks it.
        plank.xAxisVelocityTriggerValue = 16;
        plank.yAxisVelocityTriggerValue = 12;
        plank.artReference = {"levels/bridge#plank",
                              "levels/bridge#plank-cracked",
                              "levels/bridge#plank-split",
                              {"levels/bridge#plank-fall-0", "levels/bridge#plank-fall-1", "levels/bridge#plank-fall-2",
                               "levels/bridge#plank-fall-3"}};
        if (plank.mainArtSprite) plank.mainArtSprite->sprite = plank.artReference.hold;
        wear.levelBlocks.emplace_back(plank);
    }

    SpriteRenderer& rope = AddSprite(root, "levels/bridge#rope", {0, area.max.y + 1.6f}, sorting::kBackground1);
    rope.drawMode = SpriteRenderer::DrawMode::Tiled;
    rope.size = {map.size.x, rope.sprite.Size().y};
    for (const float x : {area.min.x, area.max.x}) {
        if (map.Flag(x < 0 ? "torn" : "tornRight")) continue;
        AddLevelProp(root, "levels/bridge#post", {x, area.min.y});
    }
    // A broken span ends in a rope that dangles over the water.
    if (map.Flag("torn")) AddLevelProp(root, "levels/bridge#rope-end", {area.min.x, area.max.y + 1.6f});
    if (map.Flag("tornRight")) AddLevelProp(root, "levels/bridge#rope-end", {area.max.x, area.max.y + 1.6f});
}

}  // namespace

void RegisterCrumblingBridge() {
    Templates::Register("BridgeSpan", BuildBridgeSpan);
    RegisterLevelScene(LevelName::CRUMBLINGBRIDGE, AddBridgeBackdrop);
}

}  // namespace tarnwick
