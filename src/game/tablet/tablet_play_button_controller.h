#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/core/game_mode.h"

namespace tarnwick {

class PickCursor;
class TabletButton;
class TabletTextLabel;

/// The row of four keys with which the host plays the level again in another mode. Party and creative need company;
/// only the host may press any. The first accepted press sets the mode and hands the reload to the owning screen.
class TabletPlayButtonController : public Component {
public:
    Ref<TabletButton> modePartyButton;
    Ref<TabletButton> modeCreativeButton;
    Ref<TabletButton> modeFreeplayButton;
    Ref<TabletButton> modeChallengeButton;
    /// Under the keys: why some of them are greyed, or nothing.
    Ref<TabletTextLabel> greyedReason;
    std::function<void()> reloadInNewModeCallback;
    /// Until the row is enabled again, further presses are ignored.
    bool pressedReloadInNewMode = false;

    /// At most one of the lobby's seats is taken.
    static bool PlayingAlone();
    /// Shows the row, ready for one press. Without a session it stays as it is.
    void EnablePlayButtons();
    void DisablePlayButtons();

    void OnClickPlayInParty(Ref<PickCursor> cursor);
    void OnClickPlayInCreative(Ref<PickCursor> cursor);
    void OnClickPlayInFreePlay(Ref<PickCursor> cursor);
    void OnClickPlayInChallenge(Ref<PickCursor> cursor);

private:
    void Reload(GameMode mode, bool needsCompany);
};

}  // namespace tarnwick
