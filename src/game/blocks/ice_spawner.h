#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tarnwick {

/// Drops ice cubes one at a time, `timeDelay` seconds apart, each at a random point of its box: two hundred, and then
/// no more. It runs on each machine by itself.
class IceSpawner : public Component {
public:
    Template iceCube;
    int timeDelay = 5;  // whole seconds
    float rangeXLowerLimit = -2, rangeXUpperLimit = 2;
    float rangeYLowerLimit = -5, rangeYUpperLimit = 5;
    /// How many it has made.
    int dropped = 0;

    static constexpr int kDrops = 200;

protected:
    void Start() override;

private:
    Routine Drop();
};

/// Sinks an ice cube along its own down direction.
class IceFall : public Component {
public:
    IceFall();

    float fallSpeed;  // units per second, drawn between 2 and 7

protected:
    void Update() override;
};

/// Breaks its cube on the first solid thing it touches.
class IceKiller : public Component {
public:
    Ref<GameObject> iceCube;
    /// Posted where the cube breaks; none when empty.
    std::string breakSound;

protected:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace tarnwick
