#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/enrolled.h"
#include "engine/render/projection.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Bitmap;

/// Looks along its object's z axis. Enabled cameras are drawn over each other by rising `depth`.
/// Screen points are pixels from the bottom left, viewport points run from 0 to 1, and the z of both is the distance
/// in front of the camera.
class Camera : public Component, public Enrolled<Camera> {
public:
    /// Applied to the camera's finished picture.
    struct Effects {
        float opacity = 1;
        float fisheye = 0;     // bulge of the middle, up to about 0.5
        float saturation = 1;  // below 1 the picture is washed towards grey

        bool operator==(const Effects&) const = default;
    };

    float fieldOfView = 60;  // vertical, in degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height
    float nearClipPlane = 0;
    float farClipPlane = 5000;
    float depth = 0;
    std::uint32_t cullingMask = ~0u;  // a bit for each object layer that is drawn
    bool clearsBackground = true;
    Color backgroundColor = Color::Hex(0x33263f);
    Vec2 projectionScale{1, 1};  // -1 mirrors the picture, and picking with it
    Effects effects;

    /// The first enabled camera whose object has the tag "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras in drawing order.
    static std::vector<Ref<Camera>> All();

    /// Sets the field of view from inside a physics step, so that drawing blends towards it as it does for moves.
    void ZoomInStep(float newFieldOfView);

    float Aspect() const;
    /// Half the height of the view at `distance` in front of the camera.
    float HalfHeightAt(float distance) const;

    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// The point of the plane z = `worldZ` that lies under a screen point.
    Vec3 ScreenToPlanePoint(Vec2 screen, float worldZ = 0) const;

    /// Draws this camera alone, enabled or not, off screen. With no window the picture is just the background.
    Bitmap Render(int width, int height);
    /// The view as it is drawn in this frame, between two physics steps.
    Projection DrawnProjection(Vec2 targetSize) const;

private:
    Projection ProjectionFrom(const Affine& pose, Vec2 targetSize) const;

    std::int64_t zoomedInStep = -1;
    float zoomedFrom = 0;
    float zoomedTo = 0;
};

}  // namespace tarnwick
