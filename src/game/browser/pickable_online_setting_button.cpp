/*
 * Passes a press on a button of the online player panels to the panel, or to the overlay that
 * answers the kick question, chosen by the button's job.
 */
#include "game/browser/pickable_online_setting_button.h"

#include "game/browser/online_player_ui.h"
#include "game/browser/online_player_ui_system.h"
#include "game/cursors/pick_cursor.h"

namespace tarnwick {

void PickableOnlineSettingButton::OnAccept(Ref<PickCursor> cursor) {
    // Returning ahead of the base call means that a blocked press gets neither the base class's
    // handling nor its job.
    if (cantClick) return;
    PickableButton::OnAccept(cursor);
    using enum OnlineSettingsButtonJobs;
    const Ref<OnlinePlayerUI> panel = relatedOnlinePlayerUI;
    const Ref<OnlinePlayerUISystem> overlay = relatedOnlinePlayerUISystem;
    switch (job) {
        case PlayerMute:
            // With its target unset, a job does nothing beyond the base class's press.
            if (panel) panel->ToggleMutePlayer();
            return;
        case PlayerKick:
            if (panel) panel->KickPlayer();
            return;
        case PlayerReport:
            if (panel) panel->ShowReportDialogForPlayer(cursor);
            return;
        case AreYouSureYes:
            if (overlay) overlay->VoteToKickPlayer();
            return;
        case AreYouSureNo:
            if (overlay) overlay->DoNotKickPlayer();
            return;
        default: return;
    }
}

}  // namespace tarnwick
