/*
 * Asks the back end for one page of player reports or rankings at a time and hands the records to
 * one of two lists. An empty `currentPlayerId` selects the main list; a set one selects the list
 * of that player's own reports and is also the target of a ban or its lifting. A change of filter,
 * page size or player ends in OnClickRefresh, which masks the buttons, numbers the request and
 * sends it. Only the answer to the latest number is used, and it alone lifts the mask.
 */
#include "game/browser/admin_user_reports_dialog.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/browser/admin_panel_dialog.h"
#include "game/browser/admin_report_list.h"
#include "game/browser/admin_requests.h"
#include "game/cursors/pickable_button.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/services/backend_data.h"

namespace tarnwick {

// Records

std::shared_ptr<UserReportData> UserReportData::CreateFromBackendData(const DataRecord& data) {
    // The fields are read inside Read, so one field of an unexpected shape makes the whole record
    // null and a half-filled report never reaches a list.
    auto report = std::make_shared<UserReportData>();
    const bool read = admin_requests::Read([&] {
        report->recordID = data.GetString("recordID");
        report->reporterID = data.GetString("reporterID");
        report->reporterDisplayName = data.GetString("reporterUsername");
        report->reportedID = data.GetString("reportedID");
        report->reportedDisplayName = data.GetString("reportedUsername");
        report->timestamp = data.GetLong("date");
        report->reportReason = data.GetInt("reportReason");
        // Seats count from 1, so a 0 in the answer becomes 1, while a 3 stays 3.
        report->reportedSeat = std::max(1, data.GetInt("reportedSeat"));
        report->acknowledged = data.GetInt("acknowledged");
    });
    return read ? report : nullptr;
}

std::shared_ptr<MostReportData> MostReportData::CreateFromBackendData(const DataRecord& data) {
    auto ranked = std::make_shared<MostReportData>();
    // All or nothing, as for a report: null makes the caller leave out this row and go on with the
    // next record.
    const bool read = admin_requests::Read([&] {
        ranked->playerID = data.GetString("playerID");
        ranked->playerDisplayName = data.GetString("playerDisplayName");
        ranked->reportCount = data.GetInt("totalReports");
        ranked->acknowledgedReportCount = data.GetInt("totalAcknowledged");
        ranked->latestTimestamp = data.GetLong("latestReport");
        ranked->newReporterCount = data.GetInt("newReporters");
    });
    return read ? ranked : nullptr;
}

std::string AdminUserReportsDialog::GetReportReasonString(int reason) {
    constexpr const char* kNames[] = {"OffensiveMessage", "OffensiveUsername", "DisruptiveBehavior", "Cheating",
                                      "Other"};
    // The back end's number is the index, so the order of the names must stay as it is: 3 gives
    // "Cheating", while 7 gives "7" and -1 gives "-1".
    if (reason >= 0 && reason < static_cast<int>(std::size(kNames))) return kNames[reason];
    return std::to_string(reason);
}

std::string AdminUserReportsDialog::TicksToDateText(std::int64_t ticks) {
    return AdminPanelDialog::DateToStr(AdminPanelDialog::DateFromTicks(ticks));
}

// The page

void AdminUserReportsDialog::Initialize(Ref<AdminPanelDialog> panel) {
    adminPanelDialog = panel;
    if (hideAckCheckmark) hideAckCheckmark->SetEnabled(hideAcknowledged);
    loadingOperation = false;
    if (loadingSpinner) loadingSpinner->SetActive(false);
    // The lists must know their dialog before the refresh below starts to use them.
    for (const auto& list : {mainReportList, userReportList}) {
        if (list) list->Initialize(this);
    }
    // OnClickRefresh paints neither the choice buttons nor the page size, so their first state is
    // drawn here.
    ShowChoices();
    OnClickRefresh();
}

void AdminUserReportsDialog::Update() {
    // The spinner follows the flag each frame, so code that starts or ends a listing has only the
    // flag to set.
    if (loadingSpinner) loadingSpinner->SetActive(loadingOperation);
}

std::optional<std::string> AdminUserReportsDialog::GetCurrentListingType() const {
    // A chosen player overrides the show choice without changing it: with `showEntry` 2 the
    // player's page lists "latestReports", and going back lists "biggestSubmitters" again.
    if (!currentPlayerId.empty()) return kListingTypes[0];
    if (showEntry < 0 || showEntry >= static_cast<int>(std::size(kListingTypes))) return std::nullopt;
    return kListingTypes[showEntry];
}

void AdminUserReportsDialog::ShowChoices() {
    for (std::size_t i = 0; i < showButtons.size(); ++i) {
        if (showButtons[i] && showButtons[i]->image) {
            // The index is compared as a signed number, so a `showEntry` of -1 leaves every button
            // white.
            showButtons[i]->image->color = static_cast<int>(i) == showEntry ? Color::Hex(0x2fb5a3) : colors::kWhite;
        }
    }
    if (perPageText) perPageText->text = Translate("Moderation/Reports/PerPage", PerPage());
}

void AdminUserReportsDialog::OnClickRefresh() {
    const Ref<AdminReportList> list = CurrentReportList();
    // This check must come before the mask is set: without a list no request is sent, and no
    // answer would lift the mask again.
    if (!list) return;
    loadingOperation = true;
    PickableButton::maskAll = true;
    if (mainReportContainer) mainReportContainer->SetActive(currentPlayerId.empty());
    if (userReportContainer) userReportContainer->SetActive(!currentPlayerId.empty());
    const std::optional<std::string> type = GetCurrentListingType();
    list->SetDisplayMode(type);
    list->SetPageData(list->currentPage, list->totalPages);
    if (!currentPlayerId.empty()) list->RefreshBanInfo();

    BackendRequestData data;
    data.AddString("listingType", type.value_or(""))
        .AddNumber("page", static_cast<std::int32_t>(list->currentPage))
        .AddNumber("perPage", static_cast<std::int32_t>(PerPage()))
        .AddBoolean("hideAcknowledged", hideAcknowledged)
        .AddString("playerID", currentPlayerId);
    const Ref<AdminUserReportsDialog> self = this;
    // If a second refresh follows before the first answer, the numbers are for example 4 and 5;
    // answer 4 then no longer matches and is dropped.
    const int generation = ++listGeneration;
    // Fixed when the request is sent, so the records are read as the type that was asked for. The
    // comparison is by text, and no listing type counts as a ranking.
    const bool reports = type == kListingTypes[0];
    admin_requests::Run("moderation/reports/list", data,
                        [self, list, generation, reports](std::optional<DataRecord> answer) {
                            // A dropped answer leaves the spinner and the mask alone, as they now
                            // belong to the newer request.
                            if (!self || generation != self->listGeneration) return;
                            // A list that shrank below the page asked for settles on its last page, which is then asked
                            // for.
                            bool pageMoved = false;
                            if (list) {
                                // The old rows go even when the listing failed, so a failure shows
                                // an empty page with the notice.
                                list->ClearContents();
                                if (!answer) AdminNotice("Moderation/Reports/ListFailed", false);
                                // This outer Read covers the record list and the page count. Each
                                // record has a Read of its own, so a bad one costs only its own
                                // row.
                                admin_requests::Read([&] {
                                    for (const DataRecord& record :
                                         answer ? answer->GetRecordList("records") : std::vector<DataRecord>{}) {
                                        if (reports) {
                                            if (auto report = UserReportData::CreateFromBackendData(record))
                                                list->AddEntry(std::move(report));
                                        } else if (auto ranked = MostReportData::CreateFromBackendData(record)) {
                                            list->AddEntry(std::move(ranked));
                                        }
                                    }
                                    if (answer)
                                        pageMoved = list->SetPageData(list->currentPage, answer->GetInt("pages"));
                                });
                            }
                            self->loadingOperation = false;
                            PickableButton::ResetMasks();
                            // Must come last: the new refresh sets the flag and the mask again,
                            // and the two lines above would clear them while its request is still
                            // under way.
                            if (pageMoved) self->OnClickRefresh();
                        });
}

void AdminUserReportsDialog::RefreshView(bool resetPage) {
    if (resetPage) {
        // Page 0 of 1 stands until the answer brings the real count. It is set before the refresh,
        // which sends the list's current page.
        if (const auto list = CurrentReportList()) list->SetPageData(0, 1);
    }
    OnClickRefresh();
}

void AdminUserReportsDialog::OnClickShow(int entry) {
    // Pressing the choice that is already shown sends no request and keeps the page.
    if (entry == showEntry) return;
    showEntry = entry;
    ShowChoices();
    OnShowDropdownValueChange();
}

void AdminUserReportsDialog::OnShowDropdownValueChange() {
    if (mainReportList) mainReportList->SetDisplayMode(GetCurrentListingType());
    RefreshView(true);
}

void AdminUserReportsDialog::OnClickPerPage() {
    // Steps through the choices and wraps round: 10, 5, then 10 again. The handler below goes back
    // to the first page, since a page number means other records under another page size.
    perPageEntry = (perPageEntry + 1) % static_cast<int>(std::size(kPerPageChoices));
    ShowChoices();
    OnRPPDropdownValueChange();
}

void AdminUserReportsDialog::OnClickHideAcknowledged(Ref<PickCursor>) {
    hideAcknowledged = !hideAcknowledged;
    if (hideAckCheckmark) hideAckCheckmark->SetEnabled(hideAcknowledged);
    // The page number is kept. If fewer pages are left once the acknowledged reports are hidden,
    // the answer's handler moves to the last one and asks again.
    OnClickRefresh();
}

void AdminUserReportsDialog::GoToUserProfile(const std::string& profileAccountID,
                                             const std::string& profileDisplayName) {
    // Must be set first, as the list, its container and the listing type are all picked by this
    // id. An empty id leads back to the main list.
    currentPlayerId = profileAccountID;
    if (userReportList) {
        userReportList->SetDisplayMode(kListingTypes[0]);
        userReportList->SetUserName(profileDisplayName);
    }
    RefreshView(true);
}

bool AdminUserReportsDialog::OnBack() {
    if (currentPlayerId.empty()) return false;
    GoToUserProfile("", "");
    return true;
}

// Bans

void AdminUserReportsDialog::BanCurrentUser(std::int64_t hours, const std::string& reason,
                                            std::function<void(bool)> onFinish) {
    // Without a chosen player nothing is sent, and `onFinish` is not called.
    if (currentPlayerId.empty()) return Log::Error("Current player ID not set");
    BackendRequestData data;
    data.AddString("playerID", currentPlayerId).AddNumber("hours", hours).AddString("reason", reason);
    admin_requests::Run("moderation/bans/set", data, [onFinish](std::optional<DataRecord> answer) {
        // A failed request and an answer without the ban both arrive as false.
        if (onFinish) onFinish(answer && answer->GetBoolean("banned"));
    });
}

void AdminUserReportsDialog::UnbanCurrentUser(std::function<void(bool)> onFinish) {
    if (currentPlayerId.empty()) return Log::Error("Current player ID not set");
    BackendRequestData data;
    data.AddString("playerID", currentPlayerId);
    admin_requests::Run("moderation/bans/lift", data, [onFinish](std::optional<DataRecord> answer) {
        // Success here means that the player is no longer banned, so the answer's value is turned
        // round; a missing answer still counts as failure.
        if (onFinish) onFinish(answer && !answer->GetBoolean("banned"));
    });
}

}  // namespace tarnwick
