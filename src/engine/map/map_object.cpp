/*
 * Answers what a builder asks about a map object: its outline, its properties by name and type,
 * and for the map itself its objects by class. The typed getters share Get, which gives the
 * fallback for a missing name and throws for a value held under another type.
 */
#include "engine/map/map_object.h"

#include <stdexcept>

namespace tarnwick {

const MapObject& MapObject::Of(const GameObject& object) {
    static const MapObject plain;
    const auto own = object.GetComponent<MapObject>();
    return own ? *own : plain;
}

std::vector<Vec2> MapObject::Outline() const {
    // A size of 2 by 1 without points gives (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5):
    // counterclockwise from the bottom left, with y up.
    if (!points.empty()) return points;
    const Vec2 half = size / 2.0f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

std::vector<Ref<GameObject>> MapObject::ObjectsOfClass(std::string_view name) const {
    std::vector<Ref<GameObject>> found;
    for (const auto& object : objects) {
        if (object && object->className == name) found.emplace_back(object->SceneObject());
    }
    return found;
}

template <class T>
T MapObject::Get(std::string_view name, T fallback) const {
    const auto property = properties.find(name);
    if (property == properties.end()) return fallback;
    if (const T* value = std::get_if<T>(&property->second)) return *value;
    throw std::runtime_error(fmt::format("the property \"{}\" of map object {} has the wrong type", name, id));
}

bool MapObject::Flag(std::string_view name, bool fallback) const { return Get(name, fallback); }

float MapObject::Number(std::string_view name, float fallback) const {
    return static_cast<float>(Get<double>(name, fallback));
}

int MapObject::Integer(std::string_view name, int fallback) const {
    // Every number is held as a double, so an integer has to be asked for as one too. Halves round
    // away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(Get<double>(name, fallback)));
}

std::string MapObject::Text(std::string_view name, std::string fallback) const {
    return Get(name, std::move(fallback));
}

Color MapObject::Colour(std::string_view name, Color fallback) const { return Get(name, fallback); }

Ref<GameObject> MapObject::Link(std::string_view name) const { return Get<Ref<GameObject>>(name, nullptr); }

}  // namespace tarnwick
