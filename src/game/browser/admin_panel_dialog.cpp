/*
 * Runs a moderation panel as a small state machine: one current state names the page, and
 * UpdateVisibility derives from it which page is active and what the header says. A prompt pushes
 * the page it covers onto a stack, and both its buttons and OnBack leave through
 * PopStateAndExecute, which restores that page before the chosen action runs. Changes of state
 * must be followed by UpdateVisibility to reach the screen. The date helpers convert between text,
 * calendar fields and seconds counted from the first day of the year 1.
 */
#include "game/browser/admin_panel_dialog.h"

#include <fmt/format.h>
#include <chrono>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/text/localization.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/browser/admin_batch_management_dialog.h"
#include "game/browser/admin_user_reports_dialog.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/input/controller.h"
#include "game/input/on_screen_keyboard.h"
#include "game/net/user_message_manager.h"

namespace tarnwick {
namespace {

using SubDialog = AdminPanelDialog::SubDialog;

constexpr std::int64_t kSecondsADay = 86'400;

/// Days from the first day of the year 1 in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Years are counted from March, so January and February belong to the year before. That puts
    // the leap day at the end of a year, where it shifts no later month.
    year -= month <= 2;
    // An era is 400 years, after which the calendar repeats, and holds 146097 days. The
    // subtraction for negative years makes the division round down, which keeps yearOfEra within 0
    // to 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // March is month 0 here. Adding -3 to an unsigned month wraps around to the right small
    // number. For 1 January the month is 10, so (153 * 10 + 2) / 5 gives day 306.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr std::int64_t kDaysAtYear1 = 306;  // from 0000-03-01 to 0001-01-01
    // For 1970-01-01 the shifted year is 1969: era 4 and yearOfEra 369 make dayOfEra 135080, and
    // 584388 + 135080 - 306 gives 719162 days.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - kDaysAtYear1;
}

// A calendar date with month and day counted from 1.
struct Civil {
    std::int64_t year;
    unsigned month, day;
};

// Inverse of DaysFromCivil. Day 0 becomes 306, which is dayOfYear 306 of shifted year 0, then
// shifted month 10, and so comes out as 1 January of the year 1.
Civil CivilFromDays(std::int64_t days) {
    days += 306;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes out the leap days before dividing by 365. On an era's last day, 146096, the sum is
    // 146096 - 100 + 4 - 1 = 145999, which gives year 399; a plain division would give 400.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shifted = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    const unsigned month = shifted < 10 ? shifted + 3 : shifted - 9;
    // January and February were counted in the preceding March-based year, so they get one year
    // back.
    return {static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2), month, day};
}

// 2000 is a leap year and 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table unchecked; StrToDate tests it earlier in
// the same condition.
int DaysInCivilMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

// Does nothing when there is no message manager. The term is a localization key, not the text to
// show.
void AdminNotice(const std::string& term, bool tieToScene) {
    if (const Ref<UserMessageManager> messages = UserMessageManager::Instance()) {
        messages->UserMessage(Translate(term), 2, UserMessageManager::UserMsgPriority::Lo, tieToScene);
    }
}

// Dates

std::string AdminPanelDialog::DateToStr(std::int64_t date) {
    // Rounds down for dates before the year 1 too, so inDay is never negative: -1 gives day -1 and
    // second 86399, shown as 23:59.
    const std::int64_t days = date >= 0 ? date / kSecondsADay : (date - kSecondsADay + 1) / kSecondsADay;
    const std::int64_t inDay = date - days * kSecondsADay;
    const Civil civil = CivilFromDays(days);
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}", civil.year, civil.month, civil.day, inDay / 3600,
                       inDay % 3600 / 60);
}

// Reads the form that DateToStr writes, to the minute. On failure date is left at 0, which is also
// the value of 0001/01/01 00:00, so only the return value tells the two apart.
bool AdminPanelDialog::StrToDate(const std::string& text, std::int64_t& date) {
    date = 0;
    const auto digits = [&text](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            // Signs and spaces are refused here, and the -1 then fails the range checks below.
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    std::string problem;
    if (text.size() != 16 || text[4] != '/' || text[7] != '/' || text[10] != ' ' || text[13] != ':') {
        problem = "the text is not in the form yyyy/MM/dd HH:mm";
    } else {
        const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2), hour = digits(11, 2),
                  minute = digits(14, 2);
        // The month is checked before DaysInCivilMonth uses it. 2023/02/29 is refused because 29
        // is more than 28, while 2024/02/29 passes.
        if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
            day > DaysInCivilMonth(year, month)) {
            problem = "no such day or time";
        } else {
            date = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * kSecondsADay +
                   hour * 3600 + minute * 60;
            return true;
        }
    }
    Log::Error("Date parse error: {} ({})", problem, text);
    return false;
}

// Shows at most two units, leaves out a second one that is zero and cuts off the rest: 3700 gives
// "1 h, 1 min" and 7200 gives "2 h".
std::string AdminPanelDialog::DurationToStringEnglish(std::int64_t s) {
    const auto two = [](std::int64_t big, const char* bigUnit, std::int64_t small, const char* smallUnit) {
        return small == 0 ? fmt::format("{} {}", big, bigUnit)
                          : fmt::format("{} {}, {} {}", big, bigUnit, small, smallUnit);
    };
    if (s < 60) return fmt::format("{} s", s);
    if (s < 3600) return two(s / 60, "min", s % 60, "s");
    if (s < kSecondsADay) return two(s / 3600, "h", s % 3600 / 60, "min");
    return two(s / kSecondsADay, "d", s % kSecondsADay / 3600, "h");
}

std::int64_t AdminPanelDialog::NowUtc() {
    using namespace std::chrono;
    // The system clock counts from the Unix epoch; the offset moves it onto the scale that the
    // date functions here use.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count() + kSecondsAtUnixEpoch;
}

// Pages

void AdminPanelDialog::ResetDialog() {
    currentState = CurrentState{};
    UpdateVisibility();
}

void AdminPanelDialog::Initialize(Ref<LevelTerminal> terminal) {
    ResetDialog();
    levelTerminal = terminal;
    // Drops pages saved under earlier prompts, so a later pop cannot bring one back.
    stateStack.clear();
    currentState = CurrentState{SubDialog::IndexPage};
    UpdateVisibility();
}

void AdminPanelDialog::OnClose() {
    // A prompt still open when the panel closes ends as its Cancel would, so no mask outlives it.
    if (currentState.subDialog == SubDialog::Modal) OnBack();
    // Set after OnBack, which would otherwise leave the page beneath the prompt showing.
    currentState = CurrentState{SubDialog::None};
    UpdateVisibility();
}

void AdminPanelDialog::UpdateVisibility() {
    const SubDialog page = currentState.subDialog;
    if (mainContentRect) mainContentRect->SetActive(page != SubDialog::None);
    const std::pair<Ref<GameObject>, SubDialog> pages[] = {{indexPageRect, SubDialog::IndexPage},
                                                           {listBatchesRect, SubDialog::ListBatches},
                                                           {modalRect, SubDialog::Modal},
                                                           {userReportsDialogRect, SubDialog::UserReports},
                                                           {adminActionLogsRect, SubDialog::AdminActionLogs}};
    // At most one page is active, so a prompt hides the page that it covers, and None hides them
    // all.
    for (const auto& [rect, shows] : pages) {
        if (rect) rect->SetActive(page == shows);
    }
    if (pageTitle) {
        constexpr const char* kTitles[] = {"",
                                           "Moderation/Title",
                                           "Moderation/Batches/Title",
                                           "Moderation/Title",
                                           "Moderation/Reports/Title",
                                           "Moderation/Log/Title"};
        // Under a prompt the header keeps the name of the page that it covers.
        const SubDialog named = page == SubDialog::Modal && !stateStack.empty() ? stateStack.back().subDialog : page;
        // The titles are indexed by the value of the SubDialog, so their order must follow that
        // enum.
        pageTitle->text = Translate(kTitles[static_cast<int>(named)]);
    }
}

void AdminPanelDialog::OnClickBatchManagement(Ref<PickCursor>) {
    currentState = CurrentState{SubDialog::ListBatches};
    UpdateVisibility();
    Audio::PostEvent("UI_Admin_Page");
    if (batchManagementDialog) batchManagementDialog->Initialize();
}

void AdminPanelDialog::OnClickViewUserReports() {
    currentState = CurrentState{SubDialog::UserReports};
    UpdateVisibility();
    Audio::PostEvent("UI_Admin_Page");
    if (userReportsDialog) userReportsDialog->Initialize(this);
}

void AdminPanelDialog::OnClickViewAdminActionLogs() {
    currentState = CurrentState{SubDialog::AdminActionLogs};
    UpdateVisibility();
    Audio::PostEvent("UI_Admin_Page");
}

void AdminPanelDialog::OnBack() {
    if (currentState.subDialog == SubDialog::Modal) {
        // As Cancel: the page beneath comes back, every button is pressable again, and the prompt's cancel runs.
        Controller::UnlockInputField();
        // PopStateAndExecute only builds the closure, with its own copy of the action; the last
        // pair of brackets runs it. The action may therefore open another prompt, which overwrites
        // modalCancelAction.
        PopStateAndExecute(modalCancelShown ? modalCancelAction : Action{})();
        return;
    }
    // The reports page may use up the step back itself by returning true; the panel then stays on
    // it.
    if (currentState.subDialog == SubDialog::UserReports && userReportsDialog && userReportsDialog->OnBack()) return;
    currentState = CurrentState{SubDialog::IndexPage};
    UpdateVisibility();
}

// Goes by the current page, so nothing scrolls while a prompt is open.
void AdminPanelDialog::OnScrollPlus(Ref<PickCursor> cursor) {
    if (currentState.subDialog == SubDialog::UserReports && userReportsDialog) userReportsDialog->OnScrollPlus(cursor);
    if (currentState.subDialog == SubDialog::ListBatches && batchManagementDialog)
        batchManagementDialog->OnScrollPlus(cursor);
}

void AdminPanelDialog::OnScrollMinus(Ref<PickCursor> cursor) {
    if (currentState.subDialog == SubDialog::UserReports && userReportsDialog) userReportsDialog->OnScrollMinus(cursor);
    if (currentState.subDialog == SubDialog::ListBatches && batchManagementDialog)
        batchManagementDialog->OnScrollMinus(cursor);
}

// The prompt

void AdminPanelDialog::PushCurrentState() { stateStack.push_back(currentState.Clone()); }

// With nothing saved, the current state stays as it is.
void AdminPanelDialog::PopCurrentState() {
    if (stateStack.empty()) return;
    currentState = stateStack.back();
    stateStack.pop_back();
}

// Wraps an action so that the prompt is closed first.
AdminPanelDialog::Action AdminPanelDialog::PopStateAndExecute(Action action) {
    const Ref<AdminPanelDialog> self = this;
    return [self, action] {
        if (!self) return;
        // Masks and state are restored before the action runs. An action that opens a new prompt
        // then saves the real page, not the closing prompt, and the new prompt's button mask is
        // not wiped.
        PickableButton::ResetMasks();
        self->PopCurrentState();
        self->UpdateVisibility();
        if (action) action();
    };
}

// A button without an action is hidden. The old handlers are cleared first, or an earlier prompt's
// action would run as well.
void AdminPanelDialog::ConnectModalButton(const Ref<GenericButton>& button, Action action) {
    if (!button) return;
    button->onClick.Clear();
    button->SceneObject().SetActive(static_cast<bool>(action));
    if (action) button->onClick.Connect(*this, PopStateAndExecute(std::move(action)));
}

void AdminPanelDialog::ShowModalDialog(int playerNumber, const std::string& promptText, bool showInputField,
                                       Action onClickOk, Action onClickCancel) {
    // Must come before the state becomes Modal, since this saved copy is what closing the prompt
    // returns to.
    PushCurrentState();
    currentState = CurrentState{SubDialog::Modal};
    UpdateVisibility();
    Audio::PostEvent("UI_Admin_Prompt");
    if (modalPrompt) modalPrompt->text = promptText;
    ConnectModalButton(modalOkButton, std::move(onClickOk));
    // The flag and the copy for OnBack are taken before onClickCancel is moved into the button,
    // after which its content can't be relied on.
    modalCancelShown = static_cast<bool>(onClickCancel);
    modalCancelAction = onClickCancel;
    ConnectModalButton(modalCancelButton, std::move(onClickCancel));
    if (modalInputField) modalInputField->SceneObject().SetActive(showInputField);
    if (modalInputButton) modalInputButton->SceneObject().SetActive(showInputField);
    if (showInputField) ActivateModalInputField(promptText, playerNumber);
}

void AdminPanelDialog::PopupModalDialogInput(int playerNumber, const std::string& promptMessage,
                                             const std::string& initialValue, const std::string& placeholderText,
                                             Action onClickOk, Action onClickCancel) {
    // Fills the field before the prompt opens and makes it active.
    SetModalField(initialValue, placeholderText);
    ShowModalDialog(playerNumber, promptMessage, true, std::move(onClickOk), std::move(onClickCancel));
}

void AdminPanelDialog::SetModalField(const std::string& text, const std::string& placeholder) {
    if (!modalInputField) return;
    modalInputField->SetValue(text, false);
    // An empty placeholder keeps the one already in the field.
    if (modalInputField->placeholder && !placeholder.empty()) modalInputField->placeholder->text = placeholder;
}

std::string AdminPanelDialog::ModalText() const { return modalInputField ? modalInputField->Value() : ""; }

void AdminPanelDialog::ActivateModalInputField(const std::string&, int) {
    if (!modalInputField) return;
    const Ref<AdminPanelDialog> self = this;
    submittedWithKeyboard = false;
    // This runs again when the field is clicked, so the old handler is removed to keep one submit
    // from being handled twice.
    modalInputField->onSubmit.Clear();
    // Return ends the edit first and then submits: the press of OK waits for the submit.
    modalInputField->onSubmit.Connect(*this, [self] {
        if (!self) return;
        self->submittedWithKeyboard = true;
        self->OnModalInputFieldEndEditWithKeyboard();
    });
    Controller::LockInputField(modalInputField);
    OnScreenKeyboard::Open(nullptr);
    std::vector<Ref<PickableButton>> allowed;
    for (const auto& button : {modalOkButton, modalCancelButton, modalInputButton}) {
        if (button) allowed.emplace_back(button);
    }
    // While text is being entered, only the prompt's own buttons can be pressed; ResetMasks lifts
    // this when the prompt closes.
    PickableButton::AllowOnlyButtons(std::move(allowed));
}

void AdminPanelDialog::OnClickModalInputField(Ref<PickCursor> cursor) {
    // A click that arrives once the prompt has gone must not lock the input again.
    if (currentState.subDialog != SubDialog::Modal) return;
    ActivateModalInputField("", cursor ? cursor->networkNumber.Get() : 0);
}

void AdminPanelDialog::OnModalInputFieldEndEditWithKeyboard() {
    // Reads and clears the flag in one step, so each submit presses OK at most once and an edit
    // that ends without a submit presses nothing.
    if (!std::exchange(submittedWithKeyboard, false)) return;
    // A hidden OK, such as one without an action, is not pressed from the keyboard.
    if (modalOkButton && modalOkButton->SceneObject().ActiveInHierarchy()) modalOkButton->OnAccept(nullptr);
}

}  // namespace tarnwick
