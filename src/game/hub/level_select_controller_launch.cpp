/*
 * Takes the session out of the tree house, either to a level or to the main menu. LaunchLevel
 * records what the level needs, sends the mode and the level to the machines by call, and starts
 * FadeToLevel, which waits for the splash, clears the tree house and changes the scene. There are
 * two ways to the main menu: TransitionToMainMenu waits a second first, BackToMainMenu fades at
 * once. Both go by transitioningToMainMenu, so that only one departure runs.
 */
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "game/blocks/placeable.h"
#include "game/character/character.h"
#include "game/core/enum_names.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_state.h"
#include "game/cursors/cursor.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/lobby_cursor.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/level_portal.h"
#include "game/hub/level_select_controller.h"
#include "game/input/controller.h"
#include "game/input/touch_controller.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/scene_manager_wrapper.h"
#include "game/net/session_supervisor.h"
#include "game/rules/game_rule_preset.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_tracker.h"
#include "game/snapshots/quick_saver.h"
#include "game/tablet/loading_interstitial_splash.h"

namespace tarnwick {
namespace {

// Puts a dash before digits 8, 12, 16 and 20, counted from 0, which makes groups of 8, 4, 4, 4 and
// 12 digits: 36 characters in all.
std::string NewMatchGuid() {
    constexpr const char* kHex = "0123456789abcdef";
    std::string guid;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
        guid += kHex[Random::Range(0, 16)];
    }
    return guid;
}

Ref<LoadingInterstitialSplash> Splash() { return LoadingInterstitialSplash::Instance(); }

}  // namespace

// With no record of unlocked levels this is an even toss between FARM and ROOFTOPS; with a record
// that leaves nothing open it is FARM.
LevelName LevelSelectController::DrawRandomLevel() {
    const auto* unlocked =
        StatTracker::Instance().GetSaveFileDataForMainUser().GetStat<StatBoolArray>("LevelsUnlocked");
    if (!unlocked) return Random::Value() < 0.5f ? LevelName::FARM : LevelName::ROOFTOPS;
    // Only the levels that qualify are drawn from, so that the draw ends.
    std::vector<LevelName> open;
    // Both the record's size and 100 bound the loop: 40 entries give levels 0 to 39, 120 give 0 to
    // 99.
    for (int level = 0; level < static_cast<int>(unlocked->values.size()) && level < 100; ++level) {
        if (level != static_cast<int>(LevelName::BLANKLEVEL) && unlocked->At(level)) {
            open.push_back(static_cast<LevelName>(level));
        }
    }
    return open.empty() ? LevelName::FARM : Random::Pick(open);
}

void LevelSelectController::LaunchLevel(Ref<LevelPortal> portal) {
    if (!portal) return;
    Audio::PostEvent("UI_Lobby_Level_Selected", SceneObject());
    Audio::PostEvent("SFX_Lobby_Start", SceneObject());

    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    // Players without an animal are gathered first and removed in a second loop, so that a removal
    // can't disturb the walk over the lobby's slots.
    std::vector<Ref<LobbyPlayer>> unpicked;
    for (const auto& player : lobby->LobbySlots()) {
        if (!player) continue;
        if (player->characterInstance) player->characterInstance->Disable(false);
        if (player->cursorInstance) player->cursorInstance->Disable(false, false);
        if (player->pickedAnimal == Animals::NONE) unpicked.push_back(player);
    }
    for (const auto& player : unpicked) {
        // Tested again because an earlier round, with its removal and Update, may have emptied
        // this reference.
        if (!player) continue;
        lobby->RemoveLobbyPlayer(*player);
        SessionSupervisor::Instance().Update();
    }

    Log::Info("Generating new MatchGUID: {}", NewMatchGuid());

    const Ref<CustomLevelPortal> custom = portal.As<CustomLevelPortal>();
    // The portal's own XML comes first, then that of its snapshot. With neither, the static value
    // is reset, or the level of an earlier launch would still be there.
    if (!portal->snapshotXml.empty()) {
        QuickSaver::levelPortalXml = portal->snapshotXml;
    } else if (custom && custom->snapshotInfo && !custom->snapshotInfo->xml.empty()) {
        QuickSaver::levelPortalXml = custom->snapshotInfo->xml;
    } else {
        QuickSaver::levelPortalXml.reset();
    }

    customDoors.Remember();
    MemorizeLastLobbyPreset();

    GameState& state = GameState::Instance();
    // The controller gives up its input before the fade starts, so that a late button press can't
    // act on a tree house that is being left.
    for (const auto& controller : state.controllers) {
        if (controller) controller->RemoveReceiver(this);
    }
    if (state.touchController) state.touchController->RemoveReceiver(this);
    Controller::RemoveGlobalReceiver(this);

    rpcSetGameMode(RoomRules::Instance().gameMode);

    PlayedSnapshotInfo next;
    next.nextLevel = portal->destination;
    next.snapshotType = LevelTypes::Any;
    if (custom && custom->snapshotInfo) {
        const SnapshotInfo& info = *custom->snapshotInfo;
        next.snapshotName = info.snapshotName;
        next.snapshotCode = info.code;
        next.snapshotType = info.levelType;
        if (info.authorInfo) {
            next.authorID = info.authorInfo->accountId;
            next.authorDisplayName = info.authorInfo->displayName;
            next.authorPlatform = info.authorInfo->platform;
            next.authorPlatformID = info.authorInfo->platformID;
        }
    }

    Placeable::SetInitialSequenceID(0);
    Placeable::allPlaceables.clear();

    // The draw is made once, before the call goes out, so that the receivers get the same level
    // and the scene and music match it.
    if (next.nextLevel == LevelName::RANDOM) next.nextLevel = DrawRandomLevel();
    const std::string scene = GameState::GetLevelSceneName(next.nextLevel);
    rpcSetNextLevel(next);
    rpcPlayMusic(GameState::GetLevelMusString(next.nextLevel));
    Log::Info("Loading the level {}", scene);
    StartRoutine(FadeToLevel(scene, false, {}));
    levelChosen = true;
}

void LevelSelectController::OnSetGameMode(GameMode mode) {
    Log::Info("Receiving signal to set game mode to {}", EnumName(mode));
    RoomRules::Instance().gameMode = mode;
}

void LevelSelectController::OnSetNextLevel(PlayedSnapshotInfo info) {
    GameState& state = GameState::Instance();
    // An unlock waits only in the level whose portal showed it.
    unlocks.NoteChosen(info.nextLevel);
    // Relies on NoteChosen having run just above. If the chosen level is not the one with the
    // unlock, the waiting unlocks are dropped.
    if (!unlocks.Chosen()) state.nextUnlocks.Clear();
    state.selectedLevel = info.nextLevel;
    state.currentSnapshotInfo = std::make_shared<PlayedSnapshotInfo>(info);
    if (const auto splash = Splash()) {
        splash->showLevelInfoNextLoad = true;
        // Starts the splash that FadeToLevel waits to see fully shown.
        splash->FadeIn();
    }
}

// Keeps the rules in one of two forms: the index of a stored preset, or, when the index is -1, a
// copy of the live settings. The old copy goes first, so afterwards a copy exists only alongside
// -1.
void LevelSelectController::MemorizeLastLobbyPreset() {
    ClearLastLobbyRulesetCopy();
    RulePresets& presets = RulePresets::Instance();
    if (const auto current = presets.GetCurrentRuleset()) lastLobbyRulesetIdx = presets.GetRulesetIndex(*current);
    if (lastLobbyRulesetIdx == -1) {
        lastLobbyRulesetCopy = std::make_shared<GameRulePreset>();
        lastLobbyRulesetCopy->LoadRulesFromSettings();
    }
}

void LevelSelectController::ClearLastLobbyRulesetCopy() { lastLobbyRulesetCopy.reset(); }

void LevelSelectController::CleanupForLoad() {
    for (const auto& art : treehouseGeneralArt) {
        if (art) Destroy(art);
    }
    ruleBook.Destroy();
}

// Static, and with its strings taken by value, because it outlives its caller and may run on
// another object than the controller. That is why it reaches the tree house through lastInstance
// and tests it first.
Routine LevelSelectController::FadeToLevel(std::string level, bool local, std::string abortReason) {
    while (Splash() && !Splash()->IsShown()) co_await NextFrame();
    Log::Info("Loading next level: {}", level);
    if (lastInstance) lastInstance->CleanupForLoad();
    co_await RealSeconds(0.2f);

    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    // The main menu is not loaded here: the supervisor ends the session, and the level branches
    // below are not reached.
    if (level == GameState::kMainMenuScene) {
        GameState::Instance().lastLevelPlayed.clear();
        SessionSupervisor::Instance().AbortGameInProgress(abortReason.empty() ? SessionSupervisor::Reason()
                                                                              : SessionSupervisor::Reason(abortReason));
        co_return;
    }
    GameState::Instance().lastLevelPlayed = level;
    if (local) {
        SceneManagerWrapper::LoadScene(level);
        if (lobby) {
            for (const auto& player : lobby->LobbySlots()) {
                if (player) player->SetPlayerStatus(LobbyPlayer::Status::INACTIVE);
            }
        }
    } else if (lobby && NetComponent::IsServer()) {
        // Only the server gets here; a client whose load isn't local does nothing more in this
        // routine.
        Log::Info("Server switching scenes");
        for (const auto& player : lobby->LobbySlots()) {
            if (!player) continue;
            player->SetCharacterInstance(nullptr);
            if (const auto cursor = player->cursorInstance.As<LobbyCursor>()) cursor->inGame = true;
        }
        lobby->ServerChangeScene(level);
    }
}

// The request is cleared even when the call is refused. The transitioning flag is not set here but
// in the routine.
void LevelSelectController::TransitionToMainMenu(const std::string& abortReason) {
    requestTransitionToMainMenu = false;
    if (transitioningToMainMenu || !SceneObject().ActiveInHierarchy()) {
        return Log::Warning("TransitionToMainMenu: Already transitioning...");
    }
    SessionSupervisor::Instance().SetAbortReason(abortReason.empty() ? SessionSupervisor::Reason()
                                                                     : SessionSupervisor::Reason(abortReason));
    StartRoutine(BackToMainMenuInASecond());
}

Routine LevelSelectController::BackToMainMenuInASecond() {
    // Tested again because the flag is set only below: if two routines were started before either
    // ran, the second stops here.
    if (transitioningToMainMenu) {
        Log::Warning("Already transitioning to main menu...");
        co_return;
    }
    Log::Warning("BackToMainMenuInASecond");
    transitioningToMainMenu = true;
    co_await RealSeconds(1);
    if (const auto splash = Splash()) {
        splash->FadeIn();
        while (!splash->IsShown()) co_await NextFrame();
    }
    ClearChatEvent clear;
    GameEventManager::SendEvent(clear);
    // No reason is passed, since TransitionToMainMenu has already given it to the supervisor.
    SessionSupervisor::Instance().AbortGameInProgress(SessionSupervisor::Reason());
}

// Unlike TransitionToMainMenu, this sets the flag at once and works on an inactive object too. The
// fade runs on the session supervisor, so it doesn't depend on this controller to finish.
void LevelSelectController::BackToMainMenu(const std::string& abortReason) {
    if (transitioningToMainMenu) return Log::Warning("Already transitioning to main menu...");
    transitioningToMainMenu = true;
    SessionSupervisor::Instance().SetAbortReason(abortReason.empty() ? SessionSupervisor::Reason()
                                                                     : SessionSupervisor::Reason(abortReason));
    Log::Warning("BackToMainMenu");
    Controller::RemoveGlobalReceiver(this);
    if (const auto splash = Splash()) splash->FadeIn();
    SessionSupervisor::Instance().StartRoutine(FadeToLevel(GameState::kMainMenuScene, IsServer(), abortReason));
}

}  // namespace tarnwick
