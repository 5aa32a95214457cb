/*
 * Runs a hive whose bees chase one character and then go home. Touch, on the character's own
 * machine, asks for the bees; SetFollowedCharacter lets them out, once until the next Reset. From
 * then on FixedUpdate drives the chase: it moves the swarm's middle, records its path, picks the
 * bees' states, steers them, and steps the death and birth sequences. The flag beesMoving says
 * whether the middle heads for the target or for home. The per-bee lists share one index, so they
 * must keep the same length.
 */
#include "game/blocks/beehive.h"

#include <numbers>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/net/net_objects.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/bee_swarm.h"
#include "game/character/character.h"
#include "game/core/layers.h"
#include "game/net/network_surrogate.h"

namespace tarnwick {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kBirthTick = 0.01667f;  // a bee leaves at most once in this many seconds
constexpr float kMostHoming = 8;        // seconds the swarm takes at most to get home

// Includes locallyDead, which the check in FixedUpdate that ends a chase leaves out.
bool Gone(const Character& character) { return character.dead || character.dying || character.locallyDead; }

float Degrees(Vec2 direction) { return std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>; }

}  // namespace

Ref<Beehive> Beehive::GetBeehiveFromSurrogateID(NetId id) {
    // The surrogate is a child of its hive, so the hive is looked for on the parent.
    const Ref<GameObject> surrogate = NetObjects::Find(id);
    if (!surrogate || !surrogate->Parent()) return nullptr;
    return surrogate->Parent()->GetComponent<Beehive>();
}

// A higher rate makes a hit rarer: at 100 the draw must exceed 98, while at 1 even a draw of 0
// passes, so it hits every time.
bool Beehive::Hit(int rate) { return Random::Range(0, rate + 1) > rate - 2; }

void Beehive::Start() {
    ActiveBlock::Start();
    const int count = followBees ? static_cast<int>(followBees->ChildCount()) : 0;
    beeTransforms.clear();
    for (int i = 0; i < count; ++i) beeTransforms.emplace_back(followBees->Child(i));
    followBeesVelocity.assign(count, {});
    randomHeading.assign(count, 0);
    randomMagnitude.assign(count, 0);
    beeState.assign(count, BeeState::INACTIVE);
    for (int i = 0; i < count; ++i) {
        followBeesVelocity[i] = {Random::Range(0.0f, 0.1f), Random::Range(0.0f, 0.1f)};
        randomHeading[i] = static_cast<float>(Random::Range(0, 360));
        randomMagnitude[i] = Random::Range(-0.1f, 0.1f);
        beeTransforms[i]->SetPosition(beeSpawnPoint->Position());
        ShowBee(i, false);
    }
    // At least one entry, so the modulo on the history size never divides by zero. Filling it with
    // the spawn point gives bees that look far back a real place to head for.
    beeHistory.assign(std::max(1, beeHistoryMaxSize), beeSpawnPoint->Position());
    if (bees) {
        bees->homeHive = *this;
        // The swarm's middle must move apart from the hive, so it leaves the hive's hierarchy;
        // OnDestroy then has to remove it by hand.
        bees->SceneObject().SetParent(nullptr);
        bees->SceneObject().SetActive(false);
    }
    // Comes last because Reset returns early while the bee list is still empty.
    Reset();
}

void Beehive::OnDestroy() {
    ActiveBlock::OnDestroy();
    if (placed) Audio::PostEvent("SFX_Pieces_Beehive_Idle_Reset", SceneObject());
    // Both live outside the hive while it works.
    if (followBees && followBees->Parent() != &SceneObject()) Destroy(*followBees);
    if (bees) Destroy(bees->SceneObject());
}

void Beehive::Touch(Collider& other) {
    // After one request this stays shut until Reset, so a contact that goes on does not send the
    // command again.
    if (followedCharacter || beesRequested || !netSurrogate) return;
    const Ref<Character> character = other.GetComponentInParent<Character>();
    // Only the machine that owns the character asks, so one touch seen by several machines makes
    // one request.
    if (!character || character->success || !character->HasAuthority()) return;
    // The dead do not wake the hive, except as zombies or ghosts.
    if (Gone(*character) && !character->isZombie && !character->isGhost) return;
    // While crouching, the head colliders and the coin grabber do not count, so a character can
    // duck under a hive that its body does not touch.
    if (character->crouchingDown) {
        const Ref<Collider> touching(other);
        if (touching == character->headCollider || touching == character->hazardHeadcollider ||
            touching == character->coinGrabber) {
            return;
        }
    }
    character->cmdRequestBees(netSurrogate->NetID());
    beesRequested = true;
}

void Beehive::SetFollowedCharacter(Character& character) {
    // Also turns away a second character: the first one accepted keeps the swarm until Reset.
    if (beesUnleashed) return;
    followedCharacter = character;
    bees->SceneObject().SetPosition(beeSpawnPoint->Position());
    // Frees the bees from the hive's transform while they fly; Reset puts them back under it.
    followBees->SetParent(nullptr);
    attackDeadBodyTimer = 0;
    if (animator) animator->SetTrigger("Trigger");
    birth = {.running = true};
    beesMoving = false;
    beesUnleashed = true;
    bees->SceneObject().SetActive(true);
    // The swarm is active from here but harmless until StepBirth switches the sting on.
    SetSting(false);
    StepBirth();
}

void Beehive::SetSting(bool on) {
    if (beeHazard) beeHazard->SetEnabled(on);
}

// One bee leaves a step. The swarm turns deadly and chases after `birthTime`, however few bees it has.
void Beehive::StepBirth() {
    if (birth.wait >= kBirthTick) {
        // Adds the time really waited, not the nominal tick, so birthTime holds whatever the
        // length of a physics step.
        birth.clock += birth.wait;
        birth.wait = 0;
        if (birth.clock > birthTime && !beesMoving) {
            beesMoving = true;
            SetSting(true);
        }
        // The chase has already ended, so the bees not yet out stay in.
        if (attackDeadBodyTimer > 0.01f) {
            birth.running = false;
            return;
        }
        if (birth.next < BeeCount()) {
            // Bees that walk on the hive are already outside and start from where they are.
            if (!Walks(birth.next)) beeTransforms[birth.next]->SetPosition(beeSpawnPoint->Position());
            ShowBee(birth.next, true);
            ++birth.next;
        }
        // Both conditions are needed: with few bees the last one leaves before birthTime, and
        // stopping then would never arm the swarm.
        if (birth.next >= BeeCount() && beesMoving) {
            birth.running = false;
            return;
        }
    }
    birth.wait += Time::kStep;
    // If the victim is gone before the swarm is armed, birth ends with the sting still off.
    // Setting beesMoving lets FixedUpdate see the death and begin the way home.
    if (followedCharacter && Gone(*followedCharacter) && !followedCharacter->isZombie && !followedCharacter->isGhost) {
        beesMoving = true;
        birth.running = false;
    }
}

void Beehive::StepDeath() {
    if (!death.started) {
        death.started = true;
        SetSting(false);
    }
    // A second wait of attackDeadBodyTime, after the one FixedUpdate has counted before starting
    // this. With a value of 2, the sting goes off about 2 seconds after the chase ends, the swarm
    // turns home at about 4, and the sequence is over by about 12 at the latest.
    death.clock += Time::kStep;
    if (death.clock < attackDeadBodyTime) return;
    // Sends the middle home and also keeps FixedUpdate from starting another death sequence.
    beesMoving = false;
    int left = 0;
    const Vec3 home = beeSpawnPoint->Position();
    for (int i = 0; i < BeeCount(); ++i) {
        // Walkers belong on the outside of the hive, so they are neither hidden nor waited for.
        if (Walks(i) || !BeeShown(i)) continue;
        if (Distance(beeTransforms[i]->Position(), home) < 0.1f) {
            ShowBee(i, false);
        } else {
            ++left;
        }
    }
    death.homing += Time::kStep;
    if (left == 0 || death.homing >= kMostHoming) death.running = false;
}

void Beehive::FixedUpdate() {
    ActiveBlock::FixedUpdate();
    if (paused || !bees || beeTransforms.empty() || !beeSpawnPoint) return;
    const float step = Time::kStep;
    if (followedCharacter) targetPosition = followedCharacter->SceneObject().Position();
    if (beesMoving) {
        // Zero means the timer is not running; setting it to one step below starts it.
        if (attackDeadBodyTimer > 0) {
            attackDeadBodyTimer += step;
            if (attackDeadBodyTimer > attackDeadBodyTime && !death.running) death = {.running = true};
        } else if (followedCharacter) {
            Character& victim = *followedCharacter;
            // A ghost that is not a zombie is still chased although it is dead. Success or a black
            // hole ends the chase for anyone.
            const bool dead = (victim.dead || victim.dying) && (!victim.isGhost || victim.isZombie);
            if (dead || victim.success || victim.inBlackHole) {
                attackDeadBodyTimer = step;
                // targetPosition keeps its last value, so the swarm hovers where the victim was
                // until StepDeath sends it home.
                followedCharacter = nullptr;
            }
        } else if (beesUnleashed) {
            attackDeadBodyTimer = step;  // the victim left the game
        }
    }
    float speed = beeSpeed;
    if (!beesMoving) {
        targetPosition = beeSpawnPoint->Position();
        speed = returnBeeSpeed;
    }
    GameObject& middle = bees->SceneObject();
    const Vec3 way = targetPosition - middle.Position();
    if (const float length = Length(way); length > 0.001f) {
        // The move is capped at the distance left, so the middle lands on the target and does not
        // swing past it: with 0.1 to go and 0.2 possible in a step, it moves 0.1.
        middle.SetPosition(middle.Position() + way * (std::min(length, speed * step) / length));
    }
    beeHistoryCurrentIndex = (beeHistoryCurrentIndex + 1) % static_cast<int>(beeHistory.size());
    if (beesUnleashed && (!followedCharacter || followedCharacter->dying)) bees->Disappear();
    beeHistory[beeHistoryCurrentIndex] = middle.Position();

    // The states come after the middle has moved and been recorded, so the bees steer by this
    // step's path.
    ChooseStates();
    SteerBees();
    if (death.running) StepDeath();
    if (birth.running) StepBirth();
}

Vec3 Beehive::BeePastPosition(int stepsBack) const {
    const int size = static_cast<int>(beeHistory.size());
    const int back = std::clamp(stepsBack, 0, size - 1);
    // Adding the size keeps the index from going negative: with 10 entries, the current one at 2
    // and 5 steps back, (2 - 5 + 10) % 10 = 7.
    return beeHistory[(beeHistoryCurrentIndex - back + size) % size];
}

void Beehive::ChooseStates() {
    const int count = BeeCount();
    for (int i = 0; i < count; ++i) {
        BeeState& state = beeState[i];
        if (!beesUnleashed) {
            state = Walks(i) ? BeeState::WALKONHIVE : BeeState::INACTIVE;
        } else if (followedCharacter) {
            // Walkers and hidden bees join the swarm here too. A bee that has gone over to
            // POSTSWARM stays there while the victim is still set.
            if (state != BeeState::POSTSWARM) state = BeeState::SWARM;
            if (followedCharacter->dying && state == BeeState::SWARM && Hit(randomRateOfPostSwarm)) {
                state = BeeState::POSTSWARM;
            }
        } else {
            // The two draws follow each other, so a bee can pass from SWARM to DISAPPEAR in a
            // single step. From there only Reset brings it back.
            if (state == BeeState::SWARM && Hit(randomRateOfReturnToHive)) state = BeeState::POSTSWARM;
            if (state == BeeState::POSTSWARM && Hit(randomRateOfReturnToHive)) state = BeeState::DISAPPEAR;
        }
    }
}

void Beehive::SteerBees() {
    const float time = Time::Now();
    for (int i = 0; i < BeeCount(); ++i) {
        // A bee that has finished shrinking is hidden and must be left alone, or it would reappear
        // in the sums at full size.
        if (beeState[i] == BeeState::INACTIVE || (beeState[i] == BeeState::DISAPPEAR && !BeeShown(i))) continue;
        Steer(i, time);
    }
}

void Beehive::Steer(int i, float time) {
    GameObject& bee = *beeTransforms[i];
    const Vec2 at = bee.Position2D();
    const float n = static_cast<float>(BeeCount());
    const float seed = static_cast<float>(id);
    const float index = static_cast<float>(i);
    const Vec2 middle = bees->SceneObject().Position2D();
    float& h = randomHeading[i];
    float& m = randomMagnitude[i];
    const auto noise = [&](float timeScale, float offset) {
        // The hive's id and the bee's index shift the noise, so bees do not all drift alike; the
        // offset separates the heading from the magnitude, except for bee 0, where it is
        // multiplied away.
        return PerlinNoise(time * timeScale + seed + offset * index, index);
    };
    const auto along = [&] { return Vec2(std::cos(h), std::sin(h)); };

    Vec2 force, accel;
    float kept = velocityDampeningFriction;
    float facing = Degrees(followBeesVelocity[i]);
    float scale = 1;
    switch (beeState[i]) {
        case BeeState::SWARM: {
            // Taking off 0.5 centres the noise, so the heading can turn either way.
            h += (noise(noiseTemporalSpeedHeading, 23) - 0.5f) * randomOffsetFluctuationRate;
            m = noise(noiseTemporalSpeedMagnitude, 95);
            // The curve gives how many steps behind the middle this bee flies, which strings the
            // swarm out along its path: a value of 12.7 aims it at the place of 12 steps ago.
            const Vec3 trail = BeePastPosition(static_cast<int>(std::floor(followBeeCurve.Evaluate(index))));
            force = along() * randomHeadingSpeed * headingSpeedThroughSwarm.Evaluate(index / n) * m *
                        followBeeDistanceToClumpRandomNoiseMod.Evaluate(Distance(middle, at)) +
                    (XY(trail) - at) * targetModifierSpeed;
            break;
        }
        case BeeState::POSTSWARM:
            h += (noise(0.01f * index + noiseTemporalSpeedHeading, 23) - 0.5f) * randomOffsetFluctuationRate * kTwoPi;
            m = noise(0.01f * index + noiseTemporalSpeedMagnitude, 95);
            force = along() * postSwarmRandomHeadingSpeed * m *
                    followBeeDistanceToClumpRandomNoiseMod.Evaluate(Distance(middle, at));
            kept = postSwarmRandomFriction;
            facing = h;
            scale = 0.9f;
            break;
        case BeeState::DISAPPEAR:
            h += (noise(noiseTemporalSpeedHeading, 23) - 0.5f) * randomOffsetFluctuationRate * kTwoPi;
            m = noise(noiseTemporalSpeedMagnitude, 95);
            force = along() * returnRandomHeadingSpeed * m *
                    disappearBeeDistanceToClumpRandomNoiseMod.Evaluate(Distance(beeSpawnPoint->Position2D(), at));
            accel = force * disappearBeeAccelerationIndexModifier.Evaluate(index) * followBeeAccel * Time::kStep;
            facing = h;
            // Shrinks by a fifth of its present size on each step that moves it. From full size it
            // falls below the 0.03 limit on the 16th such step, since 0.8 to the 16th is about
            // 0.028.
            scale = 0.8f * bee.LocalScale().x;
            break;
        case BeeState::WALKONHIVE: {
            h += (noise(noiseTemporalSpeedHeading, 23) - 0.5f) * beeWalktemporalNoiseSpeed * kTwoPi;
            m = std::max(beeWalkMinimumRandomMagnitude, noise(noiseTemporalSpeedMagnitude, 95));
            const Vec2 walk = beeWalkPoint->Position2D();
            force = along() * beeWalkRandomSpeed * m +
                    (walk - at) * walkingBeeAccelerationDistanceModifier.Evaluate(Distance(walk, at)) * beeWalkSpeed;
            accel = force * Time::kStep;
            kept = beeWalkFriction;
            break;
        }
        case BeeState::INACTIVE: return;
    }
    const float strength = Length(force);
    // Guards the division by strength below; the bee then stays put for this step and keeps its
    // velocity.
    if (strength <= 0.001f) return;
    // Only these two states use the force as a direction and let the curve set its size. The other
    // moving states have set accel themselves.
    if (beeState[i] == BeeState::SWARM || beeState[i] == BeeState::POSTSWARM) {
        accel =
            force / strength * followBeeAccelerationDistanceModifier.Evaluate(strength) * followBeeAccel * Time::kStep;
    }
    Vec2& velocity = followBeesVelocity[i];
    // The velocity is in units per physics step, as the position below adds it without a time
    // factor, and kept is the share that survives each step.
    velocity = (velocity + accel) * kept;
    bee.SetPosition(WithZ(at + velocity, bee.Position().z));
    bee.SetRotation(facing);
    if (beeState[i] == BeeState::DISAPPEAR && scale < 0.03f) {
        ShowBee(i, false);
        // Back to full size once hidden, so the bee is ready for its next flight.
        scale = 1;
    }
    bee.SetLocalScale(Vec3(scale, scale, 1));
}

void Beehive::ShowBee(int bee, bool shown) {
    if (const auto sprite = beeTransforms[bee]->GetComponent<SpriteRenderer>()) sprite->SetEnabled(shown);
}

bool Beehive::BeeShown(int bee) const {
    const auto sprite = beeTransforms[bee]->GetComponent<SpriteRenderer>();
    // The sprite being on is the record of a bee being out; StepDeath counts by it, so hiding a
    // bee in another way would leave it waiting.
    return sprite && sprite->IsEnabled();
}

void Beehive::Reset() {
    ActiveBlock::Reset();
    if (!followBees || beeTransforms.empty()) return;
    // Takes the bees back under the hive before they are placed, undoing the release in
    // SetFollowedCharacter.
    followBees->SetParent(SceneObject());
    followBees->SetLocalPosition(Vec3(0, 0, 0));
    for (int i = 0; i < BeeCount(); ++i) {
        beeTransforms[i]->SetPosition(beeSpawnPoint->Position());
        beeTransforms[i]->SetLocalScale(Vec3(1, 1, 1));
        beeState[i] = Walks(i) ? BeeState::WALKONHIVE : BeeState::INACTIVE;
        ShowBee(i, Walks(i));
    }
    bees->SceneObject().SetPosition(beeSpawnPoint->Position());
    bees->SceneObject().SetActive(false);
    SetSting(false);
    birth = {};
    death = {};
    // Clearing these three lets the hive be touched and its bees let out again.
    beesRequested = beesMoving = beesUnleashed = false;
    followedCharacter = nullptr;
    attackDeadBodyTimer = 0;
    Audio::PostEvent("SFX_Pieces_Beehive_Idle_Reset", SceneObject());
}

void Beehive::Enable() {
    ActiveBlock::Enable();
    for (const auto& bee : beeTransforms) {
        if (const auto sprite = bee->GetComponent<SpriteRenderer>()) sprite->sortingLayer = sorting::kEffects;
    }
}

void Beehive::Place(int playerNumber) {
    ActiveBlock::Place(playerNumber, true, false);
    SharePlacing();
}

void Beehive::Place(int playerNumber, bool sendEvent, bool force) {
    ActiveBlock::Place(playerNumber, sendEvent, force);
    Audio::PostEvent("SFX_Pieces_Beehive_Idle_Start", SceneObject());
    SharePlacing();
}

void Beehive::SharePlacing() {
    for (const auto& bee : beeTransforms) {
        if (const auto sprite = bee->GetComponent<SpriteRenderer>()) sprite->sortingLayer = sorting::kEffects;
    }
    if (bees) {
        // The swarm answers for its own kills, so it needs its own copy of the kill type and the
        // placing player.
        bees->killType = killType;
        bees->placedByPlayerNumber = placedByPlayerNumber;
    }
}

}  // namespace tarnwick
