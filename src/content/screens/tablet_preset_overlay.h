#pragma once

namespace tarnwick {

class GameObject;
class Tablet;

/// The dialog of rule presets, on the tablet's topmost layer. The rules screen must be built first.
void BuildPresetOverlay(GameObject& layer, Tablet& tablet);

}  // namespace tarnwick
