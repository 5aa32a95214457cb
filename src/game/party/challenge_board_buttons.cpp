// The challenge board's buttons beside Retry and Tree house: the favourite star and Share.

#include "engine/input/desktop.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/net/user_message_manager.h"
#include "game/party/challenge_scoreboard.h"
#include "game/party/favourite_button.h"
#include "game/party/highscore_display_entry.h"
#include "game/party/scoreboard_report_dialog.h"
#include "game/services/billboard_manager.h"

namespace tarnwick {

// Voting is off on this board. A level that was saved can be a favourite; one that was shared can be shared again
// and reported.
void ChallengeScoreboard::SetLevelData(bool /*hasCode*/, int /*levelRating*/, int /*userRating*/, bool favourite,
                                       bool flagged) {
    if (const auto report = GetComponent<ScoreboardReportDialog>()) {
        report->SetData(levelCode);
        report->SetFlaggedState(flagged);
        if (report->flagButton) report->flagButton->SceneObject().SetActive(!levelCode.empty());
    }
    if (isFavourite) {
        isFavourite->SetSnapshot(levelName, levelCode);
        isFavourite->SetFavourite(favourite);
        isFavourite->SceneObject().SetActive(!levelName.empty());
    }
    if (share) share->SceneObject().SetActive(!levelCode.empty());
}

std::string ChallengeScoreboard::ShareText(const std::string& code) const {
    // This machine's best: the plain time unless only a time with every coin is known, or that one is faster.
    const bool record = bestTime != 0 || bestCoinTime != 0;
    if (!record) return Translate("Snapshot/ChallengeShareNoRecord") + code;
    const float shown = bestTime != 0 && (bestCoinTime == 0 || bestTime <= bestCoinTime) ? bestTime : bestCoinTime;
    return Translate("Snapshot/ChallengeShareWithRecord") + " " + HighscoreDisplayEntry::GetTimeString(shown) +
           Translate("Snapshot/ChallengeShareWithRecordP2") + code;
}

/// There is no share sheet: the text goes to the clipboard, the player is told, and the level counts one share.
void ChallengeScoreboard::OnClickChallengeShare() {
    if (levelCode.empty()) return;
    Desktop::SetClipboardText(ShareText(levelCode));
    if (const auto messages = UserMessageManager::Instance()) {
        messages->UserMessage(Translate("Snapshot/ShareableCodeClipboard"), 2, UserMessageManager::UserMsgPriority::Hi,
                              false);
    }
    if (BillboardManager::instance) {
        BillboardManager::instance->UploadMapData(
            false, R"(["share"])", levelCode, [](const MapResponse&) {}, [](const FailedResponse&) {});
    }
}

}  // namespace tarnwick
