#pragma once

#include "engine/scene/component.h"
#include "game/blocks/coin.h"

namespace tarnwick {

/// Tells its coin what touches it.
class CoinGrabZone : public Component {
public:
    Ref<tarnwick::Coin> coin;

private:
    void OnTriggerEnter(Collider& other) override { coin->Touch(other); }
    void OnTriggerStay(Collider& other) override { coin->Touch(other); }
};

}  // namespace tarnwick
