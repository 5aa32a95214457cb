#pragma once

namespace tarnwick {

class GameObject;
class MainMenuControl;

/// The signed-in player's card, in the top left corner of one of the main menu's screen canvases.
void AddPlayerIconPanel(GameObject& canvas, MainMenuControl& menu);

}  // namespace tarnwick
