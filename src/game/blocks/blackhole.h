#pragma once

#include "engine/scene/template.h"
#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class Character;

/// Pulls every character in reach, sends bursts towards them, and swallows one that comes too close: it dies, shrinks
/// and spins into the hole and is held there while it is dead. Every machine runs it alike; the death is decided
/// where the character is played.
class Blackhole : public ActiveBlock {
public:
    float shrinkTime = 0.8f;  // seconds
    float deathDistance = 0.55f;
    float rotateSpinSpeed = 540;  // degrees a second
    Vec2 killOffset{0, 0};
    float cutoffDistanceSqr = 16;
    std::string deathCauseName = "Blackhole";
    Template burst;
    float blackholeBurstTimer = 0;
    float blackholeBurstTime = 0.6f;  // seconds between waves
    std::vector<Ref<Character>> currentlySucking;
    Ref<tarnwick::Animator> animator;

    void SuckInCharacter(Character& character);

    void Enable() override;
    void Pause() override;
    void Unpause() override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Pull(Character& character);
    void LetGo(Character& character);
    Routine Swallow(Ref<Character> character);

    std::vector<Ref<Character>> reached;  // the characters of this step, kept to be filled again
};

/// A streak that points from the hole at a character in its reach, in the colours of its animal.
class BlackholeBurst : public Component {
public:
    Ref<Character> target;
    Ref<Blackhole> parentBlackhole;
    float stopTracking = 0;  // squared distance
    bool followChr = false;
    /// The looks to choose from.
    std::vector<Ref<SpriteRenderer>> looks;

    void DeleteMe();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace tarnwick
