/*
 * Slows time when a living character touches it during a run. TriggerSlowdown is reached from a
 * local touch or from the network flag that Update polls, and it registers a slow motion source
 * under the watch's own object. The other methods pause, resume or remove that source. In free
 * play and challenge a reset makes the watch ready again; in other modes Update uses it up once
 * its source has gone.
 */
#include "game/blocks/stopwatch.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/character.h"
#include "game/character/timekeeper.h"
#include "game/frame/modifiers.h"
#include "game/net/network_surrogate.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

bool Stopwatch::AlwaysRespawn() {
    const GameMode mode = RoomRules::Instance().gameMode;
    return mode == GameMode::FREEPLAY || mode == GameMode::CHALLENGE;
}

void Stopwatch::Start() {
    ActiveBlock::Start();
    animator = GetComponentInChildren<tarnwick::Animator>();
}

void Stopwatch::Touch(Collider& other) {
    if (!isActive || disabled) return;
    const Ref<Character> character = other.GetComponentInParent<Character>();
    if (character && !character->dead && !character->dying) TriggerSlowdown();
}

void Stopwatch::TriggerSlowdown() {
    // Sets the flag and tests its old value in one go, so further touches, or this machine's own
    // network flag, do not start a second slowdown.
    if (std::exchange(triggered, true)) return;
    Audio::PostEvent("SFX_Pieces_Stop_Watch_Picked_Up", SceneObject());
    // Raised only when still down, so a machine that is answering the flag does not send it again.
    if (netSurrogate && !netSurrogate->BoolVal()) netSurrogate->SetBoolVal(true);
    if (pickupEffect) Instantiate(pickupEffect, SceneObject().Position(), SceneObject().Rotation());
    ShowArt(false);
    // The slow speed is a share of the game speed in force: 0.5 at a game speed of 1.2 gives 0.6.
    Timekeeper::AddSlowMoSource(SceneObject(), slowSpeed * Modifiers::Instance().GameSpeed(), slowDuration,
                                slowRampTime, timeSlowCurve);
    if (!AlwaysRespawn()) {
        if (parentPiece) parentPiece->DetachPiece(*this, false);
        markedForDestruction = true;
    }
}

void Stopwatch::Update() {
    if (disabled) return;
    // A touch that another machine saw.
    if (!triggered && netSurrogate && netSurrogate->BoolVal()) TriggerSlowdown();
    // Waits for the source to end, as the watch is what the source is registered under. In the
    // respawning modes it stays triggered until Reset.
    if (triggered && !AlwaysRespawn() && !Timekeeper::HasSource(SceneObject())) UseUp();
}

void Stopwatch::UseUp() {
    if (parentPiece) parentPiece->DetachPiece(*this, false);
    SwitchColliderTo(ColliderModeEnum::NoColliders);
    markedForDestruction = true;
}

void Stopwatch::ShowArt(bool shown) {
    for (const auto& sprite : artSprites) {
        if (sprite) sprite->SetEnabled(shown);
    }
}

void Stopwatch::Reset() {
    ActiveBlock::Reset();
    // In the other modes a touched watch stays triggered and hidden through a reset.
    if (!AlwaysRespawn()) return;
    ShowArt(true);
    triggered = false;
    if (netSurrogate && netSurrogate->BoolVal()) netSurrogate->SetBoolVal(false);
    Timekeeper::RemoveSlowMoSource(SceneObject());
}

void Stopwatch::Activate() {
    ActiveBlock::Activate();
    Timekeeper::RemoveSlowMoSource(SceneObject());
}

void Stopwatch::Disable() {
    ActiveBlock::Disable();
    Timekeeper::RemoveSlowMoSource(SceneObject());
}

void Stopwatch::OnDestroy() {
    ActiveBlock::OnDestroy();
    // Taken back here too, so that the slowdown does not outlast the watch that it belongs to.
    Timekeeper::RemoveSlowMoSource(SceneObject());
}

void Stopwatch::Place(int playerNumber, bool sendEvent, bool force) {
    ActiveBlock::Place(playerNumber, sendEvent, force);
}

void Stopwatch::Pause() {
    ActiveBlock::Pause();
    if (animator) animator->speed = 0;
    Timekeeper::PauseSlowMoSource(SceneObject());
}

void Stopwatch::Unpause() {
    ActiveBlock::Unpause();
    if (animator) animator->speed = 1;
    Timekeeper::UnpauseSlowMoSource(SceneObject());
}

}  // namespace tarnwick
