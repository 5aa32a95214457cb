/*
 * Builds scenes from small Tiled maps written as text and checks the objects that come out.
 * MapWith wraps the given layers in a map of 20 by 10 tiles of 48 pixels, whose "goal" property
 * points at object 1, so layers without that object make the build fail. Builders are registered
 * under class names and run while the map is built.
 */
#include "engine/map/tiled_map.h"

#include "engine/scene/template.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using TiledMap = EngineTest;

std::string MapWith(const std::string& layers) {
    return R"({"type": "map", "class": "Whole", "width": 20, "height": 10, "tilewidth": 48, "tileheight": 48,
               "properties": [{"name": "goal", "type": "object", "value": 1}], "layers": [)" +
           layers + "]}";
}

TEST_F(TiledMap, BuildersSeePoseShapeAndProperties) {
    std::vector<std::string> built;
    for (const char* name : {"Rock", "Whole"}) {
        Templates::Register(name, [&](GameObject& root) {
            built.push_back(fmt::format("{} {}", root.Name(), MapObject::Of(root).Integer("depth")));
        });
    }
    const MapObject& map = BuildTiledMap(MapWith(R"(
        {"type": "tilelayer", "data": []},
        {"type": "group", "offsetx": 48, "properties": [{"name": "depth", "type": "int", "value": 3}], "layers": [
          {"type": "objectgroup", "objects": [
            {"id": 1, "type": "Rock", "x": 0, "y": 384, "width": 144, "height": 96, "properties": [
              {"name": "tint", "type": "color", "value": "#80ff0000"}, {"name": "wet", "type": "bool", "value": true}]},
            {"id": 2, "type": "Rock", "name": "Turned", "x": 0, "y": 0, "width": 96, "height": 48, "rotation": 90,
             "properties": [{"name": "depth", "type": "int", "value": 5}]},
            {"id": 3, "name": "Ramp", "x": 48, "y": 480, "polygon": [{"x": 0, "y": 0}, {"x": 96, "y": -48}],
             "properties": [{"name": "parent", "type": "object", "value": 1}]}]}]})"));

    // The first rock takes its depth of 3 from the group around it, the second has its own, and
    // the map has none and reads 0. The map's builder runs last, after those of its objects.
    EXPECT_THAT(built, testing::ElementsAre("Rock 3", "Turned 5", "Whole 0"));
    const MapObject& rock = MapObject::Of(*map.Link("goal"));
    // With the group's offset the centre is at pixel (120, 432), or tile (2.5, 9). Counted up from
    // the bottom that is (2.5, 1), and half a tile less puts it at (2, 0.5), since whole numbers
    // are tile centres.
    EXPECT_EQ(rock.SceneObject().Position2D(), Vec2(2, 0.5f));
    EXPECT_EQ(rock.size, Vec2(3, 2));
    // Tiled writes alpha first, so 80 is the opacity.
    EXPECT_EQ(rock.Colour("tint"), Color::Hex(0xff0000, 128.0f / 255));
    EXPECT_TRUE(rock.Flag("wet"));
    EXPECT_THROW(rock.Number("wet"), std::runtime_error);

    const GameObject& turned = *map.ObjectsOfClass("Rock").at(1);
    // Tiled turns clockwise about the top left corner, which moves the centre to pixel (24, 48).
    // The scene turns the other way, so 90 becomes 270.
    EXPECT_EQ(turned.Position2D(), Vec2(0, 8.5f));
    EXPECT_EQ(turned.Rotation(), 270);

    // The "parent" property puts the ramp under the rock, but its position stays that of the map.
    const GameObject& ramp = *GameObject::Find("Rock/Ramp");
    EXPECT_EQ(ramp.Position2D(), Vec2(1.5f, -0.5f));
    // Corners are in tiles from the object's own position, with y turned upwards: (96, -48)
    // becomes (2, 1).
    EXPECT_THAT(MapObject::Of(ramp).Outline(), testing::ElementsAre(Vec2(0, 0), Vec2(2, 1)));
}

TEST_F(TiledMap, FaultsAreNamed) {
    const auto fails = [](const char* words) {
        return testing::ThrowsMessage<std::exception>(testing::HasSubstr(words));
    };
    EXPECT_THAT([] { BuildTiledMap(MapWith(R"({"objects": [{"id": 1, "type": "Yeti", "x": 0, "y": 0}]})")); },
                fails("Yeti"));
    // Without layers there is no object 1 for "goal" to point at.
    EXPECT_THAT([] { BuildTiledMap(MapWith("")); }, fails("object 1"));
    EXPECT_THAT([&] { LoadTiledMap(dataFolder / "lost.tmj"); }, fails("lost.tmj"));
}

}  // namespace
}  // namespace tarnwick
