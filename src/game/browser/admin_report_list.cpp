/*
 * Fills one list of players' reports or of ranked players, pages through it, opens a chosen report
 * and bans or unbans the player whose list is shown. Rows hold their data through shared pointers
 * and pass clicks to the list, which hands a report to the details pane or asks the dialog for a
 * player's profile. Requests run asynchronously: buttons are masked when one starts and the masks
 * are reset when its answer is handled, while counters drop answers that a newer request has
 * overtaken. Setting a ban goes through two prompts, hours and then reason, before anything is
 * sent.
 */
#include "game/browser/admin_report_list.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/browser/admin_panel_dialog.h"
#include "game/browser/admin_requests.h"
#include "game/cursors/pick_cursor.h"
#include "game/cursors/pickable_button.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/services/backend_data.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {
namespace {

// A list may lack parts, such as the ban fields on a list that is not a player's, so a null
// reference is skipped here instead of at each call.
void ShowReportPart(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowButton(const Ref<GenericButton>& button, bool shown) {
    if (button) button->SceneObject().SetActive(shown);
}

// An empty optional equals none of these names, so a listing without a type gets the header of the
// plain reports. A new ranking type has to be added here, or it appears under that header too.
bool IsRanking(const std::optional<std::string>& type) {
    return type == "mostReportedUsers" || type == "biggestSubmitters" || type == "mostReportedWithNew";
}

}  // namespace

// The list

void AdminReportList::Initialize(Ref<AdminUserReportsDialog> dialog) {
    userReportsDialog = dialog;
    // No report is chosen yet, so there are no details to show.
    if (reportContents) reportContents->ShowContents(false);
}

// Takes a page counted from 0 and returns whether it differs from the one held before. With
// current 5 and total 3 the page becomes 2 and the indicator gets 3 and 3; with total 0 the page
// is 0 and the indicator gets 1 and 1.
bool AdminReportList::SetPageData(int current, int total) {
    const int before = currentPage;
    // The total is kept as given, 0 included, because the next-page click tests against it and not
    // against the shown count.
    totalPages = total;
    // An empty list is one empty page to read, not page 1 of 0, and a page beyond the last is the last.
    const int shownPages = std::max(1, total);
    currentPage = std::clamp(current, 0, shownPages - 1);
    if (pageIndicatorText) pageIndicatorText->text = Translate("Moderation/Reports/Page", currentPage + 1, shownPages);
    return currentPage != before;
}

// With 3 pages and page 2 open, min(2, 3) gives 2 again, so nothing is requested. With a total of
// 0, min(-1, 1) gives -1, which max lifts back to 0.
void AdminReportList::OnClickNextPage(Ref<PickCursor>) {
    // With no pages at all there is no next one: the page stays at 0.
    const int next = std::max(0, std::min(totalPages - 1, currentPage + 1));
    if (next == currentPage) return;
    // OnClickRefresh is given no page, so the new number has to be in currentPage before the call.
    currentPage = next;
    if (userReportsDialog) userReportsDialog->OnClickRefresh();
}

void AdminReportList::OnClickPreviousPage(Ref<PickCursor>) {
    const int previous = std::max(0, currentPage - 1);
    // On page 0, max(0, -1) gives 0 and the click ends here without a request.
    if (previous == currentPage) return;
    currentPage = previous;
    if (userReportsDialog) userReportsDialog->OnClickRefresh();
}

void AdminReportList::SetDisplayMode(const std::optional<std::string>& listingType) {
    ShowReportPart(mostReportHeaderContainer, IsRanking(listingType));
    ShowReportPart(latestReportHeaderContainer, !IsRanking(listingType));
}

void AdminReportList::AddEntry(std::shared_ptr<UserReportData> data) {
    if (!reportListContainer || !latestReportEntryPrefab) return;
    GameObject& object = Instantiate(latestReportEntryPrefab, reportListContainer);
    object.GetComponent<AdminReportEntry>()->Initialize(this, std::move(data));
    // The row already sits under the container here, which this step relies on: it copies the
    // parent's layer and looks upwards for the page that has to know the row's buttons. Without it
    // the cursors would not reach the row.
    admin_requests::JoinBookPage(object);
}

// The type of the data picks this overload, and with it the ranking's own row template.
void AdminReportList::AddEntry(std::shared_ptr<MostReportData> data) {
    if (!reportListContainer || !mostReportEntryPrefab) return;
    GameObject& object = Instantiate(mostReportEntryPrefab, reportListContainer);
    object.GetComponent<AdminMostReportedEntry>()->Initialize(this, std::move(data));
    admin_requests::JoinBookPage(object);
}

void AdminReportList::ClearContents() {
    // Deselecting comes first, while the chosen row still exists: it resets that row's background
    // and drops the reference before the rows are destroyed.
    DeselectCurrentEntry();
    if (!reportListContainer) return;
    for (const auto& child : reportListContainer->Children()) DestroyImmediate(child);
}

void AdminReportList::DeselectCurrentEntry() {
    if (reportContents) reportContents->ShowContents(false);
    if (currentEntry) currentEntry->OnDeselect();
    currentEntry = nullptr;
}

// A ranked player is not highlighted or kept as currentEntry; the click leads straight to the
// profile. A missing id or name is passed on as empty text.
void AdminReportList::OnClickEntry(Ref<PickCursor>, AdminMostReportedEntry& row) {
    if (!userReportsDialog || !row.reportData) return;
    userReportsDialog->GoToUserProfile(row.reportData->playerID.value_or(""),
                                       row.reportData->playerDisplayName.value_or(""));
}

void AdminReportList::OnClickEntry(Ref<PickCursor>, AdminReportEntry& row) {
    // The old row loses its highlight before the new one gets it, so clicking the selected row
    // again leaves it highlighted.
    if (currentEntry) currentEntry->OnDeselect();
    currentEntry = row;
    row.OnSelect();
    // The pane stays hidden until the new details have loaded, so that one report's text does not
    // stand beside another row's highlight.
    if (reportContents) reportContents->ShowContents(false);
    if (!userReportsDialog || !reportContents) return;
    // Both flags are set before Initialize, because it can answer inside the call, for a row
    // without data or a back end that is not signed in. Set afterwards, they would stay on with no
    // answer left to clear them.
    userReportsDialog->loadingOperation = true;
    PickableButton::maskAll = true;
    const Ref<AdminReportList> self = this;
    reportContents->Initialize(userReportsDialog, row.reportData, [self](bool success) {
        if (!self) return;
        if (!success) {
            Log::Error("Retrieving report data failed");
            AdminNotice("Moderation/Reports/DetailsFailed", false);
            // The highlight goes as well, so the row does not look chosen with no details beside
            // it.
            self->DeselectCurrentEntry();
        }
        if (self->reportContents) self->reportContents->ShowContents(success);
        if (self->userReportsDialog) self->userReportsDialog->loadingOperation = false;
        PickableButton::ResetMasks();
    });
}

void AdminReportList::SetUserName(const std::string& name) {
    if (playerInfoText) playerInfoText->text = Translate("Moderation/Reports/ReportsFor", name);
}

// The chosen player's ban

void AdminReportList::OnClickBanCurrentPlayer(Ref<PickCursor> cursor) {
    const Ref<AdminPanelDialog> panel = userReportsDialog ? userReportsDialog->adminPanelDialog : nullptr;
    if (!panel) return;
    const Ref<AdminReportList> self = this;
    const int player = cursor ? cursor->networkNumber.Get() : 0;
    // The field opens with the hours of the last known ban, or 0 when there is none. The empty
    // Cancel action at the end is needed, because the panel hides a button that has no action.
    panel->PopupModalDialogInput(
        player, Translate("Moderation/Reports/BanHoursPrompt"), std::to_string(lastBanHours),
        Translate("Moderation/Reports/BanHoursHint"),
        [self, panel, player] {
            // The panel has already gone back to the page when this runs, so the reason prompt can
            // be opened from here.
            if (!self || !panel) return;
            const std::string text = panel->ModalText();
            int hours = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hours);
            // The whole text has to be one number that fits an int. For "24" the parse stops at
            // the end of the text and gives 24; "12h" stops at the h, "abc" gives an error, and a
            // number too large for an int is out of range. Such input ends here, with nothing
            // sent.
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
                Log::Error("Could not parse ban hours");
                Audio::PostEvent("UI_Snapshot_Error");
                AdminNotice("Moderation/Reports/BadHours", false);
                return;
            }
            self->OnBanDurationSet(player, hours);
        },
        [] {});
}

// Second step of a ban. The hours travel in the lambda's capture, since the shared prompt field is
// now used for the reason.
void AdminReportList::OnBanDurationSet(int playerNumber, int hours) {
    const Ref<AdminPanelDialog> panel = userReportsDialog ? userReportsDialog->adminPanelDialog : nullptr;
    if (!panel) return;
    const Ref<AdminReportList> self = this;
    panel->PopupModalDialogInput(
        playerNumber, Translate("Moderation/Reports/BanReasonPrompt"), lastBanReason,
        Translate("Moderation/Reports/BanReasonHint"),
        [self, panel, hours] {
            if (!self || !panel || !self->userReportsDialog) return;
            PickableButton::maskAll = true;
            ShowReportPart(self->banInfoSpinner, true);
            self->SetBanInfoUILoading();
            // Read now and captured, because the pages share one prompt field and its text may be
            // different when the answer arrives.
            const std::string reason = panel->ModalText();
            // Overtakes a ban lookup that is still on its way: its answer carries an older number
            // and is dropped, so it cannot overwrite the result of this request.
            ++self->banGeneration;
            self->userReportsDialog->BanCurrentUser(hours, reason, [self, hours, reason](bool success) {
                if (!self) return;
                // The spinner and the masks are cleared before the branches, as the failure branch
                // calls RefreshBanInfo, which sets them again for its own request.
                ShowReportPart(self->banInfoSpinner, false);
                PickableButton::ResetMasks();
                if (success) {
                    // Widened before multiplying: 600,000 hours are 2,160,000,000 seconds, more
                    // than a 32-bit int holds. Zero hours arrive as 0 seconds, which SetBanInfo
                    // shows as permanent.
                    self->SetBanInfo(static_cast<std::int64_t>(hours) * 3600, reason);
                    Audio::PostEvent("UI_Admin_Ban");
                    AdminNotice("Moderation/Reports/Banned", false);
                } else {
                    // What the back end holds now is shown, not a ban that might still stand.
                    Log::Error("Failed to ban user...");
                    Audio::PostEvent("UI_Snapshot_Error");
                    AdminNotice("Moderation/Reports/BanFailed", false);
                    self->RefreshBanInfo();
                }
            });
        },
        [] {});
}

void AdminReportList::OnClickUnbanCurrentPlayer(Ref<PickCursor>) {
    if (!userReportsDialog) return;
    PickableButton::maskAll = true;
    ShowReportPart(banInfoSpinner, true);
    SetBanInfoUILoading();
    // As with a ban, the answer of an earlier lookup must not write the old state back.
    ++banGeneration;
    const Ref<AdminReportList> self = this;
    userReportsDialog->UnbanCurrentUser([self](bool success) {
        if (!self) return;
        // Has to come before RefreshBanInfo, which masks the buttons again; in the reverse order
        // they could be pressed during the lookup.
        PickableButton::ResetMasks();
        ShowReportPart(self->banInfoSpinner, false);
        Audio::PostEvent(success ? "UI_Admin_Unban" : "UI_Snapshot_Error");
        AdminNotice(success ? "Moderation/Reports/Unbanned" : "Moderation/Reports/UnbanFailed", false);
        // Both outcomes end in a new lookup, so the texts and buttons follow the back end's answer
        // and not an assumed result.
        self->RefreshBanInfo();
    });
}

// Hides both buttons while the state of the ban is unknown; SetBanInfo or ResetBanInfo later shows
// those that fit.
void AdminReportList::SetBanInfoUILoading() {
    if (banInfoText) banInfoText->text = Translate("Moderation/Reports/Loading");
    if (banButtonText) banButtonText->text = Translate("Moderation/Reports/Ban");
    ShowButton(banPlayerButton, false);
    ShowButton(unbanPlayerButton, false);
}

void AdminReportList::RefreshBanInfo() {
    if (!userReportsDialog) return;
    PickableButton::maskAll = true;
    ShowReportPart(banInfoSpinner, true);
    SetBanInfoUILoading();
    BackendRequestData data;
    data.AddString("playerID", userReportsDialog->currentPlayerId);
    const Ref<AdminReportList> self = this;
    const int generation = ++banGeneration;
    admin_requests::Run("moderation/bans/get", data, [self, generation](std::optional<DataRecord> answer) {
        // An overtaken answer also leaves the spinner and the masks alone, because they now belong
        // to the newer request.
        if (!self || generation != self->banGeneration) return;
        // Read turns an exception from a field's getter into false, so the spinner and the masks
        // are still cleared further down.
        const bool read = admin_requests::Read([&] {
            if (answer && answer->GetBoolean("banned")) {
                self->SetBanInfo(answer->GetLong("durationSeconds"), answer->GetString("reason").value_or(""));
            } else {
                self->ResetBanInfo();
            }
        });
        if (!read) self->ResetBanInfo();
        ShowReportPart(self->banInfoSpinner, false);
        PickableButton::ResetMasks();
    });
}

void AdminReportList::ResetBanInfo() {
    // Both remembered values are emptied, so that the next ban prompts do not offer the terms of a
    // ban that has ended.
    lastBanReason.clear();
    lastBanHours = 0;
    if (banInfoText) banInfoText->text = Translate("Moderation/Reports/NotBanned");
    if (banButtonText) banButtonText->text = Translate("Moderation/Reports/Ban");
    ShowButton(banPlayerButton, true);
    ShowButton(unbanPlayerButton, false);
}

void AdminReportList::SetBanInfo(std::int64_t durationSeconds, const std::string& reason) {
    lastBanReason = reason;
    // The prompt takes whole hours, so the rest is cut off: 5,400 seconds become 1. A ban of
    // 129,600 seconds is offered as 36, while the text reads "1 d, 12 h".
    lastBanHours = durationSeconds / 3600;
    // Zero seconds stand for a ban without an end, not for the absence of one, which ResetBanInfo
    // shows.
    const std::string duration = durationSeconds == 0 ? Translate("Moderation/Reports/Permanent")
                                                      : AdminPanelDialog::DurationToStringEnglish(durationSeconds);
    if (banInfoText) {
        banInfoText->text = Translate("Moderation/Reports/BannedFor") + "\n" + duration + "\n\n" +
                            Translate("Moderation/Reports/BanReason") + "\n" + reason;
    }
    if (banButtonText) banButtonText->text = Translate("Moderation/Reports/UpdateBan");
    // The ban button stays beside the unban button, since pressing it again changes the hours or
    // the reason.
    ShowButton(banPlayerButton, true);
    ShowButton(unbanPlayerButton, true);
}

// Rows

void AdminReportEntry::Initialize(Ref<AdminReportList> list, std::shared_ptr<UserReportData> data) {
    reportList = list;
    reportData = std::move(data);
    if (bgImage) bgImage->color = bgColorNormal;
    // Set before Recolour, which reads this flag and not the record; from then on Update recolours
    // only when the state changes.
    colorAck = reportData && reportData->acknowledged == 1;
    Recolour();
    // A row without data stays blank and does not react to a press, as its click is connected
    // further down.
    if (!reportData) return;
    if (dateText) dateText->text = AdminUserReportsDialog::TicksToDateText(reportData->timestamp);
    if (reporterText) reporterText->text = reportData->reporterDisplayName.value_or("");
    // A device's guests share its account, and only the seat tells them apart.
    if (reportedText) {
        const std::string reported = reportData->reportedDisplayName.value_or("");
        reportedText->text = reportData->reportedSeat > 1
                                 ? Translate("Moderation/ReportedGuestShort", reported, reportData->reportedSeat)
                                 : reported;
    }
    if (typeText) typeText->text = AdminUserReportsDialog::GetReportReasonString(reportData->reportReason);
    const Ref<AdminReportEntry> self = this;
    if (const auto button = GetComponent<GenericButton>()) {
        button->onClickWithCursor.Connect(*this, [self](Ref<PickCursor> cursor) {
            if (self) self->OnClick(cursor);
        });
    }
}

void AdminReportEntry::Recolour() {
    for (const auto& text : {dateText, reporterText, reportedText, typeText}) {
        if (text) text->color = colorAck ? fontColorAcknowledged : fontColorNormal;
    }
}

// Polls the record, because the details pane writes the acknowledged state into the same shared
// object without telling the row. Values other than 1 count as not acknowledged.
void AdminReportEntry::Update() {
    const bool acknowledged = reportData && reportData->acknowledged == 1;
    if (acknowledged == colorAck) return;
    colorAck = acknowledged;
    Recolour();
}

void AdminReportEntry::OnClick(Ref<PickCursor> cursor) {
    if (reportList) reportList->OnClickEntry(cursor, *this);
}

void AdminReportEntry::OnSelect() {
    if (bgImage) bgImage->color = bgColorSelected;
}

void AdminReportEntry::OnDeselect() {
    if (bgImage) bgImage->color = bgColorNormal;
}

void AdminMostReportedEntry::Initialize(Ref<AdminReportList> list, std::shared_ptr<MostReportData> data) {
    reportList = list;
    reportData = std::move(data);
    if (bgImage) bgImage->color = bgColorNormal;
    if (!reportData) return;
    if (playerNameText) playerNameText->text = reportData->playerDisplayName.value_or("");
    if (reportCountText) {
        const MostReportData& d = *reportData;
        // Puts the open reports before the total: 7 reports with 2 acknowledged read "5/7", and 7
        // with none acknowledged read just "7".
        reportCountText->text = d.acknowledgedReportCount == 0
                                    ? std::to_string(d.reportCount)
                                    : fmt::format("{}/{}", d.reportCount - d.acknowledgedReportCount, d.reportCount);
    }
    if (lastReportDateText)
        lastReportDateText->text = AdminUserReportsDialog::TicksToDateText(reportData->latestTimestamp);
    const Ref<AdminMostReportedEntry> self = this;
    if (const auto button = GetComponent<GenericButton>()) {
        button->onClickWithCursor.Connect(*this, [self](Ref<PickCursor> cursor) {
            if (self) self->OnClick(cursor);
        });
    }
}

void AdminMostReportedEntry::OnClick(Ref<PickCursor> cursor) {
    if (reportList) reportList->OnClickEntry(cursor, *this);
}

// The details

void AdminReportContents::Initialize(Ref<AdminUserReportsDialog> dialog, std::shared_ptr<UserReportData> data,
                                     std::function<void(bool)> onDataLoaded) {
    userReportsDialog = dialog;
    reportData = std::move(data);
    if (!reportData) {
        // No request is made, but the callback still runs, so the list can drop the highlight and
        // reset its masks.
        if (onDataLoaded) onDataLoaded(false);
        return;
    }
    BackendRequestData request;
    request.AddString("recordID", reportData->recordID.value_or(""));
    const Ref<AdminReportContents> self = this;
    // Numbers this load. An answer with an older number is dropped without its callback, as the
    // newer load has a callback of its own.
    const int load = ++loads;
    // Keeps hold of the report that was asked about, so that the acknowledged state is written to
    // the record its row shares.
    const std::shared_ptr<UserReportData> asked = reportData;
    admin_requests::Run(
        "moderation/reports/get", request, [self, load, asked, onDataLoaded](std::optional<DataRecord> answer) {
            if (!self || load != self->loads) return;
            // A getter that throws midway leaves the earlier texts filled in, but the result is
            // then false and the list keeps the pane hidden.
            const bool loaded = answer && admin_requests::Read([&] {
                                    self->comments = answer->GetString("comment").value_or("");
                                    self->chatLog.clear();
                                    for (const std::string& line : answer->GetStringList("chatLog"))
                                        self->chatLog += line + "\n";
                                    // Removes the break after the last line, so two lines are
                                    // joined by a single one. An empty log has nothing to remove,
                                    // and pop_back on an empty string is undefined.
                                    if (!self->chatLog.empty()) self->chatLog.pop_back();
                                    if (self->reporterButtonText)
                                        self->reporterButtonText->text =
                                            answer->GetString("reporterUsername").value_or("");
                                    // A guest beside a signed-in player is reported by that device's account, and told
                                    // apart by the seat.
                                    const std::string reported = answer->GetString("reportedUsername").value_or("");
                                    // Seats below 1 count as seat 1, which shows the name alone;
                                    // seat 2 and above show the guest's text.
                                    const int seat = std::max(1, answer->GetInt("reportedSeat"));
                                    if (self->reportedButtonText) {
                                        self->reportedButtonText->text =
                                            seat > 1 ? Translate("Moderation/ReportedGuest", reported, seat) : reported;
                                    }
                                    if (self->commentText) self->commentText->text = self->comments;
                                    if (self->chatLogText) self->chatLogText->text = self->chatLog;
                                    asked->acknowledged = answer->GetInt("acknowledged");
                                });
            if (onDataLoaded) onDataLoaded(loaded);
        });
}

void AdminReportContents::ShowContents(bool show) { ShowReportPart(contentRect, show); }

// Follows the record instead of the click, so the mark changes once an answer has updated the
// record.
void AdminReportContents::Update() {
    if (reportData && acknowledgedCheckmark) acknowledgedCheckmark->SetEnabled(reportData->acknowledged == 1);
}

// Asks for the opposite of the present state: a record at 1 sends false, other values send true.
// The record itself waits for the value in the answer.
void AdminReportContents::OnClickAcknowledgeCheckbox(Ref<PickCursor>) {
    if (!reportData || !userReportsDialog) return;
    userReportsDialog->loadingOperation = true;
    PickableButton::maskAll = true;
    BackendRequestData request;
    request.AddString("recordID", reportData->recordID.value_or(""))
        .AddBoolean("acknowledged", reportData->acknowledged != 1);
    const Ref<AdminReportContents> self = this;
    // The pane may show another report when the answer arrives, so the callback holds on to this
    // one.
    const std::shared_ptr<UserReportData> report = reportData;
    admin_requests::Run("moderation/reports/acknowledge", request, [self, report](std::optional<DataRecord> answer) {
        // Done without testing self first: the row shares the record and the masks are global, so
        // both are settled even if the pane is gone.
        admin_requests::Read([&] {
            if (answer) report->acknowledged = answer->GetInt("acknowledged");
        });
        if (!answer) AdminNotice("Moderation/Reports/AcknowledgeFailed", false);
        if (self && self->userReportsDialog) self->userReportsDialog->loadingOperation = false;
        PickableButton::ResetMasks();
    });
}

// The id and name come from the list's record, not from the button's text, which the details
// request filled.
void AdminReportContents::OnClickReported(Ref<PickCursor>) {
    if (reportData && userReportsDialog)
        userReportsDialog->GoToUserProfile(reportData->reportedID.value_or(""),
                                           reportData->reportedDisplayName.value_or(""));
}

void AdminReportContents::OnClickReporter(Ref<PickCursor>) {
    if (reportData && userReportsDialog)
        userReportsDialog->GoToUserProfile(reportData->reporterID.value_or(""),
                                           reportData->reporterDisplayName.value_or(""));
}

// Copies what the text object holds, or an empty string when there is no such object.
void AdminReportContents::OnClickCopyComment(Ref<PickCursor>) {
    QuickSaver::CopyStringToClipboard(commentText ? commentText->text : "");
    AdminNotice("Moderation/Reports/CopiedComment", true);
}

void AdminReportContents::OnClickCopyChatLog(Ref<PickCursor>) {
    QuickSaver::CopyStringToClipboard(chatLogText ? chatLogText->text : "");
    AdminNotice("Moderation/Reports/CopiedChat", true);
}

}  // namespace tarnwick
