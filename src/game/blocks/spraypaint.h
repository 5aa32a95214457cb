#pragma once

#include "game/blocks/bomb.h"

namespace tarnwick {

/// A bomb that paints, in its own colour, every piece in its area that takes one, instead of destroying it.
class Spraypaint : public Bomb {
public:
    void EnablePlacement(bool showGuides) override;
    using Bomb::Place;
    void Place(int playerNumber) override;
    void SetColor(Color color) override;
    void OnExplode() override;
};

}  // namespace tarnwick
