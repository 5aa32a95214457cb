/*
 * Runs the dialogs for loading, saving and deleting rule presets, and the prompts that ask for
 * confirmation. Initialize fades the background in over an empty subdialog; the list, the choice
 * of parts, the name entry and the prompt then replace each other in the subdialog controller.
 * Leaving goes through TransitionOut, whose callback calls Close once the fade is over, so isOpen
 * stays true until then. Saving and deleting report back through callbacks, which check that the
 * overlay still exists.
 */
#include "game/tablet/tablet_preset_select_overlay.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/localization.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/cursors/pick_cursor.h"
#include "game/input/controller.h"
#include "game/net/user_message_manager.h"
#include "game/rules/game_rule_preset.h"
#include "game/rules/rule_presets.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_preset_entry.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_simple_animator.h"
#include "game/tablet/tablet_text_label.h"
#include "game/tablet/tablet_toggles.h"

namespace tarnwick {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kFieldFadeSeconds = 0.25f;
/// Longer descriptions show smaller.
constexpr int kLongDescription = 80;

struct PromptLook {
    const char* message;
    const char* confirm;
    const char* sound;
};

PromptLook LookOf(TabletPresetSelectOverlay::PromptMode prompt) {
    using enum TabletPresetSelectOverlay::PromptMode;
    switch (prompt) {
        case AreYouSureOpen:
            return {"RuleBook/Presets/AreYouSureLoad", "RuleBook/Presets/ConfirmContinue",
                    "UI_Tablet_Button_Click_Ok_Soft"};
        case AreYouSureOverwrite:
            return {"RuleBook/Presets/AreYouSureOverwrite", "RuleBook/Presets/ConfirmOverwrite",
                    "UI_Tablet_Button_Click_Ok_Soft"};
        case AreYouSureDelete:
            return {"RuleBook/Presets/AreYouSureDelete", "RuleBook/Presets/ConfirmDelete",
                    "UI_Tablet_Button_Click_Reset"};
        // ResetAll comes here, as does any mode without a case of its own.
        default:
            return {"RuleBook/Presets/AreYouSureResetAll", "RuleBook/Presets/ConfirmReset",
                    "UI_Tablet_Button_Click_Reset"};
    }
}

// Callers must expect null, which in save mode stands for the row of a new preset.
GameRulePreset::Ptr PresetAt(int index) { return RulePresets::Instance().GetRulesetByIndex(index); }

/// Premade ones first, then by name; the slot of a new preset before all.
bool ListedBefore(const GameRulePreset::Ptr& a, const GameRulePreset::Ptr& b) {
    // Two null entries are equal, so neither comes first; sorting needs that to be consistent.
    if (!a || !b) return !a && b;
    if (a->isPremade != b->isPremade) return a->isPremade;
    return a->name < b->name;
}

// Without a message manager the notice is silently dropped.
void ShowToast(const char* term, float seconds) {
    if (const auto notices = UserMessageManager::Instance()) {
        notices->UserMessage(Translate(term), seconds, UserMessageManager::UserMsgPriority::Lo, true);
    }
}

}  // namespace

// Opening and closing

void TabletPresetSelectOverlay::Awake() {
    UiRect::Of(SceneObject()).SetAnchoredPosition({0, 0});
    SceneObject().SetActive(false);
    isOpen = false;
}

// The callback does not run here but when the background has fully faded in, from Update.
void TabletPresetSelectOverlay::Initialize(Mode newMode, std::function<void()> onBackgroundAppear) {
    SceneObject().SetActive(true);
    isOpen = true;
    mode = newMode;
    promptMode = PromptMode::None;
    if (titleText) {
        if (mode == Mode::PromptOnly) {
            titleText->SetText("");
        } else {
            titleText->SetTerm(mode == Mode::Save ? "RuleBook/Presets/SaveTitle" : "RuleBook/Presets/LoadTitle");
        }
    }
    // Starts from the empty subdialog, so whatever the last use left open does not show.
    if (subdialogController) subdialogController->ForceSubdialog(emptySubdialog);
    FadeBackground(true, std::move(onBackgroundAppear));
}

void TabletPresetSelectOverlay::Close() {
    isOpen = false;
    fadingBackground = false;
    // A fade still under way is dropped together with its callback, which then never runs.
    onFadeFinish = {};
    if (Controller::InputFieldIsActive()) Controller::UnlockInputField();
    SceneObject().SetActive(false);
}

void TabletPresetSelectOverlay::TransitionOut(Direction direction, std::function<void()> onFinish) {
    // The fade has to start first: while it runs, GetTransitionSound returns None, so the
    // subdialog's own sound does not play over the closing sound.
    FadeBackground(false, std::move(onFinish));
    if (direction == Direction::Left) {
        subdialogController->TransitionLeftTo(emptySubdialog, GetTransitionSound());
    } else {
        subdialogController->TransitionRightTo(emptySubdialog, GetTransitionSound());
    }
}

void TabletPresetSelectOverlay::FadeBackground(bool in, std::function<void()> onFinish) {
    // The new fade replaces the running one from its start, and the earlier callback is lost.
    if (fadingBackground) Log::Warning("Warning: background was already animating");
    fadingBackground = true;
    fadingIn = in;
    fadeTimer = 0;
    onFadeFinish = std::move(onFinish);
    Audio::PostEvent(in ? "UI_Tablet_Modal_Open" : "UI_Tablet_Modal_Close", SceneObject());
    // Set at once, so the first frame does not show the background at the wrong end of the fade.
    if (backgroundImage) backgroundImage->SetAlpha(in ? 0 : overlayBackgroundColor.a);
}

TabletScreen::TransitionSound TabletPresetSelectOverlay::GetTransitionSound() const {
    return fadingBackground ? TabletScreen::TransitionSound::None : TabletScreen::TransitionSound::Modal;
}

void TabletPresetSelectOverlay::Update() {
    if (rulesetNameInput && rulesetNameInput->IsFocused()) {
        for (const TextEdit& edit : Input::TextEdits()) {
            if (edit.kind != TextEdit::Kind::Key || edit.key != KeyCode::Tab) continue;
            // Tab moves on to the description, as in a form.
            Controller::UnlockInputField();
            OnClickNameEntryDescriptionField();
            break;
        }
    }
    if (!fadingBackground) return;
    const float full = overlayBackgroundColor.a;
    // The time is tested before it is advanced. A step from 0.19 to 0.21 draws the full share of
    // 1, and the fade ends on the next update.
    if (fadeTimer < kFadeSeconds) {
        fadeTimer += Time::UnscaledDelta();
        const float share = Clamp01(fadeTimer / kFadeSeconds);
        // Fading out runs the same curve backwards: a quarter of the way through, it is read at
        // 0.75.
        if (backgroundImage) backgroundImage->SetAlpha(fadeCurve.Evaluate(fadingIn ? share : 1 - share) * full);
        return;
    }
    // Sets the exact end value, whatever the curve gives at its ends.
    if (backgroundImage) backgroundImage->SetAlpha(fadingIn ? full : 0);
    // Cleared before the callback, which may open a subdialog with its sound or start another
    // fade.
    fadingBackground = false;
    // Taken out before it is called, so a callback that the call itself sets is not wiped
    // afterwards.
    if (auto finish = std::exchange(onFadeFinish, {})) finish();
}

// The list

void TabletPresetSelectOverlay::SwitchToFileDialog() {
    // A prompt on its own has no list to go to.
    if (mode == Mode::PromptOnly) return;
    if (titleText) titleText->SetTerm(mode == Mode::Save ? "RuleBook/Presets/SaveTitle" : "RuleBook/Presets/LoadTitle");
    ShowList(Direction::Left);
}

void TabletPresetSelectOverlay::ShowList(Direction direction) {
    // The list must be rebuilt before the rows and the page keys, as both count its entries.
    RebuildList();
    currentPage = 0;
    UpdatePresetList(0);
    RefreshPageDisplay();
    if (direction == Direction::Left) {
        subdialogController->TransitionLeftTo(fileSubdialog, GetTransitionSound());
    } else {
        subdialogController->TransitionRightTo(fileSubdialog, GetTransitionSound());
    }
}

void TabletPresetSelectOverlay::RebuildList() {
    listedPresets.clear();
    // The null entry becomes the row for a new preset. Saving lists only the players' own presets
    // besides it, as premade ones cannot be overwritten.
    if (mode == Mode::Save) listedPresets.push_back(nullptr);
    for (const auto& preset : RulePresets::Instance().rulePresetList) {
        if (mode == Mode::Open || !preset->isPremade) listedPresets.push_back(preset);
    }
    std::stable_sort(listedPresets.begin(), listedPresets.end(), ListedBefore);
}

int TabletPresetSelectOverlay::NumPages() const {
    const int rows = EntriesPerPage();
    // Rounds up: 11 entries at 5 a page give 15 / 5 = 3 pages. An empty list has none.
    return rows == 0 ? 0 : (static_cast<int>(listedPresets.size()) + rows - 1) / rows;
}

void TabletPresetSelectOverlay::UpdatePresetList(int start) {
    const RulePresets& presets = RulePresets::Instance();
    for (int row = 0; row < EntriesPerPage(); ++row) {
        TabletPresetEntry& entry = *presetEntries[static_cast<std::size_t>(row)];
        // Counts within the sorted list, while presetIdx below is the index in the game-wide list.
        // The two must not be mixed up.
        const int shown = start + row;
        const bool used = shown < static_cast<int>(listedPresets.size());
        // Rows past the end of the last page are hidden, not cleared.
        entry.SceneObject().SetActive(used);
        if (!used) continue;
        const auto& preset = listedPresets[static_cast<std::size_t>(shown)];
        if (preset) {
            entry.nameLabel->SetText(preset->GetNameString());
            entry.presetIdx = presets.GetRulesetIndex(*preset);
        } else {
            entry.nameLabel->SetTerm("RuleBook/Presets/NewPreset");
            entry.presetIdx = -1;
        }
        entry.deleteButton->SceneObject().SetActive(preset && !preset->isPremade);
    }
}

void TabletPresetSelectOverlay::RefreshPageDisplay() {
    const int pages = NumPages();
    const bool several = pages > 1;
    prevPageButton->SceneObject().SetActive(several);
    nextPageButton->SceneObject().SetActive(several);
    pageLabel->SceneObject().SetActive(several);
    // With a single page the keys are hidden, so their state does not matter.
    if (!several) return;
    prevPageButton->SetDisabled(currentPage == 0);
    nextPageButton->SetDisabled(currentPage >= pages - 1);
    pageLabel->SetText(std::to_string(currentPage + 1) + "/" + std::to_string(pages));
}

void TabletPresetSelectOverlay::OnClickNextPage() {
    if (currentPage >= NumPages() - 1) return;
    // The page is advanced first: from page 0 with 5 rows, the list is drawn from entry 5.
    UpdatePresetList(++currentPage * EntriesPerPage());
    RefreshPageDisplay();
}

void TabletPresetSelectOverlay::OnClickPreviousPage() {
    if (currentPage <= 0) return;
    UpdatePresetList(--currentPage * EntriesPerPage());
    RefreshPageDisplay();
}

bool TabletPresetSelectOverlay::OnRotateLeft(Ref<PickCursor> cursor) {
    const bool wheel = cursor && cursor->lastRotateWasMouseWheel;
    // The mouse wheel does not turn pages. False means that the rotation was not used here.
    if (wheel || subdialogController->currentSubdialog != fileSubdialog || currentPage < 1) return false;
    // Goes through the key itself, so turning the page this way acts like a press on it.
    prevPageButton->OnAccept(cursor);
    return true;
}

bool TabletPresetSelectOverlay::OnRotateRight(Ref<PickCursor> cursor) {
    const bool wheel = cursor && cursor->lastRotateWasMouseWheel;
    if (wheel || subdialogController->currentSubdialog != fileSubdialog || currentPage >= NumPages() - 1) return false;
    nextPageButton->OnAccept(cursor);
    return true;
}

// Choosing a row

void TabletPresetSelectOverlay::OnSelectPreset(int index) {
    const auto preset = PresetAt(index);
    if (mode == Mode::Open) {
        if (!preset) return;
        subdialogController->TransitionLeftTo(selectElementsSubdialog, GetTransitionSound());
        selectElementsRulesetName->SetText(preset->GetNameString());
        const std::string description = preset->GetDescriptionString();
        Text& shown = *selectElementsRulesetDescription->GetComponent<Text>();
        if (description.empty()) {
            selectElementsRulesetDescription->SetTerm("RuleBook/Presets/NoDescription");
            shown.fontSize = descriptionSize;
        } else {
            selectElementsRulesetDescription->SetText(description);
            // Counts characters, not bytes, so accented letters do not shrink the text early. 80
            // characters still show at the normal size, 81 smaller.
            shown.fontSize = Utf8::Length(description) > kLongDescription ? longDescriptionSize : descriptionSize;
        }
        for (const auto& box : {selectElementsRulesCheckbox, selectElementsBlocksCheckbox, selectElementsPointsCheckbox,
                                selectElementsModifiersCheckbox}) {
            box->SetValue(true, false);
        }
        // All four boxes were just ticked, so there is something to confirm from the start.
        selectElementsConfirmDisableGroup->SetDisabled(false);
        selectElementsPreset = index;
        return;
    }
    if (mode != Mode::Save) return;
    if (!preset) {
        subdialogController->TransitionLeftTo(nameEntrySubdialog, GetTransitionSound());
        rulesetNameInput->SetValue("", false);
        rulesetDescriptionInput->SetValue("", false);
        // With -1, SaveAndLeave creates a preset instead of overwriting one.
        overwritingPreset = -1;
        return;
    }
    if (preset->isPremade) return;
    const auto toNameEntry = [this, preset] {
        subdialogController->TransitionLeftTo(nameEntrySubdialog, GetTransitionSound());
        rulesetNameInput->SetValue(preset->name, false);
        rulesetDescriptionInput->SetValue(preset->description, false);
        // The index is looked up when the player confirms, as it may have moved since the press on
        // the row.
        overwritingPreset = RulePresets::Instance().GetRulesetIndex(*preset);
    };
    // Confirming only opens the name entry with the old texts; nothing is overwritten until that
    // is confirmed too.
    ShowPrompt(PromptMode::AreYouSureOverwrite, toNameEntry, {});
}

// The parts to load

void TabletPresetSelectOverlay::OnSelectElementCheckboxValueChange() {
    const bool any = selectElementsRulesCheckbox->Value() || selectElementsBlocksCheckbox->Value() ||
                     selectElementsPointsCheckbox->Value() || selectElementsModifiersCheckbox->Value();
    // Loading needs at least one ticked part.
    selectElementsConfirmDisableGroup->SetDisabled(!any);
}

void TabletPresetSelectOverlay::OnClickSelectElementConfirm() {
    // Holds even if the confirm key is pressed while its group is greyed.
    if (selectElementsConfirmDisableGroup->disabled) return;
    rulesScreen->LoadPreset(selectElementsPreset, selectElementsRulesCheckbox->Value(),
                            selectElementsPointsCheckbox->Value(), selectElementsBlocksCheckbox->Value(),
                            selectElementsModifiersCheckbox->Value());
    // Runs after the fade, by which time the overlay may be gone, so the reference is tested.
    TransitionOut(Direction::Left, [self = Ref<TabletPresetSelectOverlay>(this)] {
        if (self) self->Close();
    });
}

void TabletPresetSelectOverlay::OnClickSelectElementCancel() {
    subdialogController->TransitionRightTo(fileSubdialog, GetTransitionSound());
}

// The name entry

void TabletPresetSelectOverlay::EditField(Ref<InputField> field, Ref<Image> background,
                                          Ref<TabletSimpleAnimator> animator, const char* promptTerm) {
    // Read before the highlight starts, as this is the colour to return to when editing ends.
    const Color before = background->color;
    if (animator) animator->FadeColor(before, highlightColor, kFieldFadeSeconds, Easings::Functions::CubicEaseOut);
    if (field->placeholder) field->placeholder->text = Translate(promptTerm);
    Tablet::ActivateInputField(field, [field, background, animator, before](const std::string& text) {
        if (!field) return;
        field->SetValue(text, false);
        if (animator && background) {
            // Starts from the colour shown at that moment, so ending the edit in the middle of the
            // first fade causes no jump.
            animator->FadeColor(background->color, before, kFieldFadeSeconds, Easings::Functions::CubicEaseOut);
        }
    });
}

void TabletPresetSelectOverlay::OnClickNameEntryNameField() {
    EditField(rulesetNameInput, rulesetNameBackground, rulesetNameInputAnimator, "RuleBook/Presets/NamePlaceholder");
}

void TabletPresetSelectOverlay::OnClickNameEntryDescriptionField() {
    EditField(rulesetDescriptionInput, rulesetDescriptionBackground, rulesetDescInputAnimator,
              "RuleBook/Presets/DescriptionPlaceholder");
}

void TabletPresetSelectOverlay::OnClickNameEntryConfirm() {
    // Editing is ended before the fields are read, since the callback from EditField is what
    // writes the typed text into them.
    if (Controller::InputFieldIsActive()) Controller::UnlockInputField();
    const std::string name = rulesetNameInput->Value();
    // A name of exactly the limit is accepted. A longer one leaves the dialog open to be
    // shortened.
    if (static_cast<int>(Utf8::Length(name)) > nameCharacterLimit)
        return ShowToast("RuleBook/Presets/RulesetNameTooLong", 3);
    SaveAndLeave(name, rulesetDescriptionInput->Value());
}

void TabletPresetSelectOverlay::SaveAndLeave(const std::string& name, const std::string& description) {
    const auto onSanitized = [self = Ref<TabletPresetSelectOverlay>(this)](const std::string& used) {
        if (!self) return;
        // Shows the name as it will really be stored, which can differ from what was typed.
        self->rulesetNameInput->SetValue(used, false);
        Log::Info("Input sanitized to: {}", used);
    };
    const auto onCreated = [self = Ref<TabletPresetSelectOverlay>(this)](GameRulePreset::Ptr preset) {
        if (self) self->OnSaved(std::move(preset));
    };
    // If the preset to overwrite no longer exists or is premade, the rules are saved as a new one.
    const auto old = overwritingPreset >= 0 ? PresetAt(overwritingPreset) : nullptr;
    if (old && !old->isPremade) {
        GameRulePreset::OverwriteRules(old, name, description, onSanitized, onCreated);
    } else {
        GameRulePreset::SaveRules(name, description, onSanitized, onCreated);
    }
}

void TabletPresetSelectOverlay::OnSaved(GameRulePreset::Ptr preset) {
    // Null means that saving failed. The dialog stays and overwritingPreset is kept, so another
    // confirm tries the same target.
    if (!preset) return Log::Error("There was an error saving the ruleset");
    overwritingPreset = -1;
    TransitionOut(Direction::Left, [self = Ref<TabletPresetSelectOverlay>(this)] {
        if (self) self->Close();
    });
    const int index = RulePresets::Instance().GetRulesetIndex(*preset);
    rulesScreen->OnPresetLoaded(preset.get(), false);
    // A preset that is not in the list has no index to announce.
    if (index >= 0) rulesScreen->NotifyPresetLoad(index, true, true, true, true);
}

void TabletPresetSelectOverlay::OnClickNameEntryCancel() {
    if (Controller::InputFieldIsActive()) Controller::UnlockInputField();
    subdialogController->TransitionRightTo(fileSubdialog, GetTransitionSound());
}

// Deleting

void TabletPresetSelectOverlay::OnClickDeletePreset(int index) {
    const auto confirm = [self = Ref<TabletPresetSelectOverlay>(this), index] {
        if (!self) return;
        RulePresets& presets = RulePresets::Instance();
        // Looked up again on confirmation, as the preset may have gone while the prompt was open.
        const auto preset = PresetAt(index);
        if (!preset) return;
        // Has to be worked out before the deletion, after which the current ruleset can no longer
        // be compared with it. With unsaved changes the preset does not count as shown.
        const bool wasShown = !presets.HasDirtyRuleset() && presets.GetCurrentRuleset() == preset;
        GameRulePreset::DeleteRuleset(preset, [self, wasShown](bool deleted) {
            if (!deleted) Log::Error("ERROR");
            if (!self) return;
            if (deleted && wasShown) self->rulesScreen->UpdateRulesetText(nullptr);
            const int page = self->currentPage;
            self->RebuildList();
            // Stays on the same page where possible. If the only row of page 2 goes and 2 pages
            // are left, min(2, 1) gives page 1; for an empty list, max turns -1 into 0.
            self->currentPage = std::max(0, std::min(page, self->NumPages() - 1));
            self->UpdatePresetList(self->currentPage * self->EntriesPerPage());
            self->RefreshPageDisplay();
            self->subdialogController->TransitionRightTo(self->fileSubdialog, self->GetTransitionSound());
        });
    };
    ShowPrompt(PromptMode::AreYouSureDelete, confirm, {});
}

// Prompts

void TabletPresetSelectOverlay::ShowPrompt(PromptMode prompt, std::function<void()> onConfirm,
                                           std::function<void()> onCancel) {
    // Only one prompt can wait at a time: a new one replaces the mode and both callbacks.
    promptMode = prompt;
    onPromptConfirm = std::move(onConfirm);
    onPromptCancel = std::move(onCancel);
    subdialogController->TransitionLeftTo(confirmSubdialog, GetTransitionSound());
    const PromptLook look = LookOf(prompt);
    promptMessageLabel->SetTerm(look.message);
    promptConfirmLabel->SetTerm(look.confirm);
    // The prompts share one button, so its sound, type and state are set anew each time.
    promptConfirmButton->clickSound = look.sound;
    promptConfirmButton->SetButtonType(TabletButton::ButtonType::Dangerous);
    promptConfirmButton->SetDisabled(false);
}

void TabletPresetSelectOverlay::EndPrompt() {
    onPromptConfirm = {};
    onPromptCancel = {};
    promptMode = PromptMode::None;
}

void TabletPresetSelectOverlay::OnClickPromptConfirm() {
    // Copied because EndPrompt clears the members. That comes before the call, so a prompt opened
    // by the callback keeps its own callbacks.
    const auto confirm = onPromptConfirm;
    EndPrompt();
    if (confirm) confirm();
}

void TabletPresetSelectOverlay::OnClickPromptCancel() {
    const auto cancel = onPromptCancel;
    const PromptMode prompt = promptMode;
    EndPrompt();
    // These two prompts close the whole overlay when cancelled, and their cancel callback waits
    // for the fade. The others return to the list and call it at once.
    if (prompt == PromptMode::AreYouSureOpen || prompt == PromptMode::ResetAll) {
        return TransitionOut(Direction::Right, [self = Ref<TabletPresetSelectOverlay>(this), cancel] {
            if (cancel) cancel();
            // The cancel callback may already have closed the overlay.
            if (self && self->isOpen) self->Close();
        });
    }
    subdialogController->TransitionRightTo(fileSubdialog, GetTransitionSound());
    if (cancel) cancel();
}

// Back acts as the cancel key of the current subdialog, and on the list it leaves the overlay. On
// any other, such as the empty one, it does nothing.
void TabletPresetSelectOverlay::OnPressBack(Ref<PickCursor> /*cursor*/) {
    const auto current = subdialogController->currentSubdialog;
    if (current == confirmSubdialog) return OnClickPromptCancel();
    if (current == nameEntrySubdialog) return OnClickNameEntryCancel();
    if (current == selectElementsSubdialog) return OnClickSelectElementCancel();
    if (current == fileSubdialog) {
        TransitionOut(Direction::Right, [self = Ref<TabletPresetSelectOverlay>(this)] {
            if (self) self->Close();
        });
    }
}

}  // namespace tarnwick
