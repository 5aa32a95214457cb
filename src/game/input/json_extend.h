#pragma once

// For .cpp files only: it brings in the JSON library.

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/math.h"

/// Lets the JSON library read and write vectors and rotations, as objects with the members x, y, z and w. Including
/// this header is all the registration they need.
namespace tarnwick::JsonExtend {

/// Throws for a number that single precision cannot hold.
template <class Json>
float ReadFloat(const Json& object, const char* name) {
    const auto value = object.at(name).template get<double>();
    if (std::abs(value) > std::numeric_limits<float>::max())
        throw std::range_error(std::string(name) + " is too large");
    return static_cast<float>(value);
}

template <class Value, auto... members>
struct ByAxes {
    static constexpr const char* kNames[] = {"x", "y", "z", "w"};

    static void to_json(auto& json, const Value& value) {
        int axis = 0;
        ((json[kNames[axis++]] = value.*members), ...);
    }
    static void from_json(const auto& json, Value& value) {
        int axis = 0;
        ((value.*members = ReadFloat(json, kNames[axis++])), ...);
    }
};

using ForVec2 = ByAxes<Vec2, &Vec2::x, &Vec2::y>;
using ForVec3 = ByAxes<Vec3, &Vec3::x, &Vec3::y, &Vec3::z>;
using ForQuat = ByAxes<Quat, &Quat::x, &Quat::y, &Quat::z, &Quat::w>;

}  // namespace tarnwick::JsonExtend

template <>
struct nlohmann::adl_serializer<tarnwick::Vec2> : tarnwick::JsonExtend::ForVec2 {};
template <>
struct nlohmann::adl_serializer<tarnwick::Vec3> : tarnwick::JsonExtend::ForVec3 {};
template <>
struct nlohmann::adl_serializer<tarnwick::Quat> : tarnwick::JsonExtend::ForQuat {};
