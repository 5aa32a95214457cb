/*
 * Picks a game mode and shows its name on the button without touching the rules; the choice stays
 * in currentMode for others to read. Start and each accepted press go through Advance, which steps
 * the mode by the number of players present and redraws the label, while a change of language
 * rebuilds the names and redraws without stepping.
 */
#include "game/match/freeplay_mode_switch_button.h"

#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/core/animals.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_state.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"

namespace tarnwick {

int FreeplayModeSwitchButton::PlayersInLobby() {
    const auto session = LobbyManager::Instance();
    // With no session the player counts as alone. Empty slots add nothing to the count below.
    if (!session) return 1;
    int players = 0;
    for (const auto& player : session->LobbySlots()) players += player && player->pickedAnimal != Animals::HostUse;
    return players;
}

GameMode FreeplayModeSwitchButton::NextModeFor(GameMode mode, int players) {
    // Alone, whatever is not challenge turns to challenge, so a mode left over from playing in
    // company also finds its way back.
    if (players == 1) return mode == GameMode::CHALLENGE ? GameMode::FREEPLAY : GameMode::CHALLENGE;
    return GameState::NextMode(mode, false);
}

void FreeplayModeSwitchButton::Start() {
    PickableButton::Start();
    GameEventManager::ChangeListener<LanguageChangeEvent>(*this, true);
    // The names must be there before Advance draws the label. Advance also steps off the initial
    // free play, so a player alone first sees challenge.
    BuildModeNames();
    Advance();
}

void FreeplayModeSwitchButton::OnDestroy() { GameEventManager::ChangeListener<LanguageChangeEvent>(*this, false); }

void FreeplayModeSwitchButton::HandleEvent(GameEvent& e) {
    if (!e.Is<LanguageChangeEvent>()) return;
    BuildModeNames();
    ShowMode();
}

void FreeplayModeSwitchButton::BuildModeNames() {
    modeNames[static_cast<int>(GameMode::FREEPLAY)] = Translate("RuleBook/FreePlayText");
    modeNames[static_cast<int>(GameMode::CREATIVE)] = Translate("RuleBook/CreativeModeText");
    modeNames[static_cast<int>(GameMode::PARTY)] = Translate("RuleBook/PartyModeText");
    modeNames[static_cast<int>(GameMode::CHALLENGE)] = Translate("RuleBook/ChallengeModeText");
}

void FreeplayModeSwitchButton::OnAccept(Ref<PickCursor> cursor) {
    PickableButton::OnAccept(cursor);
    if (cantClick) return;
    Advance();
}

void FreeplayModeSwitchButton::Advance() {
    currentMode = NextModeFor(currentMode, PlayersInLobby());
    ShowMode();
}

void FreeplayModeSwitchButton::ShowMode() {
    if (buttonText) buttonText->text = Translate("RuleBook/Game Mode") + modeNames[static_cast<int>(currentMode)];
}

}  // namespace tarnwick
