/*
 * Builds the play camera as a rig of two levels: an outer object that carries the shake, and a
 * child that carries the view, the flip, the slow-motion effect and the zoom. AddGameCamera
 * describes the rig in a local template, instantiates it at once and hands back the zoom
 * component. AddShaker and TuneForPlay are steps of that builder.
 */
#include "content/cameras/game_camera.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/character/slow_mo_image_effect.h"
#include "game/core/layers.h"
#include "game/input/camera_distance.h"
#include "game/input/camera_flipper.h"
#include "game/input/zoom_camera.h"

namespace tarnwick {
namespace {

/// "Blend" chooses between two jolts, so that a row of explosions does not repeat itself.
Animator& AddShaker(GameObject& rig) {
    Animator& shaker = AddAnimator(rig);
    // With "Blend" at 0.2 both transitions match, so the choice rests on ShakeAcross being listed
    // first; from 0.5 up, ShakeDown alone matches.
    shaker.Clip("NoShake")
        .To("ShakeAcross", {when::Trigger("Shake"), when::Below("Blend", 0.5f)})
        .To("ShakeDown", {when::Trigger("Shake")});
    for (const auto& [name, angle] : {std::pair{"ShakeAcross", 20.0f}, std::pair{"ShakeDown", -70.0f}}) {
        // The turn is added to the clip's own heading: in ShakeAcross, jolt(160, 0.24f) points
        // along 180, nearly against the first jolt along 20, and reaches less far.
        const auto jolt = [angle = angle](float turn, float size) { return Direction(angle + turn) * size; };
        shaker.Clip(name, 0.34f)
            .Position({{0, {0, 0}},
                       {0.03f, jolt(0, 0.3f)},
                       {0.09f, jolt(160, 0.24f)},
                       {0.15f, jolt(-30, 0.16f)},
                       {0.21f, jolt(200, 0.09f)},
                       {0.27f, jolt(10, 0.04f)},
                       {0.34f, {0, 0}}},
                      Ease::InOut)
            .Then("NoShake");
    }
    return shaker;
}

void TuneForPlay(ZoomCamera& zoom) {
    zoom.leftBuffer = zoom.rightBuffer = 0.12f;
    zoom.topBuffer = zoom.bottomBuffer = 0.12f;
    zoom.unitBuffer = true;
    zoom.unitLeftBuffer = zoom.unitRightBuffer = 5;
    zoom.unitTopBuffer = 4;
    zoom.unitBottomBuffer = 3;

    zoom.minFrameHeightSetting = zoom.minFrameHeightMoving = 18;
    zoom.minFrameHeightStill = 15;
    zoom.movingToMoveSpeed = 0.08f;
    zoom.movingToStillSpeed = 0.015f;

    // A jump barely moves the view; a fall or a sprint takes it along.
    zoom.smoothFollowCamOn = true;
    zoom.maxFollowSpeed = 60;
    zoom.minApproachPercent = {0.04f, 0.02f, 0};
    zoom.maxApproachPercent = {0.12f, 0.14f, 2.5f};
    zoom.distForMaxApproach = {8, 7, 0};
}

}  // namespace

ZoomCamera& AddGameCamera(const Rect& bounds) {
    const Template rig("Camera Rig", [bounds](GameObject& root) {
        GameObject& eye = root.AddChild("Main Camera");
        eye.SetTag("MainCamera");
        eye.SetLocalPosition(WithZ(bounds.Center(), -kCameraDistance));
        auto& camera = eye.AddComponent<Camera>();
        camera.cullingMask = ~MaskOf(layers::kUI);
        eye.AddComponent<CameraFlipper>().flippedCamera = camera;

        eye.AddComponent<SlowMoImageEffect>();
        auto& zoom = eye.AddComponent<ZoomCamera>();
        zoom.useCamera = camera;
        // The shake moves the outer object, from {0, 0} and back to it, so it adds to the eye's
        // own position instead of overwriting it.
        zoom.cameraShaker = AddShaker(root);
        TuneForPlay(zoom);
        zoom.SetBounds(bounds);
    });
    GameObject& root = Instantiate(rig);
    root.SetName(rig.Name());
    // The zoom sits on the child, hence the search below the root; the dereference relies on the
    // builder having added it.
    return *root.GetComponentInChildren<ZoomCamera>();
}

}  // namespace tarnwick
