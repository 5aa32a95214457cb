#pragma once

#include "game/tablet/tablet_screen.h"

namespace tarnwick {

/// Lets a button open the modal overlay for one rule.
class TabletButtonEventDispatcher : public Component {
public:
    Ref<TabletScreen> tabletScreen;
    TabletRule overlayType = TabletRule::None;

    void OpenOverlay() { tabletScreen->OpenModalOverlay(overlayType); }
};

/// The same for a row of the list of players, whose buttons the overlay takes over.
class TabletButtonEventDispatcherPlayer : public TabletButtonEventDispatcher {
public:
    Ref<TabletButton> ReportButton;
    Ref<TabletButton> VoteKickButton;

    void OpenPlayerOverlay() { tabletScreen->OpenPlayerOverlay(overlayType, ReportButton, VoteKickButton, nullptr); }
};

}  // namespace tarnwick
