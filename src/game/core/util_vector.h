#pragma once

#include "engine/core/math.h"

namespace tarnwick {

namespace Util_Vector2 {

inline Vec3 ToVector3(Vec2 v) { return WithZ(v); }

}  // namespace Util_Vector2

/// All work on each component by itself.
namespace Util_Vector3 {

inline Vec3 MakeVector3(float f) { return {f, f, f}; }
inline Vec3 Div(Vec3 a, Vec3 b) { return a / b; }
inline Vec3 Clamp(Vec3 v, Vec3 min, Vec3 max) {
    return {tarnwick::Clamp(v.x, min.x, max.x), tarnwick::Clamp(v.y, min.y, max.y), tarnwick::Clamp(v.z, min.z, max.z)};
}

}  // namespace Util_Vector3

}  // namespace tarnwick
