#pragma once

#include <optional>
#include <string>

#include "game/character/physics_modifier.h"

namespace tarnwick {

/// What a character learns of the thing that kills it: how the death is counted, and whose the thing was. The level's
/// pieces, their shots and the bees answer it.
class Harm {
public:
    /// A character looks for them in this order: a piece at or above what it touched, a shot on the very collider,
    /// then a swarm at or above it.
    enum class Source { Piece, Shot, Swarm };

    virtual ~Harm() = default;

    virtual Source HarmSource() const = 0;
    /// The cause of death to count; none leaves it to the world.
    virtual std::optional<std::string> KillName() const = 0;
    /// The network number of the player who placed it, or 0 for the level.
    virtual int PlacerNumber() const = 0;
};

/// A piece that stands in the level: it may harm, and hands its modifiers to whoever touches it.
class PlacedPiece : public Harm, public PhysicsModifierSource {
public:
    Source HarmSource() const override { return Source::Piece; }
};

}  // namespace tarnwick
