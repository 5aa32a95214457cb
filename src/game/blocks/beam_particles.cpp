/*
 * Turns the distance and angle from a character to a target into the speed, rate and transparency
 * of a spark stream and a line. The character and target are set first; then Update decides each
 * frame whether the beam runs, Aim sets its look and DrawLine passes the points to the renderer.
 * The beaming flag limits the start and stop sounds to real changes.
 */
#include "game/blocks/beam_particles.h"

#include "engine/audio/audio.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/character/character.h"
#include "game/frame/game_tuning.h"

namespace tarnwick {

void BeamParticles::SetCharacter(Character& character) {
    emitter = character;
    const auto& colours = GameTuning::Instance().characterColors;
    const int animal = static_cast<int>(character.animalType.Get());
    if (colours.empty()) return;
    // Animal 1 takes entry 0; the clamp sends 0 there too, and numbers past the end to the last
    // entry.
    const Color main = colours.at(std::clamp(animal - 1, 0, static_cast<int>(colours.size()) - 1)).mainColor;
    if (particles) particles->startColor = Gradient{{0.8f, main}, {1, main}};
    lineColour = main;
    if (lineRenderer) lineRenderer->startColor = lineRenderer->endColor = main;
}

void BeamParticles::Update() {
    if (!emitter || !emitter->Enabled()) {
        StopBeam();
    } else if (target) {
        const Vec2 toTarget = target->Position2D() - SceneObject().Position2D();
        if (Dot(toTarget, toTarget) > maxDistance * maxDistance) {
            StopBeam();
        } else {
            StartBeam();
            Aim(toTarget);
        }
    }
    DrawLine();
}

void BeamParticles::Aim(Vec2 toTarget) {
    const float distance = Length(toTarget);
    const float angle = std::atan2(toTarget.y, toTarget.x) * kRadToDeg;
    // With the default range of 0 to 10, a distance of 5 gives t = 0.5. If the curve then yields a
    // = 0.5, the default spark speed is 1 + 0.5 * 3 = 2.5.
    const float t = Clamp01((distance - minDistance) / (maxDistance - minDistance));
    const float ta = Clamp01((angle - minAngle) / (maxAngle - minAngle));
    const float a = beamAlphaVsDistance.Evaluate(t);
    const float b = alphaFromAngle.Evaluate(ta);
    const float grab = Clamp01(beamGrabVsDistance.Evaluate(t));

    if (particles) {
        particles->startSpeed = minParticleSpeed + a * (maxParticleSpeed - minParticleSpeed);
        particles->emissionRate = minEmissionRate + a * b * (maxEmissionRate - minEmissionRate);
        // The sparks leave the character towards the target.
        particles->direction = angle;
    }
    const Vec2 point = target->Position2D();
    const float z = SceneObject().Position().z;
    linePoints.resize(2);
    // A grab of 0 shrinks the line to the target point, and 1 stretches it all the way to the
    // character.
    linePoints[0] = WithZ(point + grab * (emitter->SceneObject().Position2D() - point), z);
    linePoints[1] = WithZ(point, z);
    if (lineRenderer) lineRenderer->startColor = lineRenderer->endColor = lineColour.WithAlpha(b * a * baseBeamAlpha);
}

void BeamParticles::StartBeam() {
    if (particles && !particles->IsEmitting()) particles->Play();
    if (linePoints.empty()) linePoints.assign(2, Vec3());
    if (lineRenderer) lineRenderer->SetEnabled(true);
    if (!std::exchange(beaming, true)) Audio::PostEvent("SFX_Level_Beam_Start", SceneObject());
}

void BeamParticles::StopBeam() {
    if (particles) particles->Stop();
    if (lineRenderer) lineRenderer->SetEnabled(false);
    // Update calls this every frame while the beam is off, so the exchange lets the sound through
    // just once.
    if (std::exchange(beaming, false)) Audio::PostEvent("SFX_Level_Beam_Stop", SceneObject());
}

void BeamParticles::DrawLine() {
    if (lineRenderer) lineRenderer->positions = linePoints;
}

}  // namespace tarnwick
