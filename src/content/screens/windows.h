#pragma once

namespace tarnwick {

class GameObject;

/// The confirm, tip, waiting, advice and login windows.
void RegisterWindows();

/// Adds the canvas of the windows, with its UIComponent, below the entry object.
void AddWindowLayer(GameObject& entry);

}  // namespace tarnwick
