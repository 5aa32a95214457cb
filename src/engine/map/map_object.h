#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// What a map says about one of its objects. It is on the object before the template's builder runs.
class MapObject : public Component {
public:
    using Value = std::variant<bool, double, std::string, Color, Ref<GameObject>>;

    /// The one on `object`. Without one it is a rectangle of one unit with no properties, so that the same builder
    /// serves a prototype or a call from code.
    static const MapObject& Of(const GameObject& object);

    std::string className;
    /// Unique in its map, and the same on every machine.
    int id = 0;
    /// In units. The origin of a rectangle or an ellipse is its centre; a point has size zero.
    Vec2 size{1, 1};
    /// Of a polygon or a polyline, from the origin.
    std::vector<Vec2> points;
    /// Its own, and for the names that it lacks those of the layers that it lies in.
    std::map<std::string, Value, std::less<>> properties;
    /// For the map itself: all its objects, in the file's order.
    std::vector<Ref<MapObject>> objects;

    /// The points, or else the corners of the rectangle.
    std::vector<Vec2> Outline() const;
    /// For the map itself: its objects of one class.
    std::vector<Ref<GameObject>> ObjectsOfClass(std::string_view name) const;

    // These throw for a property of another type.

    bool Has(std::string_view name) const { return properties.contains(name); }
    bool Flag(std::string_view name, bool fallback = false) const;
    float Number(std::string_view name, float fallback = 0) const;
    int Integer(std::string_view name, int fallback = 0) const;
    std::string Text(std::string_view name, std::string fallback = {}) const;
    Color Colour(std::string_view name, Color fallback = colors::kWhite) const;
    /// The object that a property of the type "object" points at. Its builder may not have run yet.
    Ref<GameObject> Link(std::string_view name) const;

private:
    template <class T>
    T Get(std::string_view name, T fallback) const;
};

}  // namespace tarnwick
