#pragma once

#include <string>

#include "engine/core/collections.h"
#include "engine/scene/component.h"
#include "game/character/harm.h"

namespace tarnwick {

class Beehive;
class Character;

/// The middle of a hive's swarm, which carries its sting. It lives at the level's root while its hive exists, and
/// makes the sounds of the chase.
class BeeSwarm : public Component, public Harm {
public:
    Ref<Beehive> homeHive;
    Ref<Character> target;
    /// Whom it has touched since it was last let out.
    OrderedMap<Ref<Character>, bool> caught;
    bool disappearing = false;
    std::string killType;
    int placedByPlayerNumber = 0;

    Source HarmSource() const override { return Source::Swarm; }
    std::optional<std::string> KillName() const override { return killType; }
    int PlacerNumber() const override { return placedByPlayerNumber; }

    void Release(Character& character);
    void Disappear();

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarnwick
