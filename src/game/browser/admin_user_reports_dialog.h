#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class AdminPanelDialog;
class AdminReportList;
class DataRecord;
class GenericButton;
class Image;
class PickCursor;
class Text;

/// The moderators' review of what players reported about other players: the latest reports, or players ranked by
/// reports, page by page; a player's own reports with the player's ban, which can be set, changed or lifted; and a
/// report's details, which can be acknowledged.
class AdminUserReportsDialog : public Component {
public:
    /// One report. Times are 100-nanosecond ticks since the first day of the year 1.
    struct UserReportData {
        std::optional<std::string> recordID, reporterID, reporterDisplayName, reportedID, reportedDisplayName;
        std::int64_t timestamp = 0;
        int reportReason = 0;
        /// Which of the players at the reported account's device, from 1.
        int reportedSeat = 1;
        /// 1 once acknowledged.
        int acknowledged = 0;

        static std::shared_ptr<UserReportData> CreateFromBackendData(const DataRecord& data);
    };
    /// One player of a ranking.
    struct MostReportData {
        std::optional<std::string> playerID, playerDisplayName;
        int reportCount = 0, acknowledgedReportCount = 0;
        std::int64_t latestTimestamp = 0;
        /// Of `reportCount`, the reporters whose accounts were new when they reported ("newReporters").
        int newReporterCount = 0;

        static std::shared_ptr<MostReportData> CreateFromBackendData(const DataRecord& data);
    };

    static constexpr const char* kListingTypes[] = {"latestReports", "mostReportedUsers", "biggestSubmitters",
                                                    "mostReportedWithNew"};
    static constexpr int kPerPageChoices[] = {10, 5};

    Ref<AdminPanelDialog> adminPanelDialog;
    /// The show choice's buttons, one a listing type, and the one chosen (-1 for none).
    std::vector<Ref<GenericButton>> showButtons;
    int showEntry = 0;
    /// Reports a page: an index into `kPerPageChoices`, and the button that shows it.
    int perPageEntry = 0;
    Ref<Text> perPageText;
    Ref<Image> hideAckCheckmark;
    bool hideAcknowledged = true;
    Ref<GameObject> loadingSpinner;
    bool loadingOperation = false;
    Ref<GameObject> mainReportContainer, userReportContainer;
    Ref<AdminReportList> mainReportList, userReportList;
    std::string currentPlayerId;

    void Initialize(Ref<AdminPanelDialog> panel);
    void OnClickRefresh();
    std::optional<std::string> GetCurrentListingType() const;
    Ref<AdminReportList> CurrentReportList() const { return currentPlayerId.empty() ? mainReportList : userReportList; }
    void RefreshView(bool resetPage);
    void OnClickShow(int entry);
    void OnShowDropdownValueChange();
    void OnClickPerPage();
    void OnRPPDropdownValueChange() { RefreshView(true); }
    void OnClickHideAcknowledged(Ref<PickCursor> cursor);
    void GoToUserProfile(const std::string& profileAccountID, const std::string& profileDisplayName);
    /// True when it left a player's reports; on the main list the panel goes back instead.
    bool OnBack();
    void OnScrollPlus(Ref<PickCursor>) {}
    void OnScrollMinus(Ref<PickCursor>) {}

    /// The ban of the chosen player: `hours` 0 for good.
    void BanCurrentUser(std::int64_t hours, const std::string& reason, std::function<void(bool)> onFinish);
    void UnbanCurrentUser(std::function<void(bool)> onFinish);

    /// The player report reason's name; another value gives its number.
    static std::string GetReportReasonString(int reason);
    /// A time value as the date that the pages show.
    static std::string TicksToDateText(std::int64_t ticks);
    int PerPage() const { return kPerPageChoices[perPageEntry]; }

private:
    void Update() override;
    void ShowChoices();

    /// Counts up with each listing, so an answer for an older one is dropped.
    int listGeneration = 0;
};

}  // namespace tarnwick
