#pragma once

#include "game/blocks/carried_pickup.h"

namespace tarnwick {

/// A jetpack that lies in the level until somebody puts it on; the character then flies. It is used up when taken,
/// except where pickups always come back.
class Jetpack : public CarriedPickup {
public:
    static bool AlwaysRespawn();

    static Ref<Jetpack> GetJetpackFromSurrogateID(NetId id) { return FromSurrogate<Jetpack>(id); }
    /// The host's grant has arrived.
    void SetCarrier(Character& character);
    virtual void Pickup(Character& character);

    void Activate() override;

protected:
    void Update() override;

private:
    bool TakenBy(Character& character) const override;
    void Request(Character& character, NetId surrogate) override;
};

}  // namespace tarnwick
