#pragma once

#include "engine/core/ref.h"
#include "game/startup/procedure_core_base.h"

namespace tarnwick {

class Character;
class LobbyPlayer;

/// Takes the invisible animal that stands for the host, sets the room's rules, and parks that animal on a vote button.
class ProcedureHostPostReady : public ProcedureCoreBase {
public:
    void OnEnter(ProcedureFsm& fsm) override;
    void OnUpdate(ProcedureFsm& fsm) override;

private:
    static constexpr float movePositionDelay = 0.5f;

    bool ChooseHostCharacter();
    static void ApplyRoomRules();
    void MoveToFarmButton();

    Ref<Character> selectCharacter;
    float movePositionDelayTimer = 0;
};

}  // namespace tarnwick
