/*
 * Loads the reports on one level and shows their number, a count for each reason and the single
 * reports, newest first. DisplayLevelData masks the buttons and sends the request; its callback
 * passes the records to DisplayResultData, then ends the loading state and lifts the masks. A
 * counter of loads lets only the latest request's answer through. HandleEvent loads the remembered
 * level again when a player enters the game rule while this dialog is the build menu's current
 * screen.
 */
#include "game/browser/view_reports_dialog.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/browser/admin_panel_dialog.h"
#include "game/browser/admin_requests.h"
#include "game/browser/level_terminal.h"
#include "game/browser/pickable_build_button.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"
#include "game/cursors/pickable_button.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/services/backend_data.h"
#include "game/snapshots/quick_saver.h"
#include "game/tablet/scroll_arrow_controller.h"

namespace tarnwick {

void AdminReportBreakdownItem::Initialize(const std::string& reason, int count) {
    if (reportTypeText) reportTypeText->text = reason;
    if (reportCountText) reportCountText->text = std::to_string(count);
}

void AdminLevelReportEntry::Initialize(const std::string& reportType, const std::string& dateStr,
                                       const std::string& comment) {
    reason = comment;
    // The comment is stored before this return, but without a text no button is connected here.
    if (!reasonText) return;
    reasonText->text = dateStr + "\n" + Translate("Moderation/LevelReports/Type") + " " + reportType;
    // A report without a comment shows only its date and type.
    if (!comment.empty()) reasonText->text += "\n" + Translate("Moderation/LevelReports/Comment") + " " + comment;
    const Ref<AdminLevelReportEntry> self = this;
    if (const auto button = GetComponent<GenericButton>()) {
        // The handler holds a Ref and tests it, in case a press arrives after the row is gone.
        button->onClickWithCursor.Connect(*this, [self](Ref<PickCursor> cursor) {
            if (self) self->OnClickCopyReason(cursor);
        });
    }
}

void AdminLevelReportEntry::OnClickCopyReason(Ref<PickCursor>) {
    // With no comment the clipboard keeps what it had, and no notice claims a copy.
    if (reason.empty()) return;
    QuickSaver::CopyStringToClipboard(reason);
    AdminNotice("Moderation/Reports/CopiedComment", true);
}

void ViewReportsDialog::Awake() {
    GameEventManager::ChangeListener<PlayerInGameRuleEvent>(*this, true);
    // The dialog starts hidden, in the same state that closing leaves.
    OnClose();
}

void ViewReportsDialog::OnDestroy() { GameEventManager::ChangeListener<PlayerInGameRuleEvent>(*this, false); }

// Only hides the two parts. A request under way still runs to its callback, which ends the loading
// state and lifts the masks.
void ViewReportsDialog::OnClose() {
    if (loadingDataText) loadingDataText->SceneObject().SetActive(false);
    if (reportArea) reportArea->SetActive(false);
}

std::string ViewReportsDialog::ReasonLabel(int reason) const {
    const auto found = reportReasonDict.find(reason);
    // A reason that this game does not know is shown by its number.
    return found == reportReasonDict.end() ? std::to_string(reason) : Translate(found->second);
}

void ViewReportsDialog::DisplayLevelData(const std::string& code, const std::string& snapshotName) {
    // Stays in force until the callback resets the masks, which it does whether or not the answer
    // could be read.
    PickableButton::maskAll = true;
    loading = true;
    // Remembered for HandleEvent, which loads the same level again.
    shownCode = code;
    if (loadingDataText) loadingDataText->SceneObject().SetActive(true);
    if (reportArea) reportArea->SetActive(true);
    if (levelReportsText) levelReportsText->text.clear();
    if (levelNameText) levelNameText->text = snapshotName;
    BackendRequestData data;
    data.AddString("code", code);
    const Ref<ViewReportsDialog> self = this;
    const int load = ++loads;
    admin_requests::Run("moderation/level_reports", data, [self, load](std::optional<DataRecord> answer) {
        // An answer counts only if the dialog still exists and no later load has begun. If loads 1
        // and 2 are both under way, the answer to 1 finds the counter at 2 and returns, leaving
        // the loading text and the masks to the answer to 2.
        if (!self || load != self->loads) return;
        // False when no answer came or when Read reports a failure. Both cases show the same
        // notice and go on to the clean-up below.
        const bool read =
            answer && admin_requests::Read([&] {
                std::vector<ReportData> reports;
                for (const DataRecord& record : answer->GetRecordList("reports")) {
                    // A missing comment becomes an empty string, which the row treats as no
                    // comment.
                    reports.push_back({record.GetInt("reportReason"), record.GetString("comment").value_or(""),
                                       record.GetLong("timestamp")});
                }
                // The current time comes from the same answer as the timestamps, so the ages do
                // not depend on this device's clock.
                self->DisplayResultData(reports, answer->GetLong("now"));
            });
        if (!read) AdminNotice("Moderation/LevelReports/Failed", false);
        self->loading = false;
        if (self->loadingDataText) self->loadingDataText->SceneObject().SetActive(false);
        PickableButton::ResetMasks();
    });
}

void ViewReportsDialog::DisplayResultData(const std::vector<ReportData>& reports, std::int64_t now) {
    if (scrollArrowContainer) scrollArrowContainer->ResetScrolling();
    if (levelReportsText) {
        levelReportsText->text = reports.empty() ? Translate("Moderation/LevelReports/None")
                                                 : Translate("Moderation/LevelReports/Count", reports.size());
    }
    // An empty list clears what another level's reports left here.
    std::vector<std::pair<int, int>> counts;
    // Counts each reason in the order in which it first appears, where a map would sort by number.
    // Reasons 2, 0, 2 give the pairs (2, 2) and (0, 1).
    for (const ReportData& report : reports) {
        const auto found = std::ranges::find(counts, report.reportReason, &std::pair<int, int>::first);
        if (found == counts.end()) {
            counts.emplace_back(report.reportReason, 1);
        } else {
            ++found->second;
        }
    }
    if (breakdownGrid) {
        // The old items go at once, before new ones join the same grid, and they go even when
        // there is no prefab to build new ones from.
        for (const auto& child : breakdownGrid->Children()) DestroyImmediate(child);
        for (const auto& [reason, count] : counts) {
            if (!breakdownItemPrefab) break;
            Instantiate(breakdownItemPrefab, breakdownGrid)
                .GetComponent<AdminReportBreakdownItem>()
                ->Initialize(ReasonLabel(reason), count);
        }
    }
    std::vector<ReportData> sorted = reports;
    // Newest first; reports with equal timestamps keep the order in which they arrived. The copy
    // is needed because the list passed in is const.
    std::ranges::stable_sort(sorted, std::greater{}, &ReportData::timestamp);
    if (!commentList) return;
    for (const auto& child : commentList->Children()) DestroyImmediate(child);
    for (const ReportData& report : sorted) {
        if (!commentPrefab) break;
        GameObject& row = Instantiate(commentPrefab, commentList);
        // With now at 90500 and a timestamp of 30000, the difference of 60500 gives 60. A
        // timestamp later than now gives 0, not a negative age.
        const std::int64_t age = std::max<std::int64_t>(0, now - report.timestamp) / 1000;
        row.GetComponent<AdminLevelReportEntry>()->Initialize(ReasonLabel(report.reportReason),
                                                              LevelTerminal::TimeToString(age), report.reportComment);
        admin_requests::JoinBookPage(row);
    }
}

void ViewReportsDialog::HandleEvent(GameEvent& e) {
    const auto* rule = dynamic_cast<PlayerInGameRuleEvent*>(&e);
    // The dialog stays subscribed while hidden, so the menu state has to be checked here. Events
    // that report leaving are ignored.
    if (!rule || !rule->entered || PickableBuildButton::buildMenuCurrentState != BuildScreenStates::ViewReportsDialog)
        return;
    if (!levelTerminal) return;
    const Ref<PickableBuildButton> selected = PickableBuildButton::selectedEntry;
    const auto entry = selected ? selected->Entry() : nullptr;
    // With no selected button, or one without an entry, the reports view is closed instead of
    // loaded again.
    if (!entry) return levelTerminal->moderation.CloseLevelReports();
    // Uses the code stored by the last load and the name still on the label. The load counter goes
    // up again, so an earlier answer still under way is dropped.
    DisplayLevelData(shownCode, levelNameText ? levelNameText->text : "");
}

}  // namespace tarnwick
