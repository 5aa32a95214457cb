/*
 * Runs the tablet page where the level being built is named, given a type and saved on this
 * machine. Piece events keep a running fullness score between full counts by the saver, and mark
 * the level dirty; opening the book on a dirty level counts again and clears the form. Choosing a
 * type unlocks the save button, a click passes through a chain of checks to the saver, and the
 * saver's callback finishes the work and may unlock the play buttons. The name stored by that
 * callback is later handed on when the saved level is reloaded for play. Once a frame the page
 * also follows the platform's content restrictions and the count of local saves.
 */
#include "game/tablet/tablet_save_and_share_screen.h"

#include <cmath>
#include <filesystem>
#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/blocks/placeable.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/game_state.h"
#include "game/core/game_xml.h"
#include "game/core/match_in_play.h"
#include "game/core/save_folders.h"
#include "game/cursors/pickable_button.h"
#include "game/frame/game_tuning.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/net/user_message_manager.h"
#include "game/platform/platform_feature_restrictions.h"
#include "game/rules/room_rules.h"
#include "game/snapshots/quick_saver.h"
#include "game/tablet/snapshot_reload.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_color_scheme.h"
#include "game/tablet/tablet_play_button_controller.h"
#include "game/tablet/tablet_simple_animator.h"
#include "game/tablet/tablet_text_label.h"
#include "game/tablet/tablet_toggle_button_group.h"

namespace tarnwick {
namespace {

constexpr float kSaveNoticeSeconds = 2;
constexpr float kNameFieldFadeSeconds = 0.25f;

// Errors go out with high priority, everything else with low. Without a message manager the notice
// is dropped silently, so callers needn't check for one.
void SaveNotice(const std::string& text, bool error) {
    if (const auto notices = UserMessageManager::Instance()) {
        notices->UserMessage(text, kSaveNoticeSeconds,
                             error ? UserMessageManager::UserMsgPriority::Hi : UserMessageManager::UserMsgPriority::Lo,
                             true);
    }
}

int SaveFullnessLimit() { return GameTuning::Instance().levelFullnessScoreLimit; }

// Null outside a match, and possibly within one, so each caller checks the result before using it.
Ref<QuickSaver> SaveScreenSaver() {
    const Ref<MatchInPlay> match = MatchInPlay::Current();
    return match ? match->Saver() : nullptr;
}

// Parts that the page was built without are skipped, which lets callers switch them without a
// check of their own.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const Ref<TabletTextLabel>& label, bool shown) {
    if (label) label->SceneObject().SetActive(shown);
}

}  // namespace

// Pick-ups are read out of network messages, hence NetworkMessageReceivedEvent in the list. An
// event type that HandleEvent is to deal with must be listed here too, or it won't arrive.
void TabletSaveAndShareScreen::Awake() {
    GameEventManager::ChangeListener<NoteBookDisplayEvent, PiecePlacedEvent, DestroyPieceEvent,
                                     NetworkMessageReceivedEvent>(*this, true);
    SetShown(levelFullnessWarningText, false);
    // Stands in until the first count; it stays if RecalculateLevelFullness finds no lobby manager
    // or no saver.
    if (levelFullnessText) levelFullnessText->SetText(fmt::format("0/{}", SaveFullnessLimit()));
}

// Without this the event manager would go on calling a screen that no longer exists.
void TabletSaveAndShareScreen::OnDestroy() { GameEventManager::RemoveListenerFromAll(this); }

void TabletSaveAndShareScreen::Start() {
    RecalculateLevelFullness();
    ResetButton(true, true);
}

// Turns the toggle group's index into a level type. Any index other than 0 or 1 gives Any,
// including the -1 of an unmade choice, which OnClickSaveLocally refuses before it gets here.
LevelTypes TabletSaveAndShareScreen::GetSelectedLevelType() const {
    switch (levelTypeValue) {
        case 0: return LevelTypes::Challenge;
        case 1: return LevelTypes::Versus;
        default: return LevelTypes::Any;
    }
}

// Fullness

void TabletSaveAndShareScreen::RecalculateLevelFullness() {
    if (!LobbyManager::Instance()) return;
    const auto saver = SaveScreenSaver();
    if (!saver) return;
    // Replaces the running score with a full count, so whatever AddToFullness has added or taken
    // off since the last one no longer matters.
    lastLevelFullnessScore = saver->CalculateLevelFullness();
    ShowFullness();
}

void TabletSaveAndShareScreen::ShowFullness() {
    const int limit = SaveFullnessLimit();
    // Exactly at the limit isn't over yet: with a limit of 100, a score of 100 fills the bar in
    // its usual colour, and 101 brings the warning.
    const bool over = lastLevelFullnessScore > limit;
    if (levelFullnessText) levelFullnessText->SetText(fmt::format("{}/{}", lastLevelFullnessScore, limit));
    if (levelFullnessBar) {
        // The fill is held between 0 and 1, so a score of 150 against 100 still shows a full bar.
        // A limit of 0 or less would make the division meaningless and shows as full.
        levelFullnessBar->fillAmount = limit > 0 ? std::clamp(lastLevelFullnessScore / float(limit), 0.f, 1.f) : 1.f;
        if (colorScheme)
            levelFullnessBar->color = over ? colorScheme->buttonBgColorDangerous : colorScheme->buttonBgColor;
    }
    SetShown(levelFullnessWarningText, over);
}

// Shifts the score by one piece's cost, negative when the piece leaves, without asking the saver
// for a full count. Only a rise in free play can go on to a notice.
void TabletSaveAndShareScreen::AddToFullness(int change) {
    const int before = lastLevelFullnessScore;
    lastLevelFullnessScore += change;
    ShowFullness();
    if (change <= 0 || RoomRules::Instance().gameMode != GameMode::FREEPLAY) return;
    const float limit = static_cast<float>(SaveFullnessLimit());
    const float from = before / limit;
    const float to = lastLevelFullnessScore / limit;
    struct Threshold {
        // Share of the limit at which the notice is due; a null suffix picks the message for a
        // full level instead of the one with a percentage.
        float share;
        const char* suffix;
    };
    for (const Threshold threshold : {Threshold{0.5f, " 50%"}, {0.75f, " 75%"}, {0.95f, " 95%"}, {1.f, nullptr}}) {
        // Speaks up only when this very piece crosses the mark. With a limit of 100, going from 70
        // to 80 passes over 50%, which was already reached, and announces 75%; going on to 85
        // announces nothing. Falling below a mark and crossing it again announces it again.
        if (from >= threshold.share || to < threshold.share) continue;
        SaveNotice(threshold.suffix ? Translate("Snapshot/ShareLimitMessage") + threshold.suffix
                                    : Translate("Snapshot/ShareLimitMaxMessage"),
                   false);
        return;
    }
}

void TabletSaveAndShareScreen::HandleEvent(GameEvent& e) {
    if (const auto* book = dynamic_cast<NoteBookDisplayEvent*>(&e)) {
        // Opening the book on an unchanged level leaves the typed name and the chosen type as they
        // were.
        if (!book->opened || !levelDirty) return;
        RecalculateLevelFullness();
        ResetButton(true, true);
        levelDirty = false;
    } else if (const auto* placed = dynamic_cast<PiecePlacedEvent*>(&e)) {
        // Any change to the level makes the saved name and the form out of date; they are cleared
        // at the next opening, not at once.
        levelDirty = true;
        if (placed->placedBlock) AddToFullness(placed->placedBlock->placementCost);
    } else if (const auto* destroyed = dynamic_cast<DestroyPieceEvent*>(&e)) {
        levelDirty = true;
        // A piece in a cursor's hands was taken off the score when it was picked up.
        if (destroyed->piece && !destroyed->piece->pickedUp) AddToFullness(-destroyed->piece->placementCost);
    } else if (const auto* lifted = MessageOf<MsgPiecePickedUp>(e)) {
        // Id 0 is dropped before the search, so it can't match a piece that carries 0 itself.
        if (lifted->pieceId == 0) return;
        for (const auto& piece : Placeable::allPlaceables) {
            // The cost comes off at pick-up and goes back on with PiecePlacedEvent, so moving a
            // piece leaves the score where it was. An id that matches no piece changes nothing.
            if (piece && piece->id == lifted->pieceId) return AddToFullness(-piece->placementCost);
        }
    }
}

// The form

void TabletSaveAndShareScreen::ResetButton(bool eraseName, bool resetToggles) {
    // Puts the form back to its state before a save: no saved name, play buttons off, name field
    // open. The flags decide whether the typed name and the chosen type go as well.
    RecalculateLevelFullness();
    lastUploadedSnapshotName.clear();
    if (eraseName && nameEntryField) nameEntryField->SetValue("", false);
    if (resetToggles) {
        if (levelTypeToggleGroup) levelTypeToggleGroup->Deselect();
        // Must come before UpdatePublishButtons below, which reads it to grey the save button.
        levelTypeValue = -1;
    }
    SetShown(nameInputContainer, true);
    if (playButtons) playButtons->DisablePlayButtons();
    SetNameInputFieldInteractable(true);
    if (levelTypeDisableGroup) levelTypeDisableGroup->SetDisabled(false);
    UpdatePublishButtons();
    if (saveModifiersButton) {
        // The choice exists only in free play; in other modes OmitModifiers ignores it.
        saveModifiersButton->SceneObject().SetActive(RoomRules::Instance().gameMode == GameMode::FREEPLAY);
        UpdateSaveModifiersButton();
    }
}

void TabletSaveAndShareScreen::UpdatePublishButtons() {
    // Levels are only kept here: a code is had from the loaded level's screen, once the saved level is played.
    SetShown(formSectionContainer, !hideOfflineUgcFeatures);
    SetShown(restrictUGCOfflineMessage, hideOfflineUgcFeatures);
    SetShown(localScoreSaveWarning, !hideOfflineUgcFeatures);
    // The key stays in view, greyed, with a word of what it waits for: a player who sees no key looks for one.
    const bool typeChosen = levelTypeValue != -1;
    SetShown(localSaveButtonContainer, true);
    if (localSaveButton) localSaveButton->SetDisabled(!typeChosen);
    SetShown(saveNeedsText, !typeChosen);
}

void TabletSaveAndShareScreen::SetNameInputFieldInteractable(bool onOff) {
    // The group and the field's own flag are set together, because OnClickNameEntryField looks at
    // the flag alone.
    if (nameEntryFieldDisableGroup) nameEntryFieldDisableGroup->SetDisabled(!onOff);
    if (nameEntryField) nameEntryField->interactable = onOff;
}

void TabletSaveAndShareScreen::UpdateSaveModifiersButton() {
    SetShown(saveModifiersXImage, !saveModifiers);
    if (!saveModifiersButton || !saveModifiersButton->toolTip) return;
    if (const auto tip = saveModifiersButton->toolTip->GetComponentInChildren<Text>(Search::IncludeInactive)) {
        tip->text = Translate(saveModifiers ? "Snapshot/SaveModifiersTooltipOn" : "Snapshot/SaveModifiersTooltipOff");
    }
}

void TabletSaveAndShareScreen::OnClickSaveModifiersButton(Ref<PickCursor>) {
    saveModifiers = !saveModifiers;
    UpdateSaveModifiersButton();
}

void TabletSaveAndShareScreen::OnClickLevelTypeToggle() {
    // Without a toggle group the choice counts as unmade, which keeps the save button greyed.
    levelTypeValue = levelTypeToggleGroup ? levelTypeToggleGroup->selectedIndex : -1;
    UpdatePublishButtons();
}

void TabletSaveAndShareScreen::OnClickNameEntryField(Ref<PickCursor>) {
    if (!nameEntryField || !nameEntryField->interactable) return;
    // Kept so that the callback can fade the background back to the colour it had before editing.
    const Color before = nameEntryFieldBackground ? nameEntryFieldBackground->color : colors::kWhite;
    if (nameEntryFieldAnimator && nameEntryFieldBackground && colorScheme) {
        nameEntryFieldAnimator->FadeColor(before, colorScheme->buttonBgColorTransparentHighlight, kNameFieldFadeSeconds,
                                          Easings::Functions::CubicEaseOut);
    }
    if (nameEntryField->placeholder) nameEntryField->placeholder->text = Translate("Snapshot/Name");
    const Ref<TabletSaveAndShareScreen> self = this;
    // The callback runs once the text has been entered, by which time the screen or its field may
    // be gone, so both are checked first.
    Tablet::ActivateInputField(nameEntryField, [self, before](const std::string& text) {
        if (!self || !self->nameEntryField) return;
        // Compared before SetValue, since afterwards the two would always be equal and
        // OnSnapshotNameChanged would not be called.
        const bool changed = text != self->nameEntryField->Value();
        self->nameEntryField->SetValue(text, false);
        if (changed) self->OnSnapshotNameChanged();
        if (self->nameEntryFieldAnimator && self->nameEntryFieldBackground) {
            self->nameEntryFieldAnimator->FadeColor(self->nameEntryFieldBackground->color, before,
                                                    kNameFieldFadeSeconds, Easings::Functions::CubicEaseOut);
        }
    });
}

// Saving

bool TabletSaveAndShareScreen::OmitModifiers() const {
    // True only in free play with the toggle off. Saving and reloading both ask here, so the saved
    // file and the level that is played agree on the modifiers.
    return RoomRules::Instance().gameMode == GameMode::FREEPLAY && !saveModifiers;
}

// Checks the type, the goal, the saver and the number of saves, in that order, before anything is
// written. Each refusal logs its reason and resets the button masks on its way out.
void TabletSaveAndShareScreen::OnClickSaveLocally(Ref<PickCursor>) {
    if (levelTypeValue == -1) {
        Log::Error("Level type toggle not set");
        return PickableButton::ResetMasks();
    }
    const Ref<MatchInPlay> match = MatchInPlay::Current();
    if (!match || !match->CurrentLevelHasGoal()) {
        SaveNotice("Snapshot/NoGoalBlock", true);
        Log::Error("Can't save because there is no goal block!");
        return PickableButton::ResetMasks();
    }
    const auto saver = SaveScreenSaver();
    if (!saver) {
        SaveNotice("Snapshot/ErrorSavingFile", true);
        Log::Error("Error: where is QuickSaver?");
        return PickableButton::ResetMasks();
    }
    Log::Info("保存到本地");
    // Stays set while the saver works; OnLocalSaveDone resets it on success and on failure alike.
    // A new early return below this line has to reset it too.
    PickableButton::maskAll = true;
    std::string name = QuickSaver::SanitizePath(nameEntryField ? nameEntryField->Value() : "", "_");
    QuickSaver::RecountLocalSaves();
    const int cap = GameTuning::Instance().maxLocalSnapshots;
    // The cap itself is already too many: with a cap of 100, the save is allowed at 99 and refused
    // at 100.
    if (QuickSaver::numLocalSaves >= cap) {
        SaveNotice(FormatText(Translate("Snapshot/SaveShare/SnapshotLimitReached"), cap), true);
        Log::Error("Too many snapshots! (max: {} current: {})", cap, QuickSaver::numLocalSaves);
        return PickableButton::ResetMasks();
    }
    std::replace(name.begin(), name.end(), '*', '-');
    // Shows the player the name as it is handed to the saver, after the replacements, rather than
    // as it was typed.
    if (nameEntryField) nameEntryField->SetValue(name, false);
    const Ref<TabletSaveAndShareScreen> self = this;
    saver->DoLocalSave(name, GetSelectedLevelType(), OmitModifiers(), [self](bool success, const std::string& path) {
        if (self) self->OnLocalSaveDone(success, path);
    });
}

void TabletSaveAndShareScreen::OnLocalSaveDone(bool success, const std::string& path) {
    if (!success) {
        SaveNotice("Snapshot/ErrorSavingFile", true);
        Log::Error("Failed to make local save.");
        return PickableButton::ResetMasks();
    }
    // The name is read back from the path that the saver reports, not from the field, so field,
    // notice, thumbnail and later reload all use the name the file really has.
    const std::string name = SaveFolders::GetSnapshotNameWithoutSuffix(std::filesystem::path(path).stem().string());
    if (nameEntryField) nameEntryField->SetValue(name, false);
    SaveNotice(Translate("Snapshot/SavedSnapshot") + " " + name, false);
    PickableButton::ResetMasks();
    // Keeps the count in step for UpdateStorageLine without another recount.
    ++QuickSaver::numLocalSaves;
    if (const auto saver = SaveScreenSaver()) saver->SaveLocalThumbnail(name);
    // ReloadLevelInNewMode passes this on, so it is set before the play buttons are enabled.
    lastUploadedSnapshotName = name;
    if (playButtons && !GameState::Instance().usingHotSeat) playButtons->EnablePlayButtons();
}

void TabletSaveAndShareScreen::ReloadLevelInNewMode() {
    const auto saver = SaveScreenSaver();
    if (!saver) return;
    // Plays the level as it stands now, taken afresh from the saver rather than read from the
    // saved file; the stored name and type go along to say which save it is. Without a document
    // the routine gets an empty string.
    PlayedSnapshotInfo played;
    played.snapshotName = lastUploadedSnapshotName;
    played.snapshotType = GetSelectedLevelType();
    const auto document = saver->GetCurrentXmlSnapshot(OmitModifiers());
    StartRoutine(ReloadSnapshotInNewMode(document ? GameXml::GetXmlStringFromDoc(*document) : "", played));
}

// Once a frame

void TabletSaveAndShareScreen::Update() {
    TabletScreen::Update();
    const bool offline = PlatformFeatureRestrictions::MustHideAllUGC();
    // The restriction can change while the page exists, so it is asked for each frame, but the
    // sections are only switched when the answer differs.
    if (offline != hideOfflineUgcFeatures) {
        hideOfflineUgcFeatures = offline;
        UpdatePublishButtons();
    }
    UpdateStorageLine();
}

void TabletSaveAndShareScreen::UpdateStorageLine() {
    if (!localSaveStorageLine) return;
    // -1 means that the saves haven't been counted yet; the line then shows that the count is
    // under way.
    if (QuickSaver::numLocalSaves == -1) {
        localSaveStorageLine->SetActive(true);
        SetShown(localSaveStorageCalculating, true);
        SetShown(localSaveStorageValue, false);
        // Asks for the count only if nobody has yet; otherwise a new one would be requested every
        // frame until the answer came.
        if (!QuickSaver::numLocalSavesQueried) QuickSaver::RecountLocalSaves([] {});
        return;
    }
    const int cap = GameTuning::Instance().maxLocalSnapshots;
    const int count = QuickSaver::numLocalSaves;
    // The line stays hidden until space runs short. With a cap of 25, 22.5 rounds up to 23, so it
    // appears from the 24th save on.
    const bool nearlyFull = count > static_cast<int>(std::ceil(cap * 0.9));
    localSaveStorageLine->SetActive(nearlyFull);
    if (!nearlyFull) return;
    SetShown(localSaveStorageCalculating, false);
    SetShown(localSaveStorageValue, true);
    if (localSaveStorageValue) localSaveStorageValue->SetText(fmt::format("{}/{}", count, cap));
}

}  // namespace tarnwick
