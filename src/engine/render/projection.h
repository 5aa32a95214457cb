#pragma once

#include "engine/core/math.h"

namespace tarnwick {

/// How the world lands on a target's pixels. The world only turns about z, so each plane of constant depth maps
/// affinely, and perspective is just a scale that falls with distance.
struct Projection {
    Vec2 targetSize;
    Affine worldToView;
    Vec2 pixelsPerUnit{1, 1};  // with perspective, at distance 1; negative when mirrored
    bool perspective = false;
    float nearest = -INFINITY;
    float farthest = INFINITY;

    /// World units are the target's pixels.
    static Projection Overlay(Vec2 targetSize) { return {targetSize, Affine{.origin = WithZ(-targetSize / 2.0f)}}; }

    float DistanceTo(float worldZ) const { return worldZ + worldToView.origin.z; }
    bool Sees(float distance) const { return distance >= nearest && distance <= farthest; }

    /// Takes the plane at `distance` to pixels from the bottom left, and world depth to distance.
    Affine WorldToPixels(float distance) const {
        const bool scaled = perspective && distance != 0;
        const Vec2 scale = scaled ? pixelsPerUnit / distance : pixelsPerUnit;
        return Affine{{scale.x, 0}, {0, scale.y}, WithZ(targetSize / 2.0f)} * worldToView;
    }
};

}  // namespace tarnwick
