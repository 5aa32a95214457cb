#pragma once

namespace tarnwick {

class Camera;

/// Adds the title over a village on a mountain lake, its music, and the swaying camera that shows them.
Camera& AddMainMenuBackdrop();

}  // namespace tarnwick
