/*
 * Keeps the tree house's colours, lights, label and sounds in step with the game mode. A button
 * press travels from Update through SwitchTo to the host and leaves RoomRules alone;
 * MsgSwitchToMode comes back through HandleEvent to ChangeModes, which writes the rules and starts
 * the fade. The fade is a routine that moves the groups and lights from their initial to their
 * target values, so SetTargets has to run before they are painted. The mode lamps poll RoomRules,
 * while the portal locks act on the same message as the toggle.
 */
#include "game/hub/party_mode_toggle.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/scene_light.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/localization.h"
#include "game/core/enum_names.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/game_state.h"
#include "game/frame/text_changer.h"
#include "game/hub/button_slide.h"
#include "game/hub/flash_offset_speed.h"
#include "game/hub/level_portal.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

// Audio event names for one mode. They point at string literals, so the struct can be returned and
// copied freely.
struct ModeSounds {
    const char *off, *on, *music;
};

ModeSounds SoundsOf(GameMode mode) {
    switch (mode) {
        case GameMode::FREEPLAY: return {"SFX_Lobby_Mode_FreePlay_Off", "SFX_Lobby_Mode_FreePlay_On", "Lobby_Freeplay"};
        case GameMode::CREATIVE: return {"SFX_Lobby_Mode_Creative_Off", "SFX_Lobby_Mode_Creative_On", "Lobby_Normal"};
        case GameMode::CHALLENGE:
            return {"SFX_Lobby_Mode_Challenge_Off", "SFX_Lobby_Mode_Challenge_On", "Lobby_Challenge"};
        case GameMode::PARTY:
        default: return {"SFX_Lobby_Mode_Party_Off", "SFX_Lobby_Mode_Party_On", "Lobby_PartyMode"};
    }
}

// Caps the index at 3, the last of the four slots in `themes`: a mode numbered 5 would use slot 3
// and not read past the array.
std::size_t IndexOf(GameMode mode) { return std::min<std::size_t>(static_cast<std::size_t>(mode), 3); }

}  // namespace

// Reads the starting colour from the first entry of the first list that has one, in the order
// sprites, shapes, tinted; later entries are not looked at. The target gets the same colour, so a
// group that no theme colour reaches is repainted in its own.
void PartyModeColor::SetInitialColor() {
    if (!sprites.empty() && sprites.front()) {
        initialColor = sprites.front()->color;
    } else if (!shapes.empty() && shapes.front()) {
        initialColor = shapes.front()->topColor;
    } else if (!tinted.empty() && tinted.front()) {
        initialColor = tinted.front()->materialColor;
    }
    currentColor = targetColor = initialColor;
}

void PartyModeColor::SetColor(float t) {
    // The blend always starts from initialColor, not from the last painted colour, so `t` is the
    // share of the whole fade: 0.5 is halfway however many frames came before.
    currentColor = Lerp(initialColor, targetColor, t);
    for (const auto& sprite : sprites) {
        if (sprite) sprite->color = currentColor;
    }
    for (const auto& shape : shapes) {
        if (shape) shape->SetColor(currentColor);
    }
    for (const auto& renderer : tinted) {
        if (renderer) renderer->materialColor = currentColor;
    }
}

void PartyLight::SetInitialLight() {
    if (!light) return;
    initialLightColor = currentLightColor = targetLightColor = light->color;
    initialLightIntensity = currentLightIntensity = targetLightIntensity = light->intensity;
    initialLightCookieSize = currentLightCookieSize = targetlightCookieSize = light->cookieSize;
}

void PartyLight::SetLight(float t) {
    currentLightColor = Lerp(initialLightColor, targetLightColor, t);
    currentLightIntensity = Lerp(initialLightIntensity, targetLightIntensity, t);
    currentLightCookieSize = Lerp(initialLightCookieSize, targetlightCookieSize, t);
    if (!light) return;
    light->color = currentLightColor;
    light->intensity = currentLightIntensity;
    light->cookieSize = currentLightCookieSize;
}

std::string PartyModeToggle::ModeTerm(GameMode mode) {
    switch (mode) {
        case GameMode::FREEPLAY: return "InLobby/FreePlayButtonText";
        case GameMode::CREATIVE: return "InLobby/CreativeText";
        case GameMode::CHALLENGE: return "InLobby/ChallengeModeButtonText";
        case GameMode::PARTY:
        default: return "InLobby/PartyText";
    }
}

// The groups and lights are read before ForceLighting paints over them, and the arrows are found
// before it because it also shows or hides them. The mode is applied at once here, without a fade.
void PartyModeToggle::Start() {
    for (auto& group : cs) group.SetInitialColor();
    for (auto& light : ls) light.SetInitialLight();
    flashingArrowAnimators = GameObject::FindAllOfType<FlashOffsetSpeed>(Search::IncludeInactive);
    if (textChanger) textChanger->nextString = Translate("InLobby/PartyText");
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true);
    GameEventManager::ChangeListener<LanguageChangeEvent>(*this, true);
    ForceLighting(RoomRules::Instance().gameMode);
    if (textChanger && textChanger->textBox)
        textChanger->textBox->text = Translate(ModeTerm(RoomRules::Instance().gameMode));
}

void PartyModeToggle::OnDestroy() {
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, false);
    GameEventManager::ChangeListener<LanguageChangeEvent>(*this, false);
}

void PartyModeToggle::Update() {
    if (!partyButton || !partyButton->triggeredThisFrame) return;
    // Cleared before the lock check, so a press made while players are locked for loading is
    // dropped and does not fire later.
    partyButton->triggeredThisFrame = false;
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    if (lobby && lobby->HasPlayersLockedForLoad())
        return Log::Warning("Ignored button press - we are locked for load!");
    SwitchTo(GameState::NextMode(RoomRules::Instance().gameMode, false));
}

// Only asks for the mode. GameModeSetEvent goes out at once, while RoomRules is written in
// ChangeModes, so a listener should take the mode from the event and not from the rules.
void PartyModeToggle::SwitchTo(GameMode mode) {
    Log::Info("Mode {}", EnumName(mode));
    SendToHost(MsgSwitchToMode{mode});
    GameModeSetEvent set(mode);
    GameEventManager::SendEvent(set);
}

void PartyModeToggle::HandleEvent(GameEvent& e) {
    if (e.As<LanguageChangeEvent>()) {
        if (textChanger && textChanger->textBox) {
            textChanger->textBox->text = Translate(ModeTerm(RoomRules::Instance().gameMode));
        }
        return;
    }
    if (const auto* mode = MessageOf<MsgSwitchToMode>(e)) {
        Log::Info("Received message to switch to mode {}", EnumName(mode->toMode));
        ChangeModes(mode->toMode);
    }
}

void PartyModeToggle::ChangeModes(GameMode toMode) {
    // Stops a fade that is still running, so that two routines never paint the same groups. The
    // new one picks up from the colours on show.
    changing.Stop();
    // Started before the rules take the new mode, because ChangeColours compares `toMode` with
    // them to learn whether this is a real change.
    changing = StartRoutine(ChangeColours(toMode));
    if (textChanger) textChanger->nextString = Translate(ModeTerm(toMode));
    RoomRules& rules = RoomRules::Instance();
    // A message that repeats the current mode still runs the fade and the label change, but
    // announces nothing.
    if (toMode != rules.gameMode) {
        rules.gameMode = toMode;
        GameModeSetEvent set(toMode);
        GameEventManager::SendEvent(set);
    }
    // With a flipper only the trigger is set here; without one the text is changed directly.
    // Either way nextString has to be set beforehand.
    if (textFlipper) {
        textFlipper->SetTrigger("Flip");
    } else if (textChanger && textChanger->textBox) {
        textChanger->ChangeToNextString();
    }
}

void PartyModeToggle::SetTargets(const TreehouseModeTheme& theme) {
    if (discoBallAnimator) discoBallAnimator->SetBool("Deploy", theme.showDiscoBall);
    // Stops at the shorter list: groups beyond the theme's colours keep the target they had. The
    // lights below need no such check, as both arrays hold three.
    for (std::size_t k = 0; k < cs.size() && k < theme.colours.size(); ++k) cs[k].targetColor = theme.colours[k];
    for (std::size_t k = 0; k < ls.size(); ++k) {
        ls[k].targetLightIntensity = theme.lights[k].intensity;
        ls[k].targetLightColor = theme.lights[k].colour;
        ls[k].targetlightCookieSize = theme.lights[k].cookieSize;
    }
}

void PartyModeToggle::ForceLighting(GameMode mode) {
    const auto& theme = themes[IndexOf(mode)];
    // A mode without a theme leaves the look as it is.
    if (!theme) return;
    SetTargets(*theme);
    for (auto& group : cs) group.SetColor(1);
    for (auto& light : ls) light.SetLight(1);
    for (const auto& arrows : flashingArrowAnimators) arrows->Show(theme->showFlashingArrows);
}

// Fades to the mode's theme over several frames, then plays the sounds. A newer mode change stops
// it midway, and then the sounds and the updates after the loop are skipped too.
Routine PartyModeToggle::ChangeColours(GameMode toMode) {
    const bool changed = toMode != RoomRules::Instance().gameMode;
    const auto& theme = themes[IndexOf(toMode)];
    if (!theme) co_return;
    // Starts from the current values, which may lie between two themes if the last fade was cut
    // short. Starting from the old target would make the colours jump.
    for (auto& group : cs) group.initialColor = group.currentColor;
    for (auto& light : ls) {
        light.initialLightColor = light.currentLightColor;
        light.initialLightIntensity = light.currentLightIntensity;
        light.initialLightCookieSize = light.currentLightCookieSize;
    }
    for (const auto& arrows : flashingArrowAnimators) arrows->Show(theme->showFlashingArrows);
    SetTargets(*theme);

    float t = 0;
    while (true) {
        // Tested before `t` advances, so the full colours are painted on two frames. At a speed of
        // 1.5 and 0.1 s a frame, `t` goes 0.15, 0.30 and so on to 0.90, is capped at 1 on the
        // seventh pass, and the eighth paints once more and leaves.
        const bool finished = t >= 1;
        t = std::min(1.0f, t + Time::Delta() * changeSpeedMultiplier);
        for (auto& group : cs) group.SetColor(t);
        for (auto& light : ls) light.SetLight(t);
        if (finished) break;
        co_await NextFrame();
    }
    for (auto& group : cs) group.initialColor = group.targetColor;
    for (auto& light : ls) {
        light.initialLightColor = light.targetLightColor;
        light.initialLightIntensity = light.targetLightIntensity;
        light.initialLightCookieSize = light.targetlightCookieSize;
    }

    // withAudio is false until the first fade has ended. Until then a confirmed mode is silent,
    // and a changed one plays its on sound and music but no off sound, since no earlier mode was
    // heard.
    const bool withAudio = partyButton && partyButton->withAudio;
    if (withAudio) Audio::PostEvent(SoundsOf(lastAudioMode).off, SceneObject());
    if (withAudio || changed) {
        lastAudioMode = toMode;
        Audio::PostEvent(SoundsOf(toMode).on, SceneObject());
        Audio::PostEvent(SoundsOf(toMode).music, SceneObject());
    }
    // The first message after the hub loads confirms the mode, and is heard only when it changes it.
    if (partyButton && !withAudio) {
        partyButton->withAudio = true;
        lastAudioMode = toMode;
    }
}

void GameModeIndicator::Start() {
    if (!GameState::ModeIsAllowed(gameModeToIndicate)) SceneObject().SetActive(false);
}

void GameModeIndicator::Update() {
    // The lamp polls the rules, so it needs no listener. The test below relies on MoveTowards
    // landing exactly on 0 or 1; at the default speed of 3 a full change takes a third of a
    // second. The default start of 0.5 equals neither, so the sprite is painted on the first
    // frames in both cases.
    const float target = RoomRules::Instance().gameMode == gameModeToIndicate ? 1 : 0;
    if (currentColorFloat == target) return;
    currentColorFloat = MoveTowards(currentColorFloat, target, changeSpeed * Time::Delta());
    if (sprite) sprite->color = Lerp(offColor, onColor, currentColorFloat);
}

void GameModePortalLock::Awake() {
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true);
    GameEventManager::ChangeListener<PiecePlacedEvent>(*this, true);
}

void GameModePortalLock::OnDestroy() {
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, false);
    GameEventManager::ChangeListener<PiecePlacedEvent>(*this, false);
}

// Reads the mode afresh, because LockOrUnlock does nothing while the portal is inactive and a
// message may have been missed meanwhile.
void GameModePortalLock::OnEnable() { LockOrUnlock(RoomRules::Instance().gameMode); }

void GameModePortalLock::HandleEvent(GameEvent& e) {
    // Uses the mode in the message, as RoomRules may still hold the old one if this listener is
    // called before the toggle.
    if (const auto* mode = MessageOf<MsgSwitchToMode>(e)) LockOrUnlock(mode->toMode);
}

void GameModePortalLock::LockOrUnlock(GameMode toMode) {
    // An empty list allows no mode, so the portal is then locked in all of them.
    const bool allowed = std::find(allowInModes.begin(), allowInModes.end(), toMode) != allowInModes.end();
    if (IsEnabled() && SceneObject().ActiveInHierarchy()) StartRoutine(SetLockInaFrame(!allowed));
}

Routine GameModePortalLock::SetLockInaFrame(bool value) {
    co_await NextFrame();
    // Checked after the wait, since the portal may be gone a frame later.
    if (levelPortal) levelPortal->SetLocked(value);
}

}  // namespace tarnwick
