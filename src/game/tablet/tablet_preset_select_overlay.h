#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/tablet/tablet_screen.h"
#include "game/tablet/tablet_subdialog_controller.h"

namespace tarnwick {

class GameRulePreset;
class Image;
class InputField;
class TabletButton;
class TabletCheckbox;
class TabletDisableGroup;
class TabletPresetEntry;
class TabletRulesScreen;
class TabletSimpleAnimator;
class TabletTextLabel;
class UiRect;

/// The dialog over the rules in which presets are opened, saved, overwritten and deleted, and a reset of every rule is
/// confirmed. Premade presets can be opened but never changed. The rules screen opens it only for whoever decides the
/// rules.
class TabletPresetSelectOverlay : public Component {
public:
    enum class Mode { Open, Save, PromptOnly };
    enum class PromptMode { None, AreYouSureOpen, AreYouSureOverwrite, AreYouSureDelete, ResetAll };
    using Direction = TabletSubdialogController::TransitionDirection;

    Ref<TabletRulesScreen> rulesScreen;
    Ref<TabletTextLabel> titleText;
    Ref<TabletSubdialogController> subdialogController;
    Ref<UiRect> fileSubdialog;
    Ref<UiRect> confirmSubdialog;
    Ref<UiRect> emptySubdialog;
    Ref<UiRect> nameEntrySubdialog;
    Ref<UiRect> selectElementsSubdialog;

    Ref<TabletButton> prevPageButton;
    Ref<TabletButton> nextPageButton;
    Ref<TabletTextLabel> pageLabel;
    /// The rows of one page; there are as many rows as a page holds.
    std::vector<Ref<TabletPresetEntry>> presetEntries;

    Ref<TabletTextLabel> promptMessageLabel;
    Ref<TabletTextLabel> promptConfirmLabel;
    Ref<TabletButton> promptConfirmButton;

    Ref<InputField> rulesetNameInput;
    Ref<InputField> rulesetDescriptionInput;
    Ref<Image> rulesetNameBackground;
    Ref<Image> rulesetDescriptionBackground;
    Ref<TabletSimpleAnimator> rulesetNameInputAnimator;
    Ref<TabletSimpleAnimator> rulesetDescInputAnimator;
    /// In characters. A longer name is refused with a notice, not cut.
    int nameCharacterLimit = 32;
    /// Of the field that is being edited.
    Color highlightColor = Color::Hex(0xffe7a8);

    Ref<TabletTextLabel> selectElementsRulesetName;
    Ref<TabletTextLabel> selectElementsRulesetDescription;
    Ref<TabletCheckbox> selectElementsRulesCheckbox;
    Ref<TabletCheckbox> selectElementsBlocksCheckbox;
    Ref<TabletCheckbox> selectElementsPointsCheckbox;
    Ref<TabletCheckbox> selectElementsModifiersCheckbox;
    Ref<TabletDisableGroup> selectElementsConfirmDisableGroup;
    /// Descriptions up to this many characters show at the larger size.
    float descriptionSize = 25;
    float longDescriptionSize = 20;

    Ref<Image> backgroundImage;
    /// Its alpha is the background's when it has faded in.
    Color overlayBackgroundColor = Color::Hex(0x33263f).WithAlpha(0.5f);
    /// Alpha over the fade's time, both from 0 to 1.
    Curve fadeCurve = {{0, 0}, {1, 1}};

    bool IsOpen() const { return isOpen; }
    Mode CurrentMode() const { return mode; }
    PromptMode CurrentPrompt() const { return promptMode; }
    int CurrentPage() const { return currentPage; }
    int EntriesPerPage() const { return static_cast<int>(presetEntries.size()); }
    int NumPages() const;
    TabletScreen::TransitionSound GetTransitionSound() const;

    // For the rules screen

    void Initialize(Mode newMode, std::function<void()> onBackgroundAppear);
    void SwitchToFileDialog();
    void ShowPrompt(PromptMode prompt, std::function<void()> onConfirm, std::function<void()> onCancel);
    void Close();
    void TransitionOut(Direction direction, std::function<void()> onFinish);
    void OnPressBack(Ref<PickCursor> cursor);
    // These say whether they turned a page.
    bool OnRotateLeft(Ref<PickCursor> cursor);
    bool OnRotateRight(Ref<PickCursor> cursor);

    // For its buttons

    void OnClickNextPage();
    void OnClickPreviousPage();
    void OnClickPromptConfirm();
    void OnClickPromptCancel();
    void OnClickNameEntryConfirm();
    void OnClickNameEntryCancel();
    void OnClickNameEntryNameField();
    void OnClickNameEntryDescriptionField();
    void OnClickSelectElementConfirm();
    void OnClickSelectElementCancel();
    void OnSelectElementCheckboxValueChange();
    /// The index is that of the preset in the game-wide list, or -1 for a new one.
    void OnSelectPreset(int index);
    void OnClickDeletePreset(int index);

private:
    void Awake() override;
    void Update() override;

    void FadeBackground(bool in, std::function<void()> onFinish);
    void RebuildList();
    void UpdatePresetList(int start);
    void RefreshPageDisplay();
    void ShowList(Direction direction);
    void SaveAndLeave(const std::string& name, const std::string& description);
    void OnSaved(std::shared_ptr<GameRulePreset> preset);
    void EditField(Ref<InputField> field, Ref<Image> background, Ref<TabletSimpleAnimator> animator,
                   const char* promptTerm);
    void EndPrompt();

    bool isOpen = false;
    Mode mode = Mode::Open;
    PromptMode promptMode = PromptMode::None;
    int currentPage = 0;
    std::vector<std::shared_ptr<GameRulePreset>> listedPresets;
    /// The saved preset that the name entry replaces; -1 for a new one.
    int overwritingPreset = -1;
    int selectElementsPreset = -1;
    std::function<void()> onPromptCancel;
    std::function<void()> onPromptConfirm;

    bool fadingBackground = false;
    bool fadingIn = false;
    /// Unscaled seconds.
    float fadeTimer = 0;
    std::function<void()> onFadeFinish;
};

}  // namespace tarnwick
