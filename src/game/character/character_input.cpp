/*
 * Turns input events into the character's held and went-down flags, and answers game events that
 * pause it, send it into a menu or change its give-up indicator. ReceiveEvent mostly records
 * state; Accept uses the prop at once, and pressing both rotate keys together toggles the camera.
 * HandleEvent passes pauses and menu changes on to Pause, Freeze and their counterparts, and heeds
 * those that carry a player number only when it equals networkNumber. After a client connects, the
 * outfits are sent once no lobby player is INACTIVE.
 */
#include "game/character/character.h"
#include "game/character/character_opacity_controller.h"
#include "game/character/hold_b_to_give_up.h"
#include "game/character/lives_board.h"
#include "game/character/usable_prop.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/match_in_play.h"
#include "game/frame/modifiers.h"
#include "game/input/controller.h"
#include "game/input/input_event.h"
#include "game/input/zoom_camera.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"

namespace tarnwick {
namespace {

/// A second press sooner than this after the first is taken for a bounce.
constexpr float kJumpDebounce = 0.1f;
/// Two keys that go down within this time count as pressed together.
constexpr float kChordTime = 0.1f;

// The response time starts over only when the value rises past 0.1 from an input below 0.1: going
// from 0 to 0.5 resets it, going on from 0.5 to 0.8 does not. The test reads the old input, so it
// must come before the assignment.
void Steer(float value, float& held, float& input, float& responseTime) {
    if (value > 0.1f && input < 0.1f) responseTime = 0;
    held = input = value;
}

// The held flag follows the event, while wentDown is only raised here and never lowered, so a
// quick press and release still leaves its mark.
void Press(const InputEvent& e, bool& held, bool& wentDown) {
    held = e.valueb;
    if (e.changed && e.valueb) wentDown = true;
}

void EnterOrLeaveMenu(Character& c, bool entered) {
    // The exchange stores the new state and returns the old one, so a repeated event does nothing.
    // A second Freeze would save the velocity of a body already stopped over the one Unfreeze has
    // to give back.
    if (std::exchange(c.inMenu, entered) == entered) return;
    entered ? c.Freeze(false, false, false) : c.Unfreeze();
}

bool IsAnybodyStillJoining() {
    // Without a lobby manager nobody counts as joining, so the routine waiting on this goes on
    // instead of hanging.
    if (!LobbyManager::Instance()) return false;
    const auto players = LobbyManager::Instance()->GetLobbyPlayers();
    return std::any_of(players.begin(), players.end(),
                       [](const auto& player) { return player->playerStatus == LobbyPlayer::Status::INACTIVE; });
}

}  // namespace

void Character::ReceiveEvent(InputEvent& e) {
    // Events that come in during any of these states are dropped, not kept for later.
    if (softPause || tempLockInput || Controller::fullScreenComputerIsActive) return;
    const Modifiers& rules = Modifiers::Instance();

    switch (e.key) {
        case InputKey::Up:
        // With no flip, Up gives true != false and feeds up. With the camera flipped on Y it gives
        // true != true and feeds down.
        case InputKey::Down: ((e.key == InputKey::Up) != rules.CameraFlippedOnY() ? up : down) = e.valuef; break;
        case InputKey::Left:
        case InputKey::Right:
            // Mirrored controls and a camera flipped on X cancel each other out. With neither or
            // both, the inner comparison is true and Left steers left; with just one it is false,
            // and the two keys change places.
            if ((e.key == InputKey::Left) == (rules.MirrorControls() == rules.CameraFlippedOnX())) {
                Steer(e.valuef, left, leftInput, leftResponseTime);
            } else {
                Steer(e.valuef, right, rightInput, rightResponseTime);
            }
            break;
        case InputKey::Jump:
            jump = e.valueb;
            // A bounce still updates the held flag above and loses only its jumpDown. The timer is
            // reset by accepted presses alone, so a bounce does not lengthen the wait.
            if (e.IsPress(InputKey::Jump) && lastJumpDownTimer > kJumpDebounce) {
                jumpDown = true;
                lastJumpDownTimer = 0;
            }
            break;
        case InputKey::Suicide:
            // In a menu the key reads as released whatever the event says, and suicideDown is not
            // raised.
            if (inMenu) {
                suicide = false;
                break;
            }
            Press(e, suicide, suicideDown);
            // ForgetLastRun raises this flag when the key is held as the character comes into
            // play; letting go of the key clears it.
            if (e.changed && !e.valueb) backDownOnEnable = false;
            break;
        case InputKey::Sprint:
        case InputKey::RightTrigger: Press(e, sprint, sprintDown); break;
        case InputKey::Inventory: Press(e, dance, danceDown); break;
        case InputKey::LeftTrigger: leftTrigger = e.valueb; break;
        case InputKey::Up2: up2 = e.valuef; break;
        case InputKey::Down2: down2 = e.valuef; break;
        case InputKey::Left2: left2 = e.valuef; break;
        case InputKey::Right2: right2 = e.valuef; break;
        case InputKey::RotateLeft:
        case InputKey::RotateRight:
            (e.key == InputKey::RotateLeft ? rotateLeft : rotateRight) = e.valueb;
            if (!e.IsPress(e.key)) break;
            (e.key == InputKey::RotateLeft ? rotateLeftDown : rotateRightDown) = true;
            // The check comes before the timeout is renewed, so it still sees what the previous
            // rotate press left of it. Renewed first, the timeout would be above zero at each
            // check, and a key held for seconds would form a chord with the other.
            CheckCameraToggle();
            cameraChangeTimeout = kChordTime;
            break;
        case InputKey::Accept:
            if (e.IsPress(e.key) && standingAtProp && !inMenu) standingAtProp->Use(associatedLobbyPlayer, e.key);
            break;
        default: break;
    }
}

void Character::CheckCameraToggle() {
    if (disabled || frozen || !LobbyManager::Instance() || LobbyManager::Instance()->allLocal) return;
    // Either both presses are still flagged, or both keys are held while the timeout from the
    // earlier press is running.
    const bool together = (rotateLeftDown && rotateRightDown) || (rotateLeft && rotateRight && cameraChangeTimeout > 0);
    if (together && ZoomCamera::currentZoomCamera) ZoomCamera::ToggleLocalOnly();
}

void Character::LockInputTemporarily(float duration) {
    // A duration of zero or less lifts the lock at once and schedules nothing.
    tempLockInput = duration > 0;
    if (tempLockInput) RunAfter(duration, [this] { tempLockInput = false; });
}

void Character::SetUseableProp(Ref<UsableProp> prop) {
    // The character leaves the old prop's list before the reference moves on, since afterwards
    // that prop can no longer be reached from here. A null prop just leaves it standing at none.
    if (standingAtProp) std::erase(standingAtProp->hoverCharacters, this);
    standingAtProp = prop;
}

void Character::SetLocalController(Ref<Controller> controller) {
    giveUp.Ring().SetLocalController(controller);
    const auto match = MatchInPlay::Current();
    const auto lives = match ? match->Lives() : nullptr;
    if (lives && associatedGamePlayer) lives->SetLocalController(associatedGamePlayer->networkNumber, controller);
}

void Character::HandleEvent(GameEvent& e) {
    if (const auto* start = e.As<StartPhaseEvent>()) {
        if (start->phase == GamePhase::PLAY) opacityController->OnStartPlayPhase();
        if (start->phase != GamePhase::END) return;
        idleWatch.Hide(false);
        ignoreAFK = true;
    } else if (const auto* board = e.As<ScoreboardEvent>()) {
        scoreboard = board->showing;
    } else if (const auto* pause = e.As<PauseEvent>()) {
        paused = pause->paused;
        // The flag has to be stored first: a hard Unpause restores nothing while paused is still
        // true.
        paused ? Pause(false) : Unpause(false);
    } else if (const auto* menu = e.As<SoftPauseEvent>()) {
        if (menu->playerNumber == networkNumber) menu->softPaused ? Pause(true) : Unpause(true);
    } else if (const auto* rules = e.As<PlayerInGameRuleEvent>()) {
        if (rules->playerNumber == networkNumber) EnterOrLeaveMenu(*this, rules->entered);
    } else if (const auto* hold = e.As<HoldRespawnEvent>()) {
        giveUp.SetHoldingRespawns(hold->hold);
        giveUp.RefreshIndicator();
    } else if (MessageOf<MsgNetworkClientConnected>(e) && HasAuthority() && IsActiveAndEnabled()) {
        StartRoutine(TellOutfitsOnceAllHaveJoined());
    }
}

Routine Character::TellOutfitsOnceAllHaveJoined() {
    while (IsAnybodyStillJoining()) co_await NextFrame();
    // Authority is asked for again because the wait can span many frames, in which it may have
    // been lost.
    if (HasAuthority()) TellEverybodyAboutOutfits();
}

}  // namespace tarnwick
