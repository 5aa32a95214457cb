#pragma once

namespace tarnwick {

class Camera;
class Device;

/// Sorts and draws what `camera` shows into the device's current target; with no camera, the overlays.
void DrawPass(Device& device, const Camera* camera);

}  // namespace tarnwick
