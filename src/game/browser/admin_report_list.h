/*
 * Declares the parts that show players' reports: a list, a row for one report, a row for one
 * ranked player, and a pane for the chosen report. The list makes rows from templates and passes
 * itself to them, and their clicks come back through the OnClickEntry overload for that kind of
 * row. A report's record is shared by its row and the pane, so a change of its acknowledged state
 * shows in both.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/browser/admin_user_reports_dialog.h"

namespace tarnwick {

class AdminReportContents;
class AdminReportEntry;
class AdminMostReportedEntry;
class GenericButton;
class Image;
class PickCursor;
class Text;

using UserReportData = AdminUserReportsDialog::UserReportData;
using MostReportData = AdminUserReportsDialog::MostReportData;

/// One list of the reports page: its rows, its page, its report's details and, on a player's list, the player's ban.
class AdminReportList : public Component {
public:
    Ref<AdminUserReportsDialog> userReportsDialog;
    Ref<AdminReportContents> reportContents;
    Ref<Text> pageIndicatorText;
    // AddEntry adds nothing when the template it needs, or the container, is not set.
    Template latestReportEntryPrefab, mostReportEntryPrefab;
    Ref<GameObject> latestReportHeaderContainer, mostReportHeaderContainer;
    Ref<GameObject> reportListContainer;
    /// Only on a player's list.
    Ref<Text> playerInfoText;
    Ref<GameObject> banInfoSpinner;
    Ref<Text> banInfoText, banButtonText;
    Ref<GenericButton> banPlayerButton, unbanPlayerButton;
    // The reason and the hours that the next ban prompts start with; SetBanInfo and ResetBanInfo
    // keep them in step with the ban shown.
    std::string lastBanReason;
    std::int64_t lastBanHours = 0;
    // The highlighted report, or null; a ranking's rows are not kept here.
    Ref<AdminReportEntry> currentEntry;
    // The current page counts from 0 and is shown one higher; the total may be 0 for an empty
    // list.
    int currentPage = 0, totalPages = 0;

    void Initialize(Ref<AdminUserReportsDialog> dialog);
    /// True when the page changed.
    bool SetPageData(int current, int total);
    void OnClickNextPage(Ref<PickCursor> cursor);
    void OnClickPreviousPage(Ref<PickCursor> cursor);
    void SetDisplayMode(const std::optional<std::string>& listingType);
    void AddEntry(std::shared_ptr<UserReportData> data);
    void AddEntry(std::shared_ptr<MostReportData> data);
    void ClearContents();
    void DeselectCurrentEntry();
    void OnClickEntry(Ref<PickCursor> cursor, AdminMostReportedEntry& row);
    void OnClickEntry(Ref<PickCursor> cursor, AdminReportEntry& row);
    void SetUserName(const std::string& name);

    void OnClickBanCurrentPlayer(Ref<PickCursor> cursor);
    // Runs from the hours prompt's OK; nothing is sent until the reason is confirmed too.
    void OnBanDurationSet(int playerNumber, int hours);
    void OnClickUnbanCurrentPlayer(Ref<PickCursor> cursor);
    void SetBanInfoUILoading();
    void RefreshBanInfo();
    void ResetBanInfo();
    void SetBanInfo(std::int64_t durationSeconds, const std::string& reason);

private:
    // Raised by each lookup, ban and unban; a lookup's answer counts only while its number is
    // still the latest.
    int banGeneration = 0;
};

/// One report of a list.
class AdminReportEntry : public Component {
public:
    Ref<AdminReportList> reportList;
    std::shared_ptr<UserReportData> reportData;
    Ref<Text> dateText, reporterText, reportedText, typeText;
    Ref<Image> bgImage;
    Color bgColorNormal, bgColorSelected, fontColorNormal, fontColorAcknowledged;
    // The state that the text colours were last set for, which Update compares with the record.
    bool colorAck = false;

    void Initialize(Ref<AdminReportList> list, std::shared_ptr<UserReportData> data);
    void OnClick(Ref<PickCursor> cursor);
    void OnSelect();
    void OnDeselect();

private:
    void Update() override;
    void Recolour();
};

/// One player of a ranking.
class AdminMostReportedEntry : public Component {
public:
    Ref<AdminReportList> reportList;
    std::shared_ptr<MostReportData> reportData;
    Ref<Text> playerNameText, reportCountText, lastReportDateText;
    Ref<Image> bgImage;
    Color bgColorNormal, bgColorSelected;

    void Initialize(Ref<AdminReportList> list, std::shared_ptr<MostReportData> data);
    void OnClick(Ref<PickCursor> cursor);
};

/// The details of the chosen report: who reported whom, the comment, the chat lines, and whether it is acknowledged.
class AdminReportContents : public Component {
public:
    Ref<AdminUserReportsDialog> userReportsDialog;
    std::shared_ptr<UserReportData> reportData;
    Ref<GameObject> contentRect;
    Ref<Text> reporterButtonText, reportedButtonText, commentText, chatLogText;
    Ref<Image> acknowledgedCheckmark;
    std::string chatLog, comments;

    void Initialize(Ref<AdminUserReportsDialog> dialog, std::shared_ptr<UserReportData> data,
                    std::function<void(bool)> onDataLoaded);
    void ShowContents(bool show);
    void OnClickAcknowledgeCheckbox(Ref<PickCursor> cursor);
    void OnClickReported(Ref<PickCursor> cursor);
    void OnClickReporter(Ref<PickCursor> cursor);
    void OnClickCopyComment(Ref<PickCursor> cursor);
    void OnClickCopyChatLog(Ref<PickCursor> cursor);

private:
    void Update() override;
    // Number of the latest details request, by which an overtaken answer is recognised.
    int loads = 0;
};

}  // namespace tarnwick
