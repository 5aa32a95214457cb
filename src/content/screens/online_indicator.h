#pragma once

namespace tarnwick {

class GameObject;
class TabletButton;
class TabletMainMenuHome;

/// Gives the main menu's play-online key its spinner, its grey and the ban tip that lies beside the sidebar.
void AddOnlineIndicator(TabletButton& key, GameObject& page, TabletMainMenuHome& home);

}  // namespace tarnwick
