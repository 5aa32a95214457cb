#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class ChallengeScoreboard;
class GenericButton;
class Image;

/// One reason row of a level report, with its tick.
class ReportReason : public Component {
public:
    enum class Reason {
        InappropriateTitle,
        InappropriateContent,
        Spam,
        PersonalInformation,
        Copyright,
        BrokenLevel,
        Custom
    };

    Reason reason = Reason::InappropriateTitle;
    Ref<Image> checkMarkImage;
    Ref<GenericButton> button;

    void SetChecked(bool checked);
};

/// The challenge scoreboard's report of the level just played: a reason, sent to the content service. The flag
/// button turns flagged only once the service has taken the report; a report that fails says so and changes nothing.
class ScoreboardReportDialog : public Component {
public:
    static constexpr float kNoticeTime = 2;  // seconds

    Ref<ChallengeScoreboard> challengeScoreboard;
    std::string levelCode;
    std::vector<Ref<ReportReason>> reasons;
    ReportReason::Reason selectedReason = ReportReason::Reason::InappropriateTitle;
    /// The reasons with Submit and Back, shown in the place of the board's results and buttons.
    Ref<GameObject> reportBoxContainer;
    std::vector<Ref<GameObject>> hiddenWhileOpen;
    Ref<GenericButton> flagButton, submitButton, backButton;
    Ref<Image> flagIcon;
    bool flagged = false;
    bool sending = false;

    void SetData(const std::string& code) { levelCode = code; }
    /// The flag button's press: opens the reasons over the board.
    void OnClickReport();
    void Initialize();
    void OnClickReason(ReportReason& clicked);
    void OnClickSubmit();
    void OnClickBack();
    void SetFlaggedState(bool on);
    bool IsOpen() const;

private:
    void Awake() override;
    void Start() override;
    void Close();
};

}  // namespace tarnwick
