#pragma once

#include "engine/core/curve.h"
#include "engine/net/net_types.h"
#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class BeeSwarm;
class Character;
class Collider;

/// A hive with a few bees walking on it. When a character comes near, it lets out its swarm, which chases that one
/// character, kills whom it touches, hovers over the body and goes home: once a round. The host grants the victim;
/// from the grant on, every machine flies the same swarm. The bees that are seen flock around the swarm's middle,
/// each steered by noise of its own.
class Beehive : public ActiveBlock {
public:
    enum class BeeState { INACTIVE, SWARM, POSTSWARM, DISAPPEAR, WALKONHIVE };

    Ref<Character> followedCharacter;
    Ref<BeeSwarm> bees;
    Ref<Collider> beeHazard;
    Ref<tarnwick::Animator> animator;
    /// The bees are its children, in index order.
    Ref<GameObject> followBees;
    Ref<GameObject> beeSpawnPoint;
    Ref<GameObject> beeWalkPoint;

    float birthTime = 1;  // seconds of release before the swarm turns deadly and chases
    float beeSpeed = 5;   // units a second
    float returnBeeSpeed = 2;
    float attackDeadBodyTime = 2;  // seconds over the body while deadly, and again while hovering
    float followBeeAccel = 1;
    Curve followBeeAccelerationDistanceModifier;
    Curve followBeeDistanceToClumpRandomNoiseMod;
    /// Steps behind the middle, by bee index.
    Curve followBeeCurve;
    float velocityDampeningFriction = 0.97f;
    int beeHistoryMaxSize = 100;
    float noiseTemporalSpeedHeading = 0.5f;
    float noiseTemporalSpeedMagnitude = 3;
    float randomOffsetFluctuationRate = 1;
    float randomHeadingSpeed = 1;
    /// By bee index over the bee count.
    Curve headingSpeedThroughSwarm;
    float targetModifierSpeed = 0.5f;
    float postSwarmRandomHeadingSpeed = 1;
    float postSwarmRandomFriction = 0.6f;
    Curve disappearBeeAccelerationIndexModifier;
    Curve disappearBeeDistanceToClumpRandomNoiseMod;
    float returnRandomHeadingSpeed = 1;
    /// The last this many bees walk on the hive.
    int indicatorBeeNum = 3;
    float beeWalkSpeed = 0.5f;
    float beeWalkRandomSpeed = 0.5f;
    float beeWalkFriction = 0.7f;
    float beeWalktemporalNoiseSpeed = 1;
    float beeWalkMinimumRandomMagnitude = 0.2f;
    Curve walkingBeeAccelerationDistanceModifier;
    /// n for a chance of 2 in n + 1 a step.
    int randomRateOfReturnToHive = 50;
    int randomRateOfPostSwarm = 300;

    Vec3 targetPosition;
    float attackDeadBodyTimer = 0;
    bool beesRequested = false;
    bool beesMoving = false;
    bool beesUnleashed = false;

    static Ref<Beehive> GetBeehiveFromSurrogateID(NetId id);
    void SetFollowedCharacter(Character& character);
    /// The swarm's middle that many steps ago.
    Vec3 BeePastPosition(int stepsBack) const;
    void Touch(Collider& other);
    int BeeCount() const { return static_cast<int>(beeTransforms.size()); }
    BeeState StateOf(int bee) const { return beeState[bee]; }
    bool Walks(int bee) const { return bee >= BeeCount() - indicatorBeeNum; }

    void Enable() override;
    using Placeable::Place;
    void Place(int playerNumber) override;
    void Place(int playerNumber, bool sendEvent, bool force) override;
    void Reset() override;

protected:
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    struct Birth {
        bool running = false;
        float clock = 0;
        float wait = 0;
        int next = 0;
    };
    struct Death {
        bool running = false;
        bool started = false;
        float clock = 0;
        float homing = 0;
    };

    void StepBirth();
    void StepDeath();
    void ChooseStates();
    void SteerBees();
    void Steer(int bee, float time);
    void ShowBee(int bee, bool shown);
    bool BeeShown(int bee) const;
    void SharePlacing();
    void SetSting(bool on);
    static bool Hit(int rate);

    std::vector<Ref<GameObject>> beeTransforms;
    std::vector<Vec2> followBeesVelocity;
    std::vector<float> randomHeading;
    std::vector<float> randomMagnitude;
    std::vector<BeeState> beeState;
    std::vector<Vec3> beeHistory;
    int beeHistoryCurrentIndex = 0;
    Birth birth;
    Death death;
};

}  // namespace tarnwick
