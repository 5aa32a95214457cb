/*
 * Runs the dialog that edits one setting at a time on a copy, `dataModel`. `Initialize` clears the
 * last dialog's parts, fills the copy through the rule table, shows it and starts the fade. Plus
 * and minus, mode toggles and choices change the copy alone; `OnAccept` hands it to `AcceptRow` if
 * it is dirty. Accepting and cancelling both end in `Close`, which drops the copy, and without a
 * copy the input handlers do nothing, so presses during the fade-out have no effect.
 */
#include "game/tablet/tablet_modal_overlay.h"

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "game/core/easings.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/rules/rule_rows.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_text_label.h"
#include "game/tablet/tablet_toggle_button_group.h"

namespace tarnwick {

void TabletModalOverlay::Awake() {
    UiRect::Of(SceneObject()).SetAnchoredPosition({0, 0});
    for (std::size_t index = 0; index < choiceButtons.size(); ++index) {
        choiceButtons[index]->onClick.Connect(
            *this, [this, index](Ref<PickCursor>) { OnSelectChoice(static_cast<int>(index)); });
    }
    // All groups stay connected for good, so each handler carries its own rule, by which
    // `OnModeChange` ignores a group that does not belong to the open dialog.
    for (const auto& [rule, toggles] : modeToggles) {
        toggles->onValueChanged.Connect(*this, [this, rule = rule] { OnModeChange(rule); });
    }
    SceneObject().SetActive(false);
}

// The fade is stepped by hand from here, so it advances only while this object is active, and a
// new fade simply takes the old one's place.
void TabletModalOverlay::Update() {
    if (!backgroundAnim.IsDone()) backgroundAnim.Step();
}

void TabletModalOverlay::ResetDialog() {
    for (const auto& container : {plusMinusContainer, okButtonContainer, choiceContainer, simpleMessageContainer}) {
        if (container) container->SetActive(false);
    }
    for (const auto& [rule, toggles] : modeToggles) toggles->SceneObject().SetActive(false);
}

Ref<TabletToggleButtonGroup> TabletModalOverlay::ModeTogglesOf(TabletRule rule) const {
    for (const auto& [each, toggles] : modeToggles) {
        if (each == rule) return toggles;
    }
    return nullptr;
}

// Opening over a dialog that is still open replaces its `onClosed` without calling it.
void TabletModalOverlay::Initialize(TabletRule overlayType, std::function<void()> onClosed) {
    onModalClosed = std::move(onClosed);
    currentOverlayType = overlayType;
    ResetDialog();
    dataModel.emplace();
    choiceValues.clear();
    choiceKey.clear();
    okButton->clickSound = "UI_Tablet_Button_Click_Ok_Soft";
    // Showing the dialog wakes its buttons, which then take their colours, so it goes first.
    SceneObject().SetActive(true);
    FillRow(overlayType, *dataModel);
    // Filling the copy is no edit by the player. With the mark cleared, accepting an untouched
    // dialog writes nothing.
    dataModel->dirty = false;
    ApplyDataModel();
    TransitionDialog(true);
}

void TabletModalOverlay::ShowSimpleMessage(const std::string& titleTerm, const std::string& messageTerm,
                                           std::function<void()> onClosed) {
    // Has to come before the terms are set, since filling the row could otherwise overwrite them.
    Initialize(TabletRule::SimpleMessage, std::move(onClosed));
    titleText->SetTerm(titleTerm);
    simpleMessageText->SetTerm(messageTerm);
}

void TabletModalOverlay::InitializePlayer(TabletRule overlayType, std::function<void()> onClosed,
                                          Ref<TabletButton> button1, Ref<TabletButton> button2,
                                          Ref<TabletButton> button3) {
    Initialize(overlayType, std::move(onClosed));
    const Ref<TabletButton> given[] = {button1, button2, button3};
    std::vector<Choice> choices;
    for (int index = 0; index < 3; ++index) {
        // A missing button gets no choice, and the others keep their own index as value. With the
        // second one missing, the first two choice buttons carry the values 0 and 2, which
        // `OnSelectChoice` uses to look up `playerButtons`.
        if (!given[index]) continue;
        const auto label = given[index]->GetComponentInChildren<TabletTextLabel>();
        choices.push_back({label ? label->GetText() : "", index, !given[index]->disabled});
    }
    ShowChoices(std::move(choices), std::nullopt);
    playerButtons = {button1, button2, button3};
}

void TabletModalOverlay::ShowChoices(std::vector<Choice> choices, std::optional<int> current) {
    choiceContainer->SetActive(true);
    choiceValues.clear();
    // `choiceValues` grows in step with the buttons in use, so a button's index is also its
    // value's index. Three choices on five buttons fill 0 to 2 and hide 3 and 4; choices beyond
    // the last button are dropped.
    for (std::size_t index = 0; index < choiceButtons.size(); ++index) {
        TabletButton& button = *choiceButtons[index];
        const bool used = index < choices.size();
        button.SceneObject().SetActive(used);
        if (!used) continue;
        const Choice& choice = choices[index];
        choiceValues.push_back(choice.value);
        if (const auto label = button.GetComponentInChildren<TabletTextLabel>(Search::IncludeInactive)) {
            // A slash marks a localization term, such as "Options/Start/BannedTipText"; anything
            // else is shown as it stands.
            if (choice.term.find('/') != std::string::npos) {
                label->SetTerm(choice.term);
            } else {
                label->SetText(choice.term);
            }
        }
        using enum TabletButton::ButtonType;
        // An empty `current` equals no value, so then no choice is highlighted.
        button.SetButtonType(current == choice.value ? Simple : Transparent);
        button.SetDisabled(!choice.enabled);
    }
}

void TabletModalOverlay::ApplyDataModel() {
    if (!dataModel) return;
    const TabletRule rule = currentOverlayType;
    const DataModel& model = *dataModel;
    if (const auto toggles = ModeTogglesOf(rule)) {
        // Dereferenced without a test: a rule that has an entry in `modeToggles` must also have a
        // row in the rule table.
        const RuleRow& row = *RuleRow::Find(rule);
        const int mode = model.GetInt(row.choiceField);
        toggles->SelectByValue(mode, false);
        // Plus and minus show only in a mode that has a number to step, so this is decided again
        // after each change of mode.
        plusMinusContainer->SetActive(row.NumberIn(mode) != nullptr);
    }
    plusMinusLabel->SetText(ValueText(rule, model));
    plusMinusLabel->UpdateDynamicText();
}

void TabletModalOverlay::Step(int direction) {
    // A step that the rule does not take makes no sound and leaves the display alone.
    if (!dataModel || !StepRow(currentOverlayType, *dataModel, direction)) return;
    Audio::PostEvent(direction > 0 ? "UI_Tablet_PointsSettings_Up" : "UI_Tablet_PointsSettings_Down", SceneObject());
    ApplyDataModel();
}

void TabletModalOverlay::OnModeChange(TabletRule rule) {
    if (!dataModel || currentOverlayType != rule) return;
    dataModel->Set(RuleRow::Find(rule)->choiceField, ModeTogglesOf(rule)->Value());
    ApplyDataModel();
}

void TabletModalOverlay::OnSelectChoice(int index) {
    if (!dataModel || index < 0 || index >= std::ssize(choiceValues)) return;
    if (currentOverlayType == TabletRule::PlayerButton) {
        const auto& source = playerButtons[static_cast<std::size_t>(choiceValues[index])];
        // Closing comes before the button's handler, so that a dialog opened by the handler is not
        // shut again. `source` refers to a member that `Close` leaves alone, and its disabled
        // state is read anew, as it may have changed since the dialog opened.
        Close();
        if (source && !source->disabled) source->onClick.Emit(nullptr);
        return;
    }
    if (choiceKey.empty()) return;
    dataModel->Set(choiceKey, choiceValues[index]);
    // Picking a choice accepts it at once, without the OK button.
    OnAccept();
}

void TabletModalOverlay::OnAccept() {
    if (!dataModel) return;
    if (dataModel->dirty) AcceptRow(currentOverlayType, *dataModel);
    Close();
}

void TabletModalOverlay::Close() {
    // The callback is taken out before it runs, so a nested `Close` cannot call it twice. It still
    // finds the copy and the rule in place, but must not reopen this dialog, because the lines
    // below would wipe the new state.
    if (const auto onClosed = std::exchange(onModalClosed, nullptr)) onClosed();
    dataModel.reset();
    currentOverlayType = TabletRule::None;
    isOpen = false;
    isOpening = false;
    TransitionDialog(false);
}

void TabletModalOverlay::BroadcastRuleChange(TabletRule rule, int value, int value2, bool valueb) {
    if (!LobbyManager::Instance()) return;
    SendToHost(MsgGameRuleSet{rule, value, value2, valueb});
}

// Fading

void TabletModalOverlay::TransitionDialog(bool in) {
    Audio::PostEvent(in ? "UI_Tablet_Modal_Open" : "UI_Tablet_Modal_Close", SceneObject());
    if (in) {
        isOpening = true;
        SceneObject().SetActive(true);
        backgroundCanvasGroup->alpha = 0;
        multipleChoiceCanvasGroup->alpha = 0;
    }
    backgroundAnim = Fade(in);
    // The first step is taken now instead of at the next `Update`, so the fade starts within this
    // call.
    backgroundAnim.Step();
}

Routine TabletModalOverlay::Fade(bool in) {
    const auto fade = [](CanvasGroup& group, float from, float to, float seconds) -> Routine {
        for (float time = 0; time < seconds;) {
            // Time is added before the alpha is set, so the last pass lands exactly on `to`: with
            // frames of 0.04 s and a fade of 0.1 s, the third pass has 0.12, clamped to 1.
            time += Time::UnscaledDelta();
            group.alpha = from + (to - from) * Easings::Interpolate(Clamp01(time / seconds),
                                                                    Easings::Functions::QuadraticEaseOut);
            co_await NextFrame();
        }
    };
    if (in) {
        // The background takes 0.2 s, then comes a pause of 0.1 s and the content's 0.1 s, so
        // `IsOpen` turns true after about 0.4 s.
        co_await fade(*backgroundCanvasGroup, 0, 1, 0.2f);
        for (float time = 0; time < 0.1f; time += Time::UnscaledDelta()) co_await NextFrame();
        co_await fade(*multipleChoiceCanvasGroup, 0, 1, 0.1f);
        isOpening = false;
        isOpen = true;
    } else {
        // Both groups fade from their present alpha, so a dialog closed while still opening does
        // not flash to full first.
        co_await fade(*multipleChoiceCanvasGroup, multipleChoiceCanvasGroup->alpha, 0, 0.1f);
        co_await fade(*backgroundCanvasGroup, backgroundCanvasGroup->alpha, 0, 0.2f);
        // Comes last because this object's own `Update` steps the fade.
        SceneObject().SetActive(false);
    }
}

}  // namespace tarnwick
