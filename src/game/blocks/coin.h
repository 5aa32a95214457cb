#pragma once

#include "engine/core/curve.h"
#include "game/blocks/carried_pickup.h"

namespace tarnwick {

/// Worth a point to whoever carries it to the goal. A character grabs it by touching it and drags it along; when the
/// carrier dies it falls where it was, for anybody to take.
class Coin : public CarriedPickup {
public:
    /// The art; the flight back starts where it is.
    Ref<GameObject> coinHolder;
    float returnToHolderTime = 0.8f;
    float coinFollowDistance = 0.9f;
    /// Units a second, by the squared distance to the point it follows.
    Curve coinFollowSpeed;
    Vec3 startPosition;
    float randomExtraDistance = 0;
    bool atSpawnPoint = true;
    /// Its point has been dealt with in this run.
    bool awarded = false;
    bool coinMoving = false;
    Template coinEffect;
    /// Ends the flight back at once.
    bool skipMove = false;
    std::string coinPickUpSfx;
    bool forceAlwaysRespawn = false;

    bool AlwaysRespawn() const;

    static Ref<Coin> GetCoinFromSurrogateID(NetId id) { return FromSurrogate<Coin>(id); }
    /// The host's grant has arrived.
    void SetCarrier(Character& character);
    virtual void Pickup(Character& character);
    void Drop(float x, float y, bool returnToRespawn);
    void DoAwardAnimation();
    virtual Routine ReturnCoinToSpawn();

    void EnablePlaced() override;
    using Placeable::Place;
    void Place(int playerNumber, bool sendEvent, bool force) override;
    void HandleEvent(GameEvent& e) override;

protected:
    void Update() override;

private:
    bool Busy() const override { return coinMoving; }
    bool TakenBy(Character& character) const override;
    void Request(Character& character, NetId surrogate) override;
    void Follow(const Character& target);
    void WatchCarrier();
    void ShowArt(bool shown);
    void StartReturn();

    /// The carrier's death has been reported once; its echo takes a while.
    bool dropSent = false;
};

}  // namespace tarnwick
