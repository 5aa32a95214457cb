#pragma once

namespace tarnwick {

class Tablet;
class TabletLobbyOptionsScreen;
class TabletModalOverlay;

/// The room's own screen on the tablet: its tag, its code and its password.
TabletLobbyOptionsScreen& BuildLobbyOptionsScreen(Tablet& tablet, TabletModalOverlay& modal);

}  // namespace tarnwick
