#pragma once

#include "engine/core/curve.h"
#include "engine/net/net_types.h"
#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class Character;

/// Worth a point to whoever carries it to the goal. A character grabs it by touching it and drags it along; when the
/// carrier dies it falls where it was, for anybody to take. The host decides who gets it, through the character's
/// commands, which name the coin by its surrogate.
class Coin : public ActiveBlock {
public:
    /// The art; the flight back starts where it is.
    Ref<GameObject> coinHolder;
    float returnToHolderTime = 0.8f;
    float coinFollowDistance = 0.9f;
    /// Units a second, by the squared distance to the point it follows.
    Curve coinFollowSpeed;
    Ref<Character> carrier;
    Vec3 startPosition;
    float randomExtraDistance = 0;
    bool atSpawnPoint = true;
    /// Its point has been dealt with in this run.
    bool awarded = false;
    bool coinMoving = false;
    bool pickupRequested = false;
    Ref<Character> pickupRequester;
    Ref<tarnwick::Animator> animator;
    Template coinEffect;
    /// Ends the flight back at once.
    bool skipMove = false;
    std::string CoinPickUpSFX;
    bool ForceAlwaysRespawn = false;

    bool AlwaysRespawn() const;
    Ref<Character> Carrier() const { return carrier; }

    static Ref<Coin> GetCoinFromSurrogateID(NetId id);
    /// The host's grant has arrived.
    void SetCarrier(Character& character);
    virtual void Pickup(Character& character);
    void Drop(float x, float y, bool returnToRespawn);
    void DoAwardAnimation();
    virtual Routine returnCoinToSpawn();
    /// A character's collider touches one of its triggers.
    void Touch(Collider& other);

    void Disable() override;
    void EnablePlaced() override;
    using Placeable::Place;
    void Place(int playerNumber, bool sendEvent, bool force) override;
    void handleEvent(GameEvent& e) override;
    void Activate() override;
    void Pause() override;
    void Unpause() override;

protected:
    void Start() override;
    void Update() override;

private:
    void Follow(const Character& target);
    void WatchCarrier();
    void ShowArt(bool shown);
    void StartReturn();

    /// The carrier's death has been reported once; its echo takes a while.
    bool dropSent = false;
};

}  // namespace tarnwick
