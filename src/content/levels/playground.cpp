#include "content/levels/playground.h"

#include "content/levels/level_templates.h"
#include "content/match/match_templates.h"
#include "content/scenery/backdrop.h"
#include "engine/scene/scenes.h"
#include "game/blocks/level.h"

namespace tarnwick {
namespace {

void AddMeadowAtEvening() {
    GameObject& backdrop = GameObject::Create("Backdrop");
    backdrop.SetPosition(Vec2(20, 10));

    BackdropLayer sky(backdrop, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xf8b98b)}, {0.45f, Color::Hex(0xf3dcb5)}, {1, Color::Hex(0x7fb8cf)}}, -4, 11);
    sky.Sun({4, 1.5f}, 2, Color::Hex(0xfff3cf));
    BackdropLayer(backdrop, "Clouds", 0.15f).Clouds(16, 3.5f, 11, Color::Hex(0xfffaf0), 1.1f, 0.25f);

    const std::vector<Sprite> trees{"scenery/nature#tree", "scenery/nature#poplar"};
    const Ridge far{-0.6f, 1.3f, 26, 1};
    BackdropLayer(backdrop, "Far Hills", 0.25f).Hills(far, Color::Hex(0xc7b3c9), Color::Hex(0xc7b3c9));

    const Ridge middle{-2.2f, 0.9f, 21, 4};
    BackdropLayer fields(backdrop, "Fields", 0.4f);
    fields.Plant(middle, trees, Color::Hex(0x97b2a4), 0.8f, 3.5f, {-60, 60});
    fields.Put("scenery/village#cottage", {-7, middle.At(-7)}, 1.3f);
    fields.Hills(middle, Color::Hex(0xa9bfae), Color::Hex(0xa9bfae));

    const Ridge near{-4.8f, 0.7f, 17, 9};
    BackdropLayer woods(backdrop, "Woods", 0.6f);
    woods.Plant(near, trees, Color::Hex(0x6c9688), 1.4f, 4, {-60, 60});
    woods.Hills(near, Color::Hex(0x7fa593), Color::Hex(0x5d7078));
}

}  // namespace

void RegisterPlayground() {
    Scenes::Register(kPlaygroundScene, [] {
        AddMeadowAtEvening();
        AddMatchToScene(BuildLevelFromMap(kPlaygroundScene));
    });
}

}  // namespace tarnwick
