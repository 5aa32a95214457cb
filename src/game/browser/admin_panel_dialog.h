#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class AdminBatchManagementDialog;
class AdminUserReportsDialog;
class GameObject;
class GenericButton;
class InputField;
class PickCursor;
class Text;
class LevelTerminal;

/// A notice of the moderators' pages, for 2 s at low priority.
void AdminNotice(const std::string& term, bool tieToScene);

/// The moderators' console on the terminal: an index page that leads to the featured batches, the players' reports
/// and the moderators' log, and a prompt with an optional text field that the pages share. Dates are whole seconds
/// since the first day of the year 1, in UTC; the zero date is that day.
class AdminPanelDialog : public Component {
public:
    enum class SubDialog { None, IndexPage, ListBatches, Modal, UserReports, AdminActionLogs };
    struct CurrentState {
        SubDialog subDialog = SubDialog::None;
        CurrentState Clone() const { return *this; }
    };
    using Action = std::function<void()>;

    static constexpr std::int64_t kSecondsAtUnixEpoch = 62'135'596'800;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    Ref<LevelTerminal> levelTerminal;
    Ref<GameObject> mainContentRect, indexPageRect, listBatchesRect, modalRect, userReportsDialogRect,
        adminActionLogsRect;
    /// The page's name in the panel's header.
    Ref<Text> pageTitle;
    Ref<Text> modalPrompt;
    Ref<InputField> modalInputField;
    /// The button on the input field's object: a press types into the field again.
    Ref<GenericButton> modalInputButton;
    Ref<GenericButton> modalOkButton, modalCancelButton;
    CurrentState currentState;
    std::vector<CurrentState> stateStack;
    Ref<AdminBatchManagementDialog> batchManagementDialog;
    Ref<AdminUserReportsDialog> userReportsDialog;

    void ResetDialog();
    void Initialize(Ref<LevelTerminal> terminal);
    void OnClose();
    void UpdateVisibility();
    bool ShowingIndexPage() const { return currentState.subDialog == SubDialog::IndexPage; }

    void OnClickBatchManagement(Ref<PickCursor> cursor);
    void OnClickViewUserReports();
    void OnClickViewAdminActionLogs();
    /// Back ends a prompt as its Cancel does; from a page it goes to the index page.
    void OnBack();
    void OnScrollPlus(Ref<PickCursor> cursor);
    void OnScrollMinus(Ref<PickCursor> cursor);

    void PushCurrentState();
    void PopCurrentState();
    /// Covers the page with a prompt; OK and Cancel go back to that page, make every button pressable again and then
    /// run their action. A button without an action is hidden.
    void ShowModalDialog(int playerNumber, const std::string& promptText, bool showInputField, Action onClickOk,
                         Action onClickCancel);
    void PopupModalDialogInput(int playerNumber, const std::string& promptMessage, const std::string& initialValue,
                               const std::string& placeholderText, Action onClickOk, Action onClickCancel);
    void ActivateModalInputField(const std::string& promptText, int playerNumber);
    void OnClickModalInputField(Ref<PickCursor> cursor);
    /// Return, or Enter, ends the edit as OK does while OK is shown.
    void OnModalInputFieldEndEditWithKeyboard();
    Action PopStateAndExecute(Action action);
    /// What the prompt's field holds.
    std::string ModalText() const;
    /// Sets the prompt field's text, and its placeholder unless that is empty.
    void SetModalField(const std::string& text, const std::string& placeholder);

    /// "yyyy/MM/dd HH:mm", 24-hour clock.
    static std::string DateToStr(std::int64_t date);
    /// Exactly "yyyy/MM/dd HH:mm"; anything else is logged and leaves the zero date.
    static bool StrToDate(const std::string& text, std::int64_t& date);
    /// The two largest units of a span, the smaller only when it is not zero: "1 d, 12 h", "2 h", "59 s".
    static std::string DurationToStringEnglish(std::int64_t totalSeconds);
    /// Times that the back end sends as 100-nanosecond ticks since the first day of the year 1.
    static std::int64_t DateFromTicks(std::int64_t ticks) { return ticks / kTicksPerSecond; }
    static std::int64_t NowUtc();

private:
    void ConnectModalButton(const Ref<GenericButton>& button, Action action);

    Action modalCancelAction;
    bool modalCancelShown = false;
    bool submittedWithKeyboard = false;
};

}  // namespace tarnwick
