#pragma once

#include <functional>

#include "engine/scene/scenes.h"
#include "game/character/character.h"
#include "game/core/game_state.h"
#include "game/core/session_start.h"
#include "game/hub/level_portal.h"
#include "game/hub/level_select_controller.h"
#include "game/input/controller_monitor.h"
#include "game/input/touch_controller.h"
#include "game/net/player_manager.h"
#include "game/net/session_supervisor.h"
#include "game/rules/room_rules.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_tracker.h"
#include "game/services/data_manager.h"
#include "support/hosted_fixture.h"

namespace tarnwick {

/// The real tree house, hosted locally, with players who share the touch controller.
class HubTest : public HostedTest {
public:
    /// `beforeHub` runs once the save is loaded, before the tree house is set up.
    void EnterHub(int players = 2, const std::function<void()>& beforeHub = {}) {
        BootToEmptyScene();
        SessionSupervisor::Instance().Initialize();
        DataManager::Instance().onlineMode = OnlineModeEnum::LOCAL;
        SessionStart::Instance().startLocal = true;
        RoomRules::Instance().gameMode = GameMode::PARTY;
        // The main menu makes the touch controller the main one, whose first player keeps the main save.
        ControllerMonitor::Instance().SetMainMenuController(GameState::Instance().touchController);
        StatTracker::Instance();
        if (beforeHub) beforeHub();
        for (int i = 0; i < players; ++i) {
            PlayerManager::Instance().AddPlayer(GameState::Instance().touchController);
        }
        EnterScene(GameState::kHubScene);
        lobby = LobbyManager::Instance();
        ASSERT_TRUE(lobby->StartP2PHost());
        ASSERT_TRUE(RunUntil(
            [] { return LevelSelectController::lastInstance && LevelSelectController::lastInstance->hostIsLoaded; }));
        hub = LevelSelectController::lastInstance;
        RunFrames(10);
    }

    /// As if the player's cursor had picked the animal.
    Ref<Character> Pick(int number, Animals animal) {
        const Ref<Character> character = hub->GetCharacterFromAnimal(animal);
        lobby->GetLobbyPlayer(number)->RequestPickCharacter(character);
        RunFrames(10);
        return character;
    }

    Ref<LevelPortal> PortalTo(LevelName level) const { return hub->StandardPortalTo(level); }

    /// Puts the character down on the portal's button.
    void StandOn(Character& character, const LevelPortal& portal, float aside = 0) {
        character.PositionCharacter(portal.SceneObject().Position() + Vec3(aside, 0.65f, 0));
        RunFrames(20);
    }

    void StandAt(Character& character, float x) {
        character.PositionCharacter(Vec3(x, 0.45f, 0));
        RunFrames(20);
    }

    static SaveFileData& MainSave() { return StatTracker::Instance().GetSaveFileDataForMainUser(); }

    Ref<LevelSelectController> hub;
};

}  // namespace tarnwick
