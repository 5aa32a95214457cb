/*
 * Runs a coin through its round: waiting at its spawn point, trailing a character, then dropped or
 * awarded, and flown home where the mode calls for it. Update drives this on each machine by
 * watching the carrier's state, while drops and awards are also reported to the host and come back
 * as Drop and DoAwardAnimation. Those two must therefore cope with a machine that has already
 * acted. coinMoving marks the flight home and blocks both a new pickup and a second flight.
 */
#include "game/blocks/coin.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/character.h"
#include "game/core/events/match_events.h"
#include "game/net/network_surrogate.h"
#include "game/rules/room_rules.h"
#include "game/save/achievement_checker.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

bool ModeIs(GameMode mode) { return RoomRules::Instance().gameMode == mode; }

/// Only the saves of this machine's own players count.
Ref<SaveFileData> LocalSaveOf(const Character& character) {
    if (!character.HasAuthority()) return nullptr;
    return StatTracker::Instance().GetSaveFileDataForLocalPlayer(character.localNumber, true);
}

float SmoothStep(float t) {
    t = Clamp01(t);
    // Eases in and out: a quarter of the way through the time gives 0.0625 * 2.5, about 0.16 of
    // the distance, and half gives 0.5.
    return t * t * (3 - 2 * t);
}

}  // namespace

bool Coin::AlwaysRespawn() const {
    return ModeIs(GameMode::FREEPLAY) || ModeIs(GameMode::CHALLENGE) || forceAlwaysRespawn;
}

bool Coin::TakenBy(Character& character) const {
    // A ghost and a living runner keep separate death flags, so only the one that applies is
    // asked.
    return !(character.isGhost ? character.zombieLocallyDead : character.locallyDead);
}

void Coin::Request(Character& character, NetId surrogate) { character.cmdRequestGrabCoin(surrogate); }

void Coin::SetCarrier(Character& character) {
    character.coinsCollected += 1;
    Pickup(character);
}

void Coin::Pickup(Character& character) {
    if (carrier) {
        Log::Error("Attempted to pick up coin with a carrier.");
        return;
    }
    carrier = character;
    dropSent = false;
    pickupRequested = false;
    pickupRequester = nullptr;
    // The first pickup from the spawn point is no theft; one from where a coin was dropped counts
    // as stolen, if the taker has a save on this machine.
    if (atSpawnPoint) {
        atSpawnPoint = false;
    } else if (const auto save = LocalSaveOf(character)) {
        save->IncrementStat("CoinsStolen");
    }
    Audio::PostEvent(coinPickUpSfx, SceneObject());
    SceneObject().SetRotation(0);
    SwitchColliderTo(ColliderModeEnum::NoColliders);
    // Off its piece, it no longer moves with it; ReturnCoinToSpawn puts it back under the piece.
    if (parentPiece) SceneObject().SetParent(nullptr);
}

void Coin::Update() {
    if (disabled) return;
    if (!isActive) {
        // An inactive coin that is away from home flies back; coinMoving keeps the following
        // frames from starting another flight.
        if (!atSpawnPoint && !coinMoving) StartReturn();
        return;
    }
    // The coin already trails the requester while the host's answer is on its way.
    if (const Ref<Character> target = carrier ? carrier : pickupRequester) Follow(*target);
    WatchCarrier();
}

void Coin::Follow(const Character& target) {
    const Vec3 at = SceneObject().Position();
    const Vec3 them = target.SceneObject().Position();
    const float distance = coinFollowDistance + randomExtraDistance;
    // Stays on the side it is on: with a distance of 1.2, a coin at x 5 and a character at x 3
    // give a goal of x 4.2.
    const Vec3 goal{them.x + (at.x > them.x ? distance : -distance), them.y, them.z};
    const Vec3 way = goal - at;
    const float length = Length(way);
    if (length < 1e-5f) return;
    // Capped at the remaining length so it cannot overshoot. The speed curve is read at the
    // squared length: 2 units away reads it at 4.
    const float step = std::min(length, coinFollowSpeed.Evaluate(length * length) * Time::Delta());
    SceneObject().SetPosition(at + way * (step / length));
}

void Coin::WatchCarrier() {
    if (!carrier) return;
    if (carrier->dying) {
        carrier->coinsCollected = 0;
        const bool controlled = carrier->HasAuthority();
        const bool freeplay = ModeIs(GameMode::FREEPLAY);
        // Sent once a death: until its echo comes back the carrier is still ours, and dying.
        if (controlled && !dropSent && netSurrogate) {
            dropSent = true;
            carrier->cmdDroppedCoin(netSurrogate->NetID(), SceneObject().Position2D(), freeplay);
        } else if (!controlled && !freeplay) {
            // A machine without authority lets go at once and gets the resting place later,
            // through Drop.
            carrier = nullptr;
        }
        return;
    }
    // Every machine that sees the success shows the award itself, but only the one with authority
    // reports it. In freeplay the flight home starts first, and the art stays hidden until it
    // lands.
    if (carrier->success && !awarded) {
        if (ModeIs(GameMode::FREEPLAY)) {
            StartReturn();
        } else if (carrier->HasAuthority() && netSurrogate) {
            carrier->cmdFinishedWithCoin(netSurrogate->NetID());
        }
        DoAwardAnimation();
        if (AlwaysRespawn()) markedForDestruction = false;
    }
}

// Reached both from WatchCarrier and from the host's message. Whichever comes first clears the
// carrier, so the other does not play the award again.
void Coin::DoAwardAnimation() {
    if (awarded && !carrier) return;  // the echo of what this machine has done already
    carrier = nullptr;
    awarded = true;
    if (coinHolder) coinHolder->SetParent(SceneObject());
    Audio::PostEvent("SFX_Pieces_Coin_ReachGoal", SceneObject());
    if (coinEffect) Instantiate(coinEffect, SceneObject().Position(), SceneObject().Rotation());
    if (!AlwaysRespawn()) {
        if (parentPiece) parentPiece->DetachPiece(*this, true);
        markedForDestruction = true;
    }
    ShowArt(false);
}

void Coin::Drop(float x, float y, bool returnToRespawn) {
    if (carrier) {
        // The statistics need the carrier, so they are written before it is cleared.
        if (const auto save = LocalSaveOf(*carrier)) {
            save->IncrementStat("CoinsLost");
            AchievementChecker::Instance().DroppinBillsAchievementCheck(*save);
        }
    }
    carrier = nullptr;
    dropSent = false;
    SwitchColliderTo(ColliderModeEnum::RunPhase);
    // The reported position replaces the local one, as the coin may have trailed elsewhere on this
    // machine.
    SceneObject().SetPosition({x, y, 0});
    if (returnToRespawn) StartReturn();
}

void Coin::StartReturn() {
    coinMoving = true;  // at once, so that a second start in the same frame sees it
    StartRoutine(ReturnCoinToSpawn());
}

Routine Coin::ReturnCoinToSpawn() {
    // Without colliders it cannot be touched in flight; they come back only after landing.
    SwitchColliderTo(ColliderModeEnum::NoColliders);
    coinMoving = true;
    const Vec3 start = coinHolder ? coinHolder->Position() : SceneObject().Position();
    const Vec3 target = startPosition;
    float t = 0;
    while (t < returnToHolderTime) {
        // Jumping to the end makes this the last pass: the clamp in SmoothStep puts the coin on
        // its target.
        if (skipMove) t = returnToHolderTime;
        t += Time::Delta();
        SceneObject().SetPosition(start + (target - start) * SmoothStep(t / returnToHolderTime));
        co_await NextFrame();
    }
    SceneObject().SetPosition(target);
    skipMove = coinMoving = false;
    atSpawnPoint = true;
    // Lets the coin be awarded again after it is next carried to the goal.
    awarded = false;
    if (parentPiece) SceneObject().SetParent(parentPiece->SceneObject());
    SwitchColliderTo(ColliderModeEnum::RunPhase);
    ShowArt(true);
}

void Coin::ShowArt(bool shown) {
    for (const auto& sprite : artSprites) {
        if (sprite) sprite->SetEnabled(shown);
    }
}

void Coin::Place(int playerNumber, bool sendEvent, bool force) {
    ActiveBlock::Place(playerNumber, sendEvent, force);
    // This is where every flight home ends, so it is taken after the base class has placed the
    // piece.
    startPosition = SceneObject().Position();
    atSpawnPoint = true;
    // Drawn once per placing and added to the follow distance, so coins behind one character can
    // trail at different distances.
    randomExtraDistance = Random::Range(-1.0f, 1.0f);
}

void Coin::HandleEvent(GameEvent& e) {
    ActiveBlock::HandleEvent(e);
    // Set only during a flight, because the flight's end is what clears it; set at rest, it would
    // cut the next flight short.
    if (e.Is<LevelResetEvent>() && coinMoving && !skipMove) skipMove = true;
}

void Coin::EnablePlaced() {
    ActiveBlock::EnablePlaced();
    if (AlwaysRespawn() && coinMoving && !skipMove) skipMove = true;
}

}  // namespace tarnwick
