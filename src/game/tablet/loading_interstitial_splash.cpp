/*
 * Runs the loading screen as one persistent object that switches its canvas on when fading in or
 * showing and off when hiding. A fade-in adds the level's details if they were asked for
 * beforehand. Late in each frame a check gives up on a load that has stayed shown too long, and
 * sends the player back to the main menu with a message.
 */
#include "game/tablet/loading_interstitial_splash.h"

#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/game_state.h"
#include "game/core/played_snapshot_info.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_common_confirm_window.h"
#include "game/frame/ui_component.h"
#include "game/net/ugc_name_tag.h"
#include "game/rules/room_rules.h"
#include "game/tablet/tablet_quit_screen.h"

namespace tarnwick {
namespace {

std::string LoadingModeName(GameMode mode) {
    switch (mode) {
        case GameMode::FREEPLAY: return Translate("InLobby/FreePlayButtonText");
        case GameMode::CREATIVE: return Translate("InLobby/CreativeText");
        case GameMode::PARTY: return Translate("InLobby/PartyText");
        case GameMode::CHALLENGE: return Translate("InLobby/ChallengeModeButtonText");
        default: return "";
    }
}

}  // namespace

void LoadingInterstitialSplash::Awake() {
    // A second copy, for instance from a scene loaded again, destroys itself before the base class
    // wakes, so the first stays the instance.
    if (instance) return Destroy(SceneObject());
    instance = this;
    SceneObject().MakePersistent();
    CanvasSplash::Awake();
}

void LoadingInterstitialSplash::ShowCanvas(bool show) { GetComponent<Canvas>()->SetEnabled(show); }

void LoadingInterstitialSplash::FadeIn() {
    ShowCanvas(true);
    CanvasSplash::FadeIn();
    // The request is used up here, so a later fade-in shows no level unless it asks again.
    ShowLevelInfo(std::exchange(showLevelInfoNextLoad, false));
}

void LoadingInterstitialSplash::Show() {
    CanvasSplash::Show();
    ShowCanvas(true);
}

void LoadingInterstitialSplash::Hide() {
    CanvasSplash::Hide();
    ShowCanvas(false);
    // The next load names its own level, or none; the author's tag is hidden whenever it has nobody to name.
    if (levelName) levelName->text.clear();
}

// Without a level all four fields are hidden. A level without a snapshot name shows its localized
// name and the mode; a named one can add its code and its author, each only if present.
void LoadingInterstitialSplash::ShowLevelInfo(bool show) {
    const auto level = show ? GameState::Instance().currentSnapshotInfo : nullptr;
    const bool shared = level && !level->snapshotName.empty();
    const bool hasAuthor = shared && !level->authorID.empty();
    levelName->SceneObject().SetActive(level != nullptr);
    currentGameMode->SceneObject().SetActive(level != nullptr);
    levelCode->SceneObject().SetActive(shared && !level->snapshotCode.empty());
    authorNameTag->SceneObject().SetActive(hasAuthor);
    if (!level) return;

    levelName->text = shared ? level->snapshotName : GameState::GetLevelLocalizedName(level->nextLevel);
    levelCode->text = level->snapshotCode;
    currentGameMode->text = Translate("InLobby/Mode") + ": " + LoadingModeName(RoomRules::Instance().gameMode);
    if (hasAuthor) {
        authorNameTag->InitializeAsync(level->authorDisplayName, level->authorPlatformID, level->authorID,
                                       level->authorPlatform);
    }
}

void LoadingInterstitialSplash::LateUpdate() {
    constexpr float kGiveUpSeconds = 15;
    // stateTime must pass 15, so exactly 15 still waits.
    if (!IsShown() || stateTime <= kGiveUpSeconds) return;
    // The way back takes a moment, in which this must not happen again.
    SkipOff();
    TabletQuitScreen::ReturnToMainMenu();
    GameEntry::ui->OpenWindow(UIWindowId::UICommonConfirmWindow,
                              UICommonConfirmData{"提示", "无法加入房间，该房间已满员或已经解散。", [] {}});
    Log::Error("加入房间失败！");
}

}  // namespace tarnwick
