#include "drive/drive.h"
#include "engine/render/camera.h"
#include "game/blocks/graphpaper.h"
#include "game/core/layers.h"
#include "game/input/camera_distance.h"

namespace tarnwick::drive {
namespace {

/// `survey X Y HEIGHT [grid]` looks at a level through a camera of its own, with or without a match.
const Command survey("survey", [](Arguments& args, Json&) {
    DestroyImmediate(GameObject::Find("/Survey"));
    GameObject& eye = GameObject::Create("Survey");
    eye.SetPosition(Vec3{args.Float(), args.Float(), -kCameraDistance});
    auto& camera = eye.AddComponent<Camera>();
    camera.depth = 100;
    camera.cullingMask = ~MaskOf(layers::kUI);
    camera.fieldOfView = 2 * std::atan(args.Float() / 2 / kCameraDistance) * kRadToDeg;
    if (!args.Empty()) GameObject::FindFirstOfType<Graphpaper>()->EnableGrid();
});

}  // namespace
}  // namespace tarnwick::drive
