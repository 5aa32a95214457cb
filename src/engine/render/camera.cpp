/*
 * Builds the projection from a camera's settings and its object's pose, then draws with it or
 * converts points between world, screen and viewport. ProjectionFrom serves both uses: conversions
 * pass it the object's world matrix, while DrawnProjection passes the drawn matrix and blends in a
 * zoom made during the current step. Picking can therefore differ slightly from the picture
 * between two steps.
 */
#include "engine/render/camera.h"

#include "engine/render/device.h"
#include "engine/render/render_pass.h"
#include "engine/render/screen.h"

namespace tarnwick {

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    ForEachEnabled([&](Camera& camera) {
        if (!main && camera.SceneObject().Tag() == "MainCamera") main = camera;
    });
    return main;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras;
    ForEachEnabled([&](Camera& camera) { cameras.emplace_back(camera); });
    // Stable, so cameras of equal depth keep their enrolment order and the younger is drawn over
    // the older.
    std::stable_sort(cameras.begin(), cameras.end(), [](const auto& a, const auto& b) { return a->depth < b->depth; });
    return cameras;
}

float Camera::Aspect() const { return Screen::Aspect(); }

float Camera::HalfHeightAt(float distance) const {
    return orthographic ? orthographicSize : std::tan(Clamp(fieldOfView, 0.001f, 179) * kDegToRad / 2) * distance;
}

Projection Camera::ProjectionFrom(const Affine& pose, Vec2 targetSize) const {
    // Drops the object's scale, so that scaling a camera's object does not zoom its view.
    const Affine unscaled = Affine::FromPose(pose.origin, AngleOf(pose.xAxis), {1, 1});
    return {
        .targetSize = targetSize,
        .worldToView = unscaled.Inverse(),
        .pixelsPerUnit = projectionScale * (targetSize.y / 2 / HalfHeightAt(1)),
        .perspective = !orthographic,
        .nearest = orthographic ? nearClipPlane : std::max(nearClipPlane, 0.01f),
        .farthest = farClipPlane,
    };
}

Projection Camera::DrawnProjection(Vec2 targetSize) const {
    Projection projection = ProjectionFrom(SceneObject().DrawnMatrix(), targetSize);
    const bool zooming = !orthographic && zoomedInStep == Time::StepCount() && fieldOfView == zoomedTo;
    // Going from 60 to 40 degrees, halfway through the step gives 40 / 50, so the picture is drawn
    // at 0.8 of its final scale; at the end the factor is 1.
    if (zooming) projection.pixelsPerUnit *= fieldOfView / Lerp(zoomedFrom, fieldOfView, Time::StepFraction());
    return projection;
}

void Camera::ZoomInStep(float newFieldOfView) {
    zoomedInStep = Time::StepCount();
    zoomedFrom = fieldOfView;
    zoomedTo = newFieldOfView;
    fieldOfView = newFieldOfView;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Projection projection = ProjectionFrom(SceneObject().WorldMatrix(), Screen::Size());
    return projection.WorldToPixels(projection.DistanceTo(world.z)).Point(world);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ProjectionFrom(SceneObject().WorldMatrix(), Screen::Size()).WorldToPixels(screen.z).Inverse().Point(screen);
}

Vec3 Camera::ScreenToPlanePoint(Vec2 screen, float worldZ) const {
    // The z of a screen point is a distance from the camera: for a camera at z = -10, the plane z
    // = 0 gives 10.
    return ScreenToWorldPoint(WithZ(screen, worldZ - SceneObject().Position().z));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return ScreenToWorldPoint(viewport * WithZ(Screen::Size(), 1));
}

Bitmap Camera::Render(int width, int height) {
    Device* device = Device::Current();
    if (!device) return {width, height, backgroundColor};
    return device->Capture({width, height}, [&] {
        device->Clear(colors::kClear);
        DrawPass(*device, this);
    });
}

}  // namespace tarnwick
