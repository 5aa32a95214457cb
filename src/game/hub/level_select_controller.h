#pragma once

#include <vector>

#include "engine/net/net_component.h"
#include "game/character/animals.h"

namespace tarnwick {

class Camera;
class countDownStart;
class ZoomCamera;
class Character;
class Cursor;
class InventoryBook;
class LobbyPlayer;
class playerJoinIndicator;

/// The hub's controller.
// TODO(hub): everything else, and these bodies.
class LevelSelectController : public NetComponent {
public:
    static inline Ref<LevelSelectController> lastInstance;

    Ref<InventoryBook> GameRuleBook;
    std::vector<Ref<playerJoinIndicator>> PlayerJoinIndicators;  // by network number less 1

    std::vector<Ref<Character>> EnumerateCharacters() const { return {}; }
    void RefreshCharacterPosition() {}

    bool SelfJoinedPlayersNoSelect() const { return false; }
    bool IsCharacterTaken(Animals /*animal*/) const { return false; }
    void HideCursor(Ref<Cursor> /*cursor*/, bool /*sound*/) {}
    void ShowHotseatMessageForPlayer(Ref<LobbyPlayer> /*lobbyPlayer*/) {}
    void ResetCharacter(Ref<GameObject> /*characterObject*/, Ref<GameObject> /*lobbyPlayerObject*/) {}
    void OnLobbyPlayerObjectDestroyed(LobbyPlayer& /*lobbyPlayer*/) {}
    void OnPlayerPickedCharacter(int /*playerNumber*/, Animals /*animal*/, Color /*color*/, bool /*hotseat*/) {}
    ClientCall<&LevelSelectController::OnPlayerPickedCharacter> RpcPlayerPickedCharacter{*this,
                                                                                         "RpcPlayerPickedCharacter"};

    void SetTreehouseGrowState(int /*newtreehouseState*/) {}
    Command<&LevelSelectController::SetTreehouseGrowState> CmdSetTreehouseGrowState{*this, "CmdSetTreehouseGrowState"};

    Ref<ZoomCamera> MainCamera;
    Ref<Camera> UICamera;
    Ref<countDownStart> CountDownStart;
    static void ClearLastLobbyRulesetCopy() {}
    void BackToMainMenu(const std::string& /*abortReason*/) {}
    void TransitionToMainMenu(const std::string& /*abortReason*/ = {}) {}
};

}  // namespace tarnwick
