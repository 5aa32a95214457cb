/*
 * Counts how long a player in an online Creative or Party match has left the controller alone, and
 * warns before the limit. On the player's own machine Update adds up idleTime and input ends the
 * count; the owner relays only start and end, and in between a machine without that player goes on
 * counting while enabled is set. ExceededLimit then tells whether the time is up.
 */
#include "game/character/character_idle_watch.h"

#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/frame/game_tuning.h"
#include "game/input/controller.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/player.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

bool InOnlineMatch() { return LobbyManager::Instance() && LobbyManager::Instance()->IsInOnlineGame(); }

}  // namespace

bool CharacterIdleWatch::ControllerIdle() const {
    const Ref<Player> player = c.associatedGamePlayer ? c.associatedGamePlayer->localPlayer : nullptr;
    // More than one second without input counts as idle, so short pauses start no count.
    return player && player->controller && player->controller->timeSinceLastInput > 1;
}

bool CharacterIdleWatch::ExceededLimit() const {
    const auto limit = static_cast<float>(GameTuning::Instance().currentLobbyAfkAutoKickTime);
    // roomLimit is the value Update last saw; right after the limit changes, the old count does
    // not apply.
    return enabled && roomLimit == limit && roomLimit > 0 && idleTime > roomLimit;
}

void CharacterIdleWatch::Update() {
    const RoomRules& rules = RoomRules::Instance();
    const auto limit = static_cast<float>(GameTuning::Instance().currentLobbyAfkAutoKickTime);
    if (std::exchange(roomLimit, limit) != limit) idleTime = 0;
    if (!InOnlineMatch() || roomLimit <= 0) {
        idleTime = 0;
        Hide(false);
        return;
    }
    if (rules.gameMode != GameMode::CREATIVE && rules.gameMode != GameMode::PARTY) return;

    if (c.associatedGamePlayer && c.associatedGamePlayer->localPlayer && !c.ignoreAFK) {
        if (!ControllerIdle() || c.dying || c.dead || c.success || c.waiting) {
            Disable(false);
            return;
        }
    } else if (!enabled) {
        return;
    }
    idleTime += Time::UnscaledDelta();
    Enable(roomLimit - idleTime);
}

void CharacterIdleWatch::Enable(float timeLeft) {
    SetTime(timeLeft, static_cast<float>(GameTuning::Instance().afkWarningTime));
}

void CharacterIdleWatch::SetTime(float timeLeft, float showWarningTime) {
    if (timeLeft > 0 && !std::exchange(enabled, true)) {
        // Sets the count from the time left, so a start with 55 of 60 seconds left makes idleTime
        // 5. When Update itself starts the count, this gives the same idleTime back.
        idleTime = static_cast<float>(GameTuning::Instance().currentLobbyAfkAutoKickTime) - timeLeft;
        if (c.HasAuthority() && LobbyManager::Instance()) {
            // Shortened by the ping, to allow for the message's time on the way.
            c.cmdEnableAfkWarning(timeLeft - LobbyManager::Instance()->GetAveragePingToServer());
        }
    }
    if (timeLeft > 0 && timeLeft < showWarningTime && !c.ignoreAFK) {
        // Rounded up, so 4.2 reads 5 and the text does not reach 0 while time is left.
        c.afkWarningText->text =
            Translate("Network/AFK Warning") + " " + std::to_string(static_cast<int>(std::ceil(timeLeft)));
        Show();
    } else {
        Hide(false);
    }
}

void CharacterIdleWatch::Disable(bool initializing) {
    if (!initializing && !enabled) return;
    // At initialization the canvas is switched off even if visible is already false.
    Hide(initializing);
    enabled = false;
    idleTime = 0;
    if (!initializing && c.HasAuthority()) c.cmdDisableAfkWarning();
}

// Only its own player can answer the warning, so it shows on that player's machine alone: over everybody's animal
// at the start, where they stand together, the warnings would lie over each other. Players who share a machine
// have theirs one above the other.
void CharacterIdleWatch::Show() {
    const Ref<Player> player = c.associatedGamePlayer ? c.associatedGamePlayer->localPlayer : nullptr;
    if (!player) return Hide(false);
    if (std::exchange(visible, true)) return;
    constexpr float kLineHeight = 0.8f;  // units at the normal size
    // Player 1 sits at warningPlace, player 3 at 1.6 units above it.
    c.afkWarningCanvas->SetLocalPosition(warningPlace + Vec2(0, kLineHeight * static_cast<float>(player->number - 1)));
    c.afkWarningCanvas->SetActive(true);
}

void CharacterIdleWatch::Hide(bool initializing) {
    if (std::exchange(visible, false) || initializing) c.afkWarningCanvas->SetActive(false);
}

}  // namespace tarnwick
