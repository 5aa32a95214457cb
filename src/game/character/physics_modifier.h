#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace tarnwick {

/// How something changes the motion of a character that touches it. It lasts one physics step, so its source hands it
/// over anew in each.
struct PhysicsModifier {
    enum class ModType {
        /// Carries the character along at Direction times Magnitude.
        BaseMotion,
        /// Carries it round the point Direction, at Magnitude degrees a second.
        Rotation,
        Gravity,
        /// Above 0 sticky, below 0 slippery.
        GroundFriction,
        WallFriction,
        Friction,
        JumpForce,
        AirInertia,
        AirInertiaLeft,
        AirInertiaRight,
        Blackhole,
        /// With Mode 0 a level belt, with Mode 1 as Rotation.
        Treadmill,
        Wind,
    };

    ModType modifierType = ModType::BaseMotion;
    float magnitude = 0;
    Vec2 direction{0, 0};
    float elapsed = 0;          // for the source's own use
    bool modeSwitched = false;  // likewise
    int mode = 0;
    /// A character takes one modifier from each source.
    Ref<GameObject> source;

    PhysicsModifier() = default;
    PhysicsModifier(ModType type, float magnitude, Ref<GameObject> source)
        : modifierType(type), magnitude(magnitude), source(source) {}
    PhysicsModifier(ModType type, float magnitude, Vec2 direction, Ref<GameObject> source)
        : modifierType(type), magnitude(magnitude), direction(direction), source(source) {}

    /// The BaseMotion of something that moves at `velocity`.
    static PhysicsModifier Carrying(Vec2 velocity, Ref<GameObject> source) {
        return {ModType::BaseMotion, Length(velocity), Normalized(velocity), source};
    }

    /// Makes a BaseMotion carry along at `velocity`; at rest it carries nothing.
    void Carry(Vec2 velocity) {
        const bool moving = Dot(velocity, velocity) > 0;
        direction = moving ? Normalized(velocity) : Vec2{0, 0};
        magnitude = moving ? Length(velocity) : 0;
    }

    Vec2 Motion() const { return direction * magnitude; }
};

/// A piece of the level that hands its modifiers to the characters that touch it.
class PhysicsModifierSource {
public:
    virtual ~PhysicsModifierSource() = default;

    /// All that a character touching it gets, in this physics step.
    virtual std::vector<PhysicsModifier> GetPhysicsModifiers() = 0;
};

/// Ice, along which a character skids in a spray of it.
class IcySurface {
public:
    virtual ~IcySurface() = default;
};

/// A sticky surface, whose strings follow a character that jumps off it.
class StickySurface {
public:
    virtual ~StickySurface() = default;

    virtual void TriggerStickiness(GameObject& target) = 0;
};

}  // namespace tarnwick
