/*
 * Shows the name, author and code of the level being played, and handles its favourite star, its
 * local copy and its sharing. Awake reads from GameState whether the level has a name and a code,
 * and Initialize, which does its work once, sets the labels and buttons from those flags. Later
 * steps depend on usingCode and localSaveName, which choose the key a favourite is kept under and
 * whether a copy or an upload is still possible. A share runs from OnClickShareButtonBase through
 * the upload to OnShared, which turns the code panel on and, on the host, writes code and author
 * back to GameState.
 */
#include "game/tablet/tablet_loaded_level_screen.h"

#include <filesystem>
#include <pugixml.hpp>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "game/core/game_state.h"
#include "game/core/game_xml.h"
#include "game/core/match_in_play.h"
#include "game/core/played_snapshot_info.h"
#include "game/core/save_folders.h"
#include "game/core/sdk_runtime_data.h"
#include "game/cursors/pickable_button.h"
#include "game/frame/game_tuning.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/ugc_name_tag.h"
#include "game/net/user_message_manager.h"
#include "game/rules/room_rules.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/snapshots/level_upload.h"
#include "game/snapshots/quick_saver.h"
#include "game/tablet/snapshot_reload.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_play_button_controller.h"
#include "game/tablet/tablet_subdialog_controller.h"
#include "game/tablet/tablet_text_label.h"

namespace tarnwick {
namespace {

constexpr float kLoadedNoticeSeconds = 2;

// Silent when there is no message manager. Errors go out at the higher priority.
void LoadedNotice(const std::string& text, bool error) {
    if (const auto notices = UserMessageManager::Instance()) {
        notices->UserMessage(text, kLoadedNoticeSeconds,
                             error ? UserMessageManager::UserMsgPriority::Hi : UserMessageManager::UserMsgPriority::Lo,
                             true);
    }
}

// Falls back to an empty info, so callers can read fields without a null test and take an empty
// name or code as "none". The reference follows GameState, so changes made in OnShared are seen by
// the next call.
const PlayedSnapshotInfo& Played() {
    static const PlayedSnapshotInfo none;
    const auto& info = GameState::Instance().currentSnapshotInfo;
    return info ? *info : none;
}

// Without a lobby manager this machine doesn't count as the host.
bool OnHost() { return LobbyManager::Instance() && LobbyManager::Instance()->isHost; }

/// The level as it stands, for its cover; empty where nothing is drawn.
Bytes CurrentCover() {
    // A missing match, a missing saver or an empty picture each give empty bytes, and the upload
    // then goes ahead without a cover.
    const Ref<MatchInPlay> match = MatchInPlay::Current();
    const auto saver = match ? match->Saver() : nullptr;
    if (!saver) return {};
    const Bitmap picture = saver->GetCurrentSceneThumbnailTexture();
    if (picture.Empty()) return {};
    const auto png = picture.EncodePng();
    return Bytes(png.begin(), png.end());
}

}  // namespace

// Both flags are taken here, before Start, and stay false when there is no lobby manager.
void TabletLoadedLevelScreen::Awake() {
    instance = this;
    if (!LobbyManager::Instance()) return;
    currentlyInSnapshot = !Played().snapshotName.empty();
    usingCode = !Played().snapshotCode.empty();
}

void TabletLoadedLevelScreen::Start() {
    // A share click may have initialized the screen already.
    if (!initialized) Initialize();
}

void TabletLoadedLevelScreen::Initialize() {
    // Set before the lobby check, so a screen without a lobby manager isn't tried a second time.
    initialized = true;
    if (!LobbyManager::Instance()) return;
    const PlayedSnapshotInfo& played = Played();
    ShowAuthor();
    // The code panel's label is filled here, so that Copy copies the code from the first press.
    if (snapshotCodeText) snapshotCodeText->SetText(played.snapshotCode);
    ShowPostButtons();
    // Author, code and post buttons are settled above for every level. What follows needs a named
    // snapshot.
    if (!currentlyInSnapshot) return;
    if (levelNameText) levelNameText->SetText(played.snapshotName);

    const bool host = OnHost();
    if (playButtons) {
        // Only the host can start the level again, and only a level with a code offers it here.
        if (host && usingCode) {
            playButtons->EnablePlayButtons();
        } else {
            playButtons->DisablePlayButtons();
        }
    }
    // A favourite is kept under a code or a local save name. A client that has neither has nothing
    // to keep, so the button is off until SaveLocalCopy gives it a name.
    if (!host && !usingCode && localSaveName.empty() && toggleFavoriteButton) toggleFavoriteButton->SetDisabled(true);
    if (host && !usingCode) {
        // Loaded from a local save.
        if (saveLocalCopyButton) saveLocalCopyButton->SetDisabled(true);
        // From here on the name serves as the favourite's key and stops OnClickSaveLocally from
        // making a second copy.
        localSaveName = played.snapshotName;
    } else if (host && StatTracker::Instance().GetSaveFileDataForMainUser().IsLocalSnapshotWithCode(
                           played.snapshotName, played.snapshotCode)) {
        // The shared level already lies on this device under the same name and code, so another
        // copy isn't offered.
        if (saveLocalCopyButton) saveLocalCopyButton->SetDisabled(true);
        localSaveName = played.snapshotName;
    }
    // Has to follow the branches above, as it reads localSaveName.
    UpdateFavoriteButtonText();
    if (publishAreaController) {
        publishAreaController->ForceSubdialog(usingCode ? publishAreaCodeRect : publishAreaPublishButtonRect);
    }
}

// Runs in Initialize and again after a share, when the host's info has a new author. An empty
// author ID hides both the line and the name tag.
void TabletLoadedLevelScreen::ShowAuthor() {
    const PlayedSnapshotInfo& played = Played();
    if (authorLine) authorLine->SetActive(!played.authorID.empty());
    if (!authorNametag) return;
    authorNametag->SceneObject().SetActive(!played.authorID.empty());
    if (!played.authorID.empty()) {
        authorNametag->InitializeAsync(played.authorDisplayName, played.authorPlatformID, played.authorID,
                                       played.authorPlatform);
    }
}

// Changes this screen only. The code in GameState's info is written by OnShared.
void TabletLoadedLevelScreen::EnableCodeSection(const std::string& formattedCode) {
    usingCode = true;
    if (snapshotCodeText) snapshotCodeText->SetText(formattedCode);
    if (publishAreaController) publishAreaController->ForceSubdialog(publishAreaCodeRect);
    ShowPostButtons();
}

// Favourites

void TabletLoadedLevelScreen::UpdateFavoriteButtonText() {
    const SaveFileData& save = StatTracker::Instance().GetSaveFileDataForMainUser();
    const PlayedSnapshotInfo& played = Played();
    // A shared level is looked up by name and code, a local one by its save name and an empty
    // code. "Tower" with code "ABC" asks for ("Tower", "ABC"), and the local save "Tower" asks for
    // ("Tower", "").
    const bool favourite = usingCode ? save.IsFavorite(played.snapshotName, played.snapshotCode)
                                     : !localSaveName.empty() && save.IsFavorite(localSaveName, "");
    if (toggleFavoriteButtonText) {
        toggleFavoriteButtonText->SetTerm(favourite ? "Snapshot/RemoveFavorite" : "Snapshot/AddToFavorites");
    }
    if (favStar) favStar->sprite = Sprite(favourite ? "ui/sharing#star-filled" : "ui/sharing#star-empty");
}

void TabletLoadedLevelScreen::OnClickToggleFavorite(Ref<PickCursor>) {
    SaveFileData& save = StatTracker::Instance().GetSaveFileDataForMainUser();
    const PlayedSnapshotInfo& played = Played();
    std::string name = usingCode ? played.snapshotName : localSaveName;
    const std::string code = usingCode ? played.snapshotCode : "";
    // The same keys as in UpdateFavoriteButtonText, or the star would show another entry than the
    // one toggled here. Without code and local save nothing is changed.
    if (usingCode || !localSaveName.empty()) {
        if (save.IsFavorite(name, code)) {
            save.RemoveFavoriteSnapshotCode(name, code);
        } else {
            save.AddFavoriteSnapshotCode(std::move(name), code);
        }
    }
    UpdateFavoriteButtonText();
}

void TabletLoadedLevelScreen::OnClickCopyToClipboard(Ref<PickCursor>) {
    if (!usingCode || !snapshotCodeText) return;
    // Taken from the label, which Initialize or EnableCodeSection has filled.
    QuickSaver::CopyStringToClipboard(snapshotCodeText->GetText());
    LoadedNotice("Snapshot/ShareableCodeClipboard", false);
}

// A copy on this device

void TabletLoadedLevelScreen::OnClickSaveLocally(Ref<PickCursor>) {
    // A known local save means that the copy exists already. Without the text of the last loaded
    // level there is nothing to write.
    if (!localSaveName.empty() || !QuickSaver::lastLoadedXml || QuickSaver::lastLoadedXml->empty()) return;
    // No button takes a press during the save. Failures inside SaveLocalCopy return normally, so
    // the masks are reset after them too.
    PickableButton::maskAll = true;
    SaveLocalCopy();
    PickableButton::ResetMasks();
}

void TabletLoadedLevelScreen::SaveLocalCopy() {
    const auto failed = [this](const std::string& why) {
        Log::Error(why);
        LoadedNotice("Snapshot/ErrorSavingFile", true);
        Audio::PostEvent("UI_Snapshot_Error", SceneObject());
    };
    // Parsed before the disk is touched, so that text which isn't a level never becomes a file.
    const auto document = GameXml::GetXmlDocFromString(*QuickSaver::lastLoadedXml);
    if (!document) return failed("Could not load in XML: not a level");
    try {
        // Reports trouble with the folders by throwing, which is turned into the same notice as
        // the other failures.
        SaveFolders::CheckSaveFolders();
    } catch (const std::exception& error) {
        return failed(fmt::format("Could not save the file: {}", error.what()));
    }
    const PlayedSnapshotInfo& played = Played();
    const std::string tentative =
        fmt::format("{}/{}{}.snapshot", SaveFolders::LocalSavesFolder(), QuickSaver::SanitizePath(played.snapshotName),
                    QuickSaver::GetLocalSaveSuffixForLevelType(played.snapshotType));
    // Counted afresh just before the limit is tested. With a cap of 50, a count of 49 lets the
    // save through and 50 refuses it.
    QuickSaver::RecountLocalSaves();
    const int cap = GameTuning::Instance().maxLocalSnapshots;
    if (QuickSaver::numLocalSaves >= cap) {
        LoadedNotice(FormatText(Translate("Snapshot/SaveShare/SnapshotLimitReached"), cap), true);
        Log::Error("Too many snapshots! (max: {} current: {})", cap, QuickSaver::numLocalSaves);
        return;
    }
    // The path that comes back may differ from the tentative one when that name is taken, so the
    // code below uses only this one.
    const auto path = SaveFolders::EnsureUniqueFilename(tentative);
    if (!path) return failed("Could not save the file!");
    if (!QuickSaver::SaveBytesToFile(GameXml::GetCompressedBytesFromXmlDoc(*document), *path)) {
        return failed("Could not save the file: the write failed");
    }
    const std::filesystem::path saved(*path);
    // stem() drops the folder and the last extension, so "saves/Tower.snapshot" gives "Tower". A
    // suffix for the level type stays in the name.
    localSaveName = saved.stem().string();
    if (saveLocalCopyButton) saveLocalCopyButton->SetDisabled(true);
    // There is now a save name to keep a favourite under, which a client without a code lacked in
    // Initialize.
    if (toggleFavoriteButton) toggleFavoriteButton->SetDisabled(false);
    LoadedNotice(Translate("Snapshot/SavedFileAs") + " " + saved.filename().string(), false);
    // Keeps the count right without another look at the folder.
    ++QuickSaver::numLocalSaves;
}

// Sharing

void TabletLoadedLevelScreen::OnClickGetCurrentSnapshotCode(Ref<PickCursor>) {
    OnClickShareButtonBase([](const std::string& code) {
        // A challenge keeps its times under the level's code, which the level only takes when it starts again.
        if (RoomRules::Instance().gameMode != GameMode::CHALLENGE || !OnHost() || !instance) return;
        // A copy, because Played() gives only a const reference. The reload is handed the level
        // together with its new code.
        PlayedSnapshotInfo played = Played();
        played.snapshotCode = code;
        instance->StartRoutine(ReloadSnapshotInNewMode(QuickSaver::lastLoadedXml.value_or(""), played));
    });
}

void TabletLoadedLevelScreen::OnClickShareButtonBase(std::function<void(const std::string& code)> shared) {
    // Done first, so that a later Start finds the screen initialized and doesn't force the panel
    // back while an upload is running.
    if (!initialized) Initialize();
    if (!LevelUpload::CheckCanUpload()) return;
    // A level that has a code isn't uploaded again. These tests come before the spinner, which
    // only an upload's answer takes away.
    if (usingCode || !QuickSaver::lastLoadedXml || QuickSaver::lastLoadedXml->empty() || !upload) return;
    if (publishAreaController) publishAreaController->ForceSubdialog(publishAreaSpinnerRect);
    PickableButton::maskAll = true;
    const PlayedSnapshotInfo& played = Played();
    const Ref<TabletLoadedLevelScreen> self = this;
    // The cover is taken now, at the click. A level without a local save is sent with an empty
    // localFile.
    upload->UploadLevelText(
        {.name = played.snapshotName,
         .xml = *QuickSaver::lastLoadedXml,
         .type = played.snapshotType,
         .cover = CurrentCover(),
         .localFile = localSaveName.empty() ? "" : SaveFolders::GetSnapshotNameWithoutSuffix(localSaveName)},
        [self, shared = std::move(shared)](const std::optional<std::string>& code) {
            // The answer may arrive after the screen has gone, so self is tested before use.
            if (self) self->OnShared(code, shared);
        });
}

void TabletLoadedLevelScreen::OnShared(const std::optional<std::string>& code,
                                       const std::function<void(const std::string&)>& shared) {
    // The upload failed: the publish button comes back for another try, and `shared` isn't called.
    if (!code) {
        if (publishAreaController) publishAreaController->ForceSubdialog(publishAreaPublishButtonRect);
        return;
    }
    // Sets usingCode, which UpdateFavoriteButtonText below needs to look under the new code.
    EnableCodeSection(*code);
    // The level is now the one shared under this code, by the player who shared it.
    auto& info = GameState::Instance().currentSnapshotInfo;
    // Only the host changes the level's info. Elsewhere the code appears on this screen alone.
    if (OnHost() && info) {
        info->snapshotCode = *code;
        info->changed = false;
        const auto author = LobbyManager::Instance()->FirstLocalLobbyPlayer();
        // The ID prefers the local player's account and falls back to the SDK's user. The name
        // goes the other way: first the SDK's nickname, then the player's name, then empty.
        info->authorID = author && !author->accountId->empty() ? author->accountId.Get() : SDKRuntimeData::userId;
        info->authorDisplayName = !SDKRuntimeData::userNick.empty() ? SDKRuntimeData::userNick
                                  : author                          ? author->playerName.Get()
                                                                    : "";
        // Without a local player the platform fields keep what they held.
        if (author) {
            info->authorPlatform = author->platform;
            info->authorPlatformID = author->platformUniqueID;
        }
        ShowAuthor();
    }
    UpdateFavoriteButtonText();
    // Comes last, since the callback may restart the level and needs the info above complete.
    if (shared) shared(*code);
}

void TabletLoadedLevelScreen::ReloadLevelInNewMode() {
    const Ref<MatchInPlay> match = MatchInPlay::Current();
    // Without a running match and its saver there is nothing to restart.
    if (!match || !match->Saver()) return;
    StartRoutine(ReloadSnapshotInNewMode(QuickSaver::lastLoadedXml.value_or(""), Played()));
}

}  // namespace tarnwick
