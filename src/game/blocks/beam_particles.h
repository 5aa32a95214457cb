#pragma once

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Character;
class LineRenderer;
class ParticleSystem;

/// A stream of sparks in a character's colour from the character to a point of the level, with a line that reaches
/// out from the point towards it. It shows while the character plays and is near enough; farther away it fades.
class BeamParticles : public Component {
public:
    Ref<ParticleSystem> particles;
    Ref<GameObject> target;
    Ref<Character> emitter;
    // Over the distance from MinDistance to MaxDistance, and over the angle from MinAngle to MaxAngle, each 0 to 1.
    Curve beamAlphaVsDistance = Curve::Constant(1);
    Curve beamGrabVsDistance = Curve::Constant(1);
    Curve alphaFromAngle = Curve::Constant(1);
    float minDistance = 0, maxDistance = 10;  // units
    float minAngle = 0, maxAngle = 180;       // degrees, of the way to the target
    float minParticleSpeed = 1, maxParticleSpeed = 4;
    float minEmissionRate = 0, maxEmissionRate = 20;  // a second
    float baseBeamAlpha = 1;
    Ref<LineRenderer> lineRenderer;
    std::vector<Vec3> linePoints;
    Color lineColour = colors::kWhite;

    void SetCharacter(Character& character);
    void SetTarget(GameObject& point) { target = point; }
    void StartBeam();
    void StopBeam();
    void DrawLine();
    bool Beaming() const { return beaming; }

private:
    void Update() override;
    void Aim(Vec2 toTarget);

    bool beaming = false;
};

}  // namespace tarnwick
