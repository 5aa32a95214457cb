#pragma once

#include <array>
#include <string>

#include "game/core/game_mode.h"
#include "game/cursors/pickable_button.h"

namespace tarnwick {

/// A button of the level's book that chooses the mode in which the level is played next: challenge or free play for a
/// player alone, party or creative with company. Each press moves on to the other.
class FreeplayModeSwitchButton : public PickableButton {
public:
    GameMode currentMode = GameMode::FREEPLAY;
    /// By mode, in the enum's order.
    std::array<std::string, 4> modeNames;

    /// The lobby's players, leaving out the dedicated host's placeholder.
    static int PlayersInLobby();
    /// The mode that follows `mode` for so many players.
    static GameMode NextModeFor(GameMode mode, int players);

    void OnAccept(Ref<PickCursor> cursor) override;
    void HandleEvent(GameEvent& e) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BuildModeNames();
    void Advance();
    void ShowMode();
};

}  // namespace tarnwick
