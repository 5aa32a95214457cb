/*
 * Tints the sprites on its own object with the colour of the current game mode and fades to
 * another when a mode switch message arrives. SetColor blends between `previousGameMode` and
 * `targetGameMode`, so the routine must keep both right.
 */
#include "game/blocks/mode_dependent_color.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/enum_names.h"
#include "game/core/events/network_events.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

Color ModeDependentColor::GetColor(GameMode mode) const {
    switch (mode) {
        case GameMode::FREEPLAY: return freeplayModeColor;
        case GameMode::CREATIVE: return creativeModeColor;
        case GameMode::PARTY: return partyModeColor;
        case GameMode::CHALLENGE: return challengeModeColor;
    }
    // Cyan for a value outside the four modes.
    return {0, 1, 1, 1};
}

void ModeDependentColor::Start() {
    sRs = SceneObject().GetComponents<SpriteRenderer>();
    // The colour of the mode the game is in, at once: a scene that starts must not fade in from another mode's.
    previousGameMode = targetGameMode = RoomRules::Instance().gameMode;
    SetColor(1);
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true);
}

void ModeDependentColor::OnDestroy() { GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, false); }

void ModeDependentColor::HandleEvent(GameEvent& e) {
    if (const auto* change = MessageOf<MsgSwitchToMode>(e)) {
        Log::Info("Received message to switch to mode {}", EnumName(change->toMode));
        ChangeModes(change->toMode);
    }
}

void ModeDependentColor::ChangeModes(GameMode mode) {
    // Two fades at once would overwrite each other's colour every frame.
    changing.Stop();
    changing = StartRoutine(ChangeColours(mode));
}

Routine ModeDependentColor::ChangeColours(GameMode mode) {
    targetGameMode = mode;
    float t = 0;
    while (true) {
        // Tested before t advances, so the full colour is set once more before the loop ends. A
        // multiplier of 2 takes about half a second.
        const bool finished = t >= 1;
        t = std::min(1.0f, t + Time::Delta() * changeSpeedMultiplier);
        SetColor(t);
        if (finished) break;
        co_await NextFrame();
    }
    // Moved only at the end, because SetColor blends from it throughout the fade.
    previousGameMode = mode;
}

void ModeDependentColor::SetColor(float t) {
    const Color color = Lerp(GetColor(previousGameMode), GetColor(targetGameMode), t);
    for (const auto& sprite : sRs) {
        if (sprite) sprite->color = color;
    }
}

}  // namespace tarnwick
