#pragma once

#include <set>
#include <vector>

#include "engine/core/curve.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/gradient.h"
#include "game/blocks/active_block.h"
#include "game/blocks/visitors.h"

namespace tarnwick {

class Character;
class ParticleSystem;
class Projectile;

/// A fan that blows a column of air from its base towards a target point. Its pushers and its stream do the work.
class UpBlower : public ActiveBlock {};

/// Pushes what is in the blower's column along it, by where it is along the column and off its middle line, in every
/// phase, unless the game is paused. One pusher moves characters, another projectiles. Solid matter between a
/// character and the fan shelters it.
class BlowerPusher : public Component, public IGameEventListener {
public:
    float strength = 1;
    /// How much a character's own speed along the column weakens the push.
    float speedInCommonFactor = 0;
    /// By the share of the way from the base to the target.
    Curve distanceFactor = Curve::Constant(1);
    /// By the distance from the middle line, as a share of the half width.
    Curve offcenterFactor = Curve::Constant(1);
    Ref<GameObject> blowerDirectionTarget, blowerBase, blowerPerpendicular;
    bool projectilePusher = false;
    /// What the looks back to the fan see.
    LayerMask layerMask;

    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void PushProjectiles(Vec2 along, Vec2 base, float length, float castAngle);
    void PushCharacters(Vec2 along, Vec2 across, Vec2 base, float castAngle);
    void PlayCharacterSounds();
    bool Sheltered(const Character& character, Vec2 way, float castAngle) const;

    std::set<Ref<Projectile>> affectedProjectiles;
    std::set<Ref<Character>> affectedCharacters, affectedCharactersLastFrame;
    bool pauseAttraction = false;
    /// Only characters, or only projectiles, are pushed.
    Visitors pushed;
};

/// The stream that shows the column: cut short by solid pieces in the way, and coloured by the phase.
class UpblowerParticleControl : public Component, public IGameEventListener {
public:
    Ref<GameObject> start, end;
    /// Width of the look along the stream.
    float detectorWidth = 0.5f;
    LayerMask layerMask;
    /// The particles' lifetime when nothing is in the way.
    float reduceLengthMod = 1;
    Gradient runModeParticleGradient, buildModeParticleGradient;
    Ref<ParticleSystem> particles;

    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    Vec2 boxDims;
    float distance = 0;
    Ref<Placeable> parentPiece;
};

}  // namespace tarnwick
