/*
 * Turns a map's JSON into game objects in two stages. MapReader's constructor walks the layers,
 * creates an object for each entry and notes which JSON nodes hold its properties. Build then
 * makes three whole passes over the entries: properties, parents, templates. They are separate
 * because a property may point at an object that comes later in the file. The entries point into
 * the parsed JSON, which therefore has to outlive the reader.
 */
#include "engine/map/tiled_map.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/template.h"

namespace tarnwick {
namespace {

using Json = nlohmann::json;

/// Tiled writes the alpha first, and leaves it out when it is full.
Color ReadColor(std::string text) {
    // Nine characters are "#" and four bytes, so "#80ff0000" becomes "ff000080", with the alpha
    // last.
    if (text.size() == 9) text = text.substr(3) + text.substr(1, 2);
    if (const auto color = Color::Parse(text)) return *color;
    throw std::runtime_error("\"" + text + "\" is not a colour");
}

class MapReader {
public:
    explicit MapReader(const Json& map)
        : tileSize(map.at("tilewidth").get<float>(), map.at("tileheight").get<float>()),
          rows(map.at("height").get<float>()) {
        // Positions and sizes are divided by the tile size, so this has to come before the layers
        // are read.
        if (!(tileSize.x > 0 && tileSize.y > 0)) throw std::runtime_error("the tiles have no size");
        ReadLayers(map.at("layers"), {0, 0}, {});
        // The map has to be added last: it lists the entries made so far, and Build returns the
        // last one.
        AddMapItself(map);
    }

    MapObject& Build() {
        for (const Entry& entry : entries) ReadProperties(entry);
        // Link reads the properties, so this pass needs the one above complete. It comes before
        // the templates so that a builder already finds its object under its parent.
        for (const Entry& entry : entries) {
            if (const auto parent = entry.object->Link("parent")) entry.object->SceneObject().SetParent(parent);
        }
        for (const Entry& entry : entries) {
            const MapObject& object = *entry.object;
            // The map is an entry too, so its own class is built here as well, after all its
            // objects.
            if (!object.className.empty()) Templates::Get(object.className).Build(object.SceneObject());
        }
        return *entries.back().object;
    }

private:
    struct Entry {
        MapObject* object;
        // Pointers into the JSON document: the enclosing group layers, the object's layer, then
        // the object itself.
        std::vector<const Json*> propertyOwners;  // outermost first
    };

    // The offsets of nested layers add up: a group at 32 pixels with a layer at 16 in it shifts
    // the objects by 48. The list of groups is passed by value, so each depth extends a copy of
    // its own.
    void ReadLayers(const Json& layers, Vec2 offset, std::vector<const Json*> groups) {
        // A slot for the layer of this depth, which each sibling overwrites in turn.
        groups.push_back(nullptr);
        for (const Json& layer : layers) {
            groups.back() = &layer;
            const Vec2 layerOffset = offset + Vec2(layer.value("offsetx", 0.0f), layer.value("offsety", 0.0f));
            if (layer.contains("layers")) ReadLayers(layer.at("layers"), layerOffset, groups);
            if (!layer.contains("objects")) continue;
            for (const Json& object : layer.at("objects")) ReadObject(object, layerOffset, groups);
        }
    }

    void ReadObject(const Json& source, Vec2 offset, std::vector<const Json*> layers) {
        MapObject& object = Add(source, std::move(layers));
        object.id = source.at("id").get<int>();
        // With tiles of 16 pixels, a width of 48 is 3 units. A missing width or height counts as
        // zero.
        object.size = Vec2(source.value("width", 0.0f), source.value("height", 0.0f)) / tileSize;
        for (const char* kind : {"polygon", "polyline"}) {
            for (const Json& point : source.value(kind, Json::array())) object.points.push_back(InUnits(Pixels(point)));
        }

        // Tiled gives the top left corner, and turns clockwise about it.
        const float rotation = -source.value("rotation", 0.0f);
        // Half a tile is taken off because the origin is the middle of a tile, not its corner. In
        // a map of 10 rows with tiles of 16 pixels, the pixel (0, 160) becomes (0, -10) and then
        // (-0.5, -0.5), the bottom left corner of the bottom left tile.
        const Vec2 corner = InUnits(Pixels(source) + offset) + Vec2(-0.5f, rows - 0.5f);
        // A shape with points keeps its first position as the origin, since the points are
        // relative to it. Otherwise the way to the centre is turned along with the object: a size
        // of 2 by 1 without rotation moves it by (1, -0.5).
        const Vec2 toCenter = object.points.empty() ? object.size * Vec2(0.5f, -0.5f) : Vec2(0);
        object.SceneObject().SetPosition(corner + Rotated(toCenter, rotation));
        object.SceneObject().SetRotation(rotation);
    }

    void AddMapItself(const Json& map) {
        std::vector<Ref<MapObject>> objects;
        // Collected before Add appends the map's own entry, so that the map is not in its own
        // list.
        for (const Entry& entry : entries) objects.emplace_back(entry.object);
        MapObject& object = Add(map, {});
        object.size = {map.at("width").get<float>(), rows};
        object.objects = std::move(objects);
    }

    // Only a source with an "id" may take its class from "type", because the map's root has a
    // "type" too, which says that the file is a map. The source itself goes last among the owners,
    // so its own properties win.
    MapObject& Add(const Json& source, std::vector<const Json*> propertyOwners) {
        // Tiled has called an object's class "type" in all but one of its versions.
        const std::string className = source.value("class", source.contains("id") ? source.value("type", "") : "");
        const std::string name = source.value("name", "");
        auto& object = GameObject::Create(name.empty() ? className : name).AddComponent<MapObject>();
        object.className = className;
        propertyOwners.push_back(&source);
        entries.push_back({&object, std::move(propertyOwners)});
        return object;
    }

    void ReadProperties(const Entry& entry) const {
        for (const Json* owner : entry.propertyOwners) {
            for (const Json& property : owner->value("properties", Json::array())) {
                // Later owners overwrite earlier ones: with "speed" 1 on the layer and 2 on the
                // object, the object keeps 2.
                entry.object->properties[property.at("name").get<std::string>()] = ReadValue(property);
            }
        }
    }

    MapObject::Value ReadValue(const Json& property) const {
        const std::string type = property.value("type", "string");
        const Json& value = property.at("value");
        if (type == "bool") return value.get<bool>();
        if (type == "int" || type == "float") return value.get<double>();
        if (type == "color") return ReadColor(value.get<std::string>());
        if (type == "object") return ObjectWithId(value.get<int>());
        // Any other type is taken as text, and the JSON library throws if the value is not a
        // string.
        return value.get<std::string>();
    }

    Ref<GameObject> ObjectWithId(int id) const {
        // Tiled writes 0 for a reference to nothing. The map's own entry also has the id 0, so
        // this must be answered before the search.
        if (id == 0) return nullptr;
        for (const Entry& entry : entries) {
            if (entry.object->id == id) return entry.object->SceneObject();
        }
        throw std::runtime_error(fmt::format("a property points at object {}, which does not exist", id));
    }

    static Vec2 Pixels(const Json& point) { return {point.at("x").get<float>(), point.at("y").get<float>()}; }
    // Scales and turns y upwards, but does not shift: that suits points relative to their object,
    // and ReadObject adds the map's shift itself.
    Vec2 InUnits(Vec2 pixels) const { return pixels / tileSize * Vec2(1, -1); }

    Vec2 tileSize;
    float rows;
    std::vector<Entry> entries;
};

}  // namespace

MapObject& BuildTiledMap(std::string_view json) {
    const Json map = Json::parse(json);
    // The reader may go at the end of this line, as the result belongs to a game object and not to
    // the reader.
    return MapReader(map).Build();
}

MapObject& LoadTiledMap(const std::filesystem::path& file) {
    try {
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error("it cannot be opened");
        return BuildTiledMap(std::string(std::istreambuf_iterator<char>(stream), {}));
    } catch (const std::exception& error) {
        // Puts the file's name before the reason, whether that came from opening, parsing or
        // building.
        throw std::runtime_error(fmt::format("Map {}: {}", file.filename().string(), error.what()));
    }
}

}  // namespace tarnwick
