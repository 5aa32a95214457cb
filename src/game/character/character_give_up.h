#pragma once

#include "engine/core/ref.h"

namespace tarnwick {

class Character;
class HoldBToGiveUp;
class Template;

/// Holding Back: a ring over the character fills, and when it is full the player gives up, asks for a retry or a
/// respawn, or goes back to building, as the mode says. Its caption says which. The owner's copy runs it.
class CharacterGiveUp {
public:
    explicit CharacterGiveUp(Character& character) : c(character) {}

    /// Makes the ring from the template, under the character.
    void Awake(const Template& ring);
    HoldBToGiveUp& Ring() const { return *ring; }
    /// One physics step of the held button.
    void Step();
    /// Puts the caption and the lives board's respawn key in step with the character's condition.
    void RefreshIndicator();
    /// Empties the ring.
    void Reset() { heldFor = 0; }
    /// The tree house's hold, which its player's lobby seat counts: the ring fills by `share` under a caption that
    /// says the animal goes back; 0 hides it.
    void ShowLobbyHold(float share);
    /// A new run may ask for a retry again.
    void Forget() { retryAsked = false; }

    /// Whether the match holds respawns back for the moment.
    void SetHoldingRespawns(bool holding) { holdingRespawns = holding; }
    /// While locked, holding does nothing.
    void Lock(bool locked) { this->locked = locked; }
    /// A frozen character can still give up, for a while or until this is undone.
    void AllowWhileFrozenFor(float seconds) { frozenAllowance = seconds; }
    bool AllowedWhileFrozen() const { return frozenAllowance > 0 || frozenAllowance == kForGood; }
    /// A step off a frozen character's allowance.
    void CountDownAllowance();

private:
    static constexpr float kForGood = -1;

    bool RespawnInHand() const;
    bool CanAskToRespawn() const;
    bool MayWhileDown() const;
    void Act();
    void SetFill(float share);
    void HideIndicator();

    Character& c;
    Ref<HoldBToGiveUp> ring;
    float heldFor = 0;  // seconds, by the real clock
    float lobbyHold = 0;
    bool retryAsked = false;
    bool holdingRespawns = false;
    bool locked = false;
    float frozenAllowance = 0;
};

}  // namespace tarnwick
