#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/party/scoreboard_report_dialog.h"
#include "sdk/ban_refusal.h"

namespace tarnwick {

class Image;
class PickCursor;
class PickableBuildButton;
class Text;
class LevelTerminal;

/// The terminal's report of a shared level, over its pane: the level's picture and name, the reasons to choose from,
/// a comment for a reason of the player's own, and Report. Only a report that the service has taken says
/// "Report submitted", and closes the dialog; one that fails says so, and the dialog stays open to try again.
class ReportDialog : public Component {
public:
    Ref<LevelTerminal> levelTerminal;
    Ref<Image> thumbnailImage;
    Ref<Text> levelNameText, loadingIndicatorText;
    /// The reasons, the comment and the buttons; hidden while the report is on its way.
    Ref<GameObject> reportArea;
    Ref<PickableBuildButton> commentField, submitButton;
    std::vector<Ref<ReportReason>> reasons;
    ReportReason::Reason selectedReason = ReportReason::Reason::InappropriateTitle;
    /// The share code of the level being reported.
    std::string code;

    /// Opening always starts from the first reason and an empty comment.
    void DisplayLevelInfo(const std::string& levelCode, const std::string& levelName, const Sprite& picture);
    void OnClickReason(const ReportReason& clicked);
    /// Types into the comment; a comment is the player's own reason, so the last row is chosen with it.
    void ActivateCommentInputField(Ref<PickCursor> cursor);
    std::string Comment() const;
    /// The level's report, once the service has answered.
    void OnSubmitted(bool confirmed, const std::optional<Ban>& ban = std::nullopt);
    void OnClose() { HideAllPanes(); }
    void HideAllPanes();
    /// While the report is on its way, nothing on the dialog is pressed.
    void SetSending(bool on);
    bool Sending() const { return sending; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    bool sending = false;
};

}  // namespace tarnwick
