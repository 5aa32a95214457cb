#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tarnwick {

/// Lets go of a piece of scrap at one spot every `timeDelay` seconds: two hundred, and then no more. It runs on
/// each machine by itself.
class ScrapSpawner : public Component {
public:
    Template scrapBlock;
    int timeDelay = 5;              // whole seconds
    Vec2 spawnPoint{37.5f, 30.5f};  // world
    /// How many it has made.
    int dropped = 0;

    static constexpr int kDrops = 200;

protected:
    void Start() override;

private:
    Routine Drop();
};

/// Carries a piece of scrap off along the world's down direction, ever faster, turning as it goes. A negative
/// speed carries it up.
class ScrapDropper : public Component {
public:
    float fallSpeed = -2;  // units per second
    /// By how much the speed grows in each sixtieth of a second.
    static constexpr float kGrowth = 1.01f;

protected:
    void Update() override;
};

/// Takes away the scrap that drifts into it.
class ScrapKiller : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarnwick
