#pragma once

#include "engine/net/net_types.h"
#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class Character;

/// A jetpack that lies in the level until somebody puts it on; the character then flies. It is used up when taken,
/// except where pickups always come back. The host decides who gets it, through the character's commands, which name
/// it by its surrogate.
class Jetpack : public ActiveBlock {
public:
    Ref<Character> carrier;
    bool pickupRequested = false;
    Ref<Character> pickupRequester;
    Ref<tarnwick::Animator> animator;

    Ref<Character> Carrier() const { return carrier; }
    static bool AlwaysRespawn();

    static Ref<Jetpack> GetJetpackFromSurrogateID(NetId id);
    /// The host's grant has arrived.
    void SetCarrier(Character& character);
    virtual void Pickup(Character& character);
    /// A character's collider touches one of its triggers.
    void Touch(Collider& other);

    void Disable() override;
    using Placeable::Place;
    void Place(int playerNumber, bool sendEvent, bool force) override;
    void Activate() override;
    void Pause() override;
    void Unpause() override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace tarnwick
