#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/game_event.h"

namespace tarnwick {

class PickCursor;
class ScrollArrowController;
class Text;
class LevelTerminal;

/// One reason of a level's reports and how many gave it.
class AdminReportBreakdownItem : public Component {
public:
    Ref<Text> reportTypeText, reportCountText;
    void Initialize(const std::string& reason, int count);
};

/// One report of a level: its age, its reason and the reporter's comment, which can be copied.
class AdminLevelReportEntry : public Component {
public:
    Ref<Text> reasonText;
    /// The comment.
    std::string reason;
    void Initialize(const std::string& reportType, const std::string& dateStr, const std::string& comment);
    void OnClickCopyReason(Ref<PickCursor> cursor);
};

/// The moderators' view of what players reported about the selected shared level: a count for each reason, and the
/// reports, newest first.
class ViewReportsDialog : public Component, public IGameEventListener {
public:
    struct ReportData {
        int reportReason = 0;
        std::string reportComment;
        /// Milliseconds, on the back end's clock.
        std::int64_t timestamp = 0;
    };

    Ref<LevelTerminal> levelTerminal;
    Ref<GameObject> reportArea;
    Ref<Text> levelNameText, loadingDataText, levelReportsText;
    Ref<GameObject> breakdownGrid, commentList;
    Ref<ScrollArrowController> scrollArrowContainer;
    Template breakdownItemPrefab, commentPrefab;
    const std::map<int, std::string> reportReasonDict{
        {0, "Moderation/LevelReports/Reason/Title"},     {1, "Moderation/LevelReports/Reason/Content"},
        {2, "Moderation/LevelReports/Reason/Spam"},      {3, "Moderation/LevelReports/Reason/Personal"},
        {4, "Moderation/LevelReports/Reason/Copyright"}, {5, "Moderation/LevelReports/Reason/Broken"},
        {6, "Moderation/LevelReports/Reason/Other"}};

    /// The terminal shows it for the selected entry; the level's reports are asked for by its code.
    void DisplayLevelData(const std::string& code, const std::string& snapshotName);
    /// `now` on the reports' clock, in milliseconds.
    void DisplayResultData(const std::vector<ReportData>& reports, std::int64_t now);
    void OnClose();
    void HandleEvent(GameEvent& e) override;
    bool Loading() const { return loading; }
    std::string ReasonLabel(int reason) const;

private:
    void Awake() override;
    void OnDestroy() override;

    std::string shownCode;
    bool loading = false;
    int loads = 0;
};

}  // namespace tarnwick
