#pragma once

#include <vector>

#include "engine/net/net_component.h"

namespace tarnwick {

class Camera;
class countDownStart;
class ZoomCamera;
class Character;
class InventoryBook;
class playerJoinIndicator;

/// The hub's controller.
// TODO(hub): everything else, and these bodies.
class LevelSelectController : public NetComponent {
public:
    Ref<InventoryBook> GameRuleBook;
    std::vector<Ref<playerJoinIndicator>> PlayerJoinIndicators;  // by network number less 1

    std::vector<Ref<Character>> EnumerateCharacters() const { return {}; }
    void RefreshCharacterPosition() {}

    void SetTreehouseGrowState(int /*newtreehouseState*/) {}
    Command<&LevelSelectController::SetTreehouseGrowState> CmdSetTreehouseGrowState{*this, "CmdSetTreehouseGrowState"};

    Ref<ZoomCamera> MainCamera;
    Ref<Camera> UICamera;
    Ref<countDownStart> CountDownStart;
    void BackToMainMenu(const std::string& /*abortReason*/) {}
};

}  // namespace tarnwick
