#pragma once

#include <string>

#include "game/core/game_event.h"
#include "game/core/level_types.h"
#include "game/tablet/tablet_screen.h"

namespace tarnwick {

class Image;
class InputField;
class TabletButton;
class TabletDisableGroup;
class TabletPlayButtonController;
class TabletSimpleAnimator;
class TabletTextLabel;
class TabletToggleButtonGroup;

/// The level's own screen in a level: the players name what they built, choose whether it is a challenge or a
/// versus level, and keep it as a local save. A meter shows how full the level is against what may be shared, and
/// follows the pieces as they come and go. After a save the host can play the saved level again in another mode.
class TabletSaveAndShareScreen : public TabletScreen, public IGameEventListener {
public:
    Ref<InputField> nameEntryField;
    Ref<Image> nameEntryFieldBackground;
    Ref<TabletSimpleAnimator> nameEntryFieldAnimator;
    Ref<TabletDisableGroup> nameEntryFieldDisableGroup;

    Ref<TabletTextLabel> levelFullnessText;
    Ref<TabletTextLabel> levelFullnessWarningText;
    /// Fills from the left as the level fills.
    Ref<Image> levelFullnessBar;

    Ref<TabletButton> saveModifiersButton;
    /// The cross over the button while the modifiers are left out.
    Ref<GameObject> saveModifiersXImage;
    /// The first button is a challenge level, the second a versus level.
    Ref<TabletToggleButtonGroup> levelTypeToggleGroup;
    Ref<TabletDisableGroup> levelTypeDisableGroup;

    Ref<GameObject> nameInputContainer;
    Ref<GameObject> localSaveButtonContainer;
    /// Greyed until a level type is chosen, and `saveNeedsText` says so meanwhile.
    Ref<TabletButton> localSaveButton;
    Ref<GameObject> saveNeedsText;
    Ref<GameObject> formSectionContainer;
    Ref<GameObject> restrictUGCOfflineMessage;
    Ref<GameObject> localScoreSaveWarning;
    /// Shown only as the local store nears its cap.
    Ref<GameObject> localSaveStorageLine;
    Ref<TabletTextLabel> localSaveStorageCalculating;
    Ref<TabletTextLabel> localSaveStorageValue;
    Ref<TabletPlayButtonController> playButtons;

    /// A piece was placed or destroyed since the book last reset the form.
    bool levelDirty = false;
    bool saveModifiers = true;
    /// The name of the last level saved from here; empty until then.
    std::string lastUploadedSnapshotName;
    int lastLevelFullnessScore = 0;
    /// The level type chosen, -1 for none.
    int levelTypeValue = -1;
    bool hideOfflineUgcFeatures = false;

    LevelTypes GetSelectedLevelType() const;
    void ResetButton(bool eraseName, bool resetToggles);
    void RecalculateLevelFullness();
    void UpdatePublishButtons();
    void UpdateSaveModifiersButton();
    void SetNameInputFieldInteractable(bool onOff);

    void OnClickNameEntryField(Ref<PickCursor> cursor);
    void OnSnapshotNameChanged() { ResetButton(false, false); }
    void OnClickSaveModifiersButton(Ref<PickCursor> cursor);
    void OnClickLevelTypeToggle();
    void OnClickSaveLocally(Ref<PickCursor> cursor);
    void ReloadLevelInNewMode();

    void HandleEvent(GameEvent& e) override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void ShowFullness();
    void UpdateStorageLine();
    void OnLocalSaveDone(bool success, const std::string& path);
    /// The fullness score changed by this much; free play announces the thresholds it crosses.
    void AddToFullness(int change);
    bool OmitModifiers() const;
};

}  // namespace tarnwick
