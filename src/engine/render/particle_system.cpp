/*
 * Runs an effect in game time: Play starts the emission with its burst, LateUpdate moves the
 * particles and emits those due, and Draw places a sprite for each. Emission ends by Stop or by
 * duration, while particles last until their own lifetime is over or the component is disabled.
 */
#include "engine/render/particle_system.h"

#include <random>

#include "engine/render/painter.h"

namespace tarnwick {
namespace {

// Decoration has its own stream of chance, so that retouching an effect does not change how a seeded game plays.
float Pick(ParticleSystem::Range range) {
    static std::minstd_rand stream;
    return Lerp(range.min, range.max, std::uniform_real_distribution<float>()(stream));
}

}  // namespace

void ParticleSystem::Play() {
    if (emitting) return;
    emitting = true;
    elapsed = 0;
    owed = 0;
    if (emissionEnabled) Emit(burst);
}

void ParticleSystem::Emit(int count) {
    // At or above the cap this is 0 or negative, and the loop does not run.
    count = std::min(count, maxParticles - ParticleCount());
    for (int i = 0; i < count; ++i) {
        const Particle particle = NewParticle();
        // Draw divides by the lifetime, so a particle without one must not enter the list.
        if (particle.lifetime > 0) particles.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    Particle particle{
        .position = area * Vec2(Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})),
        .velocity = Direction(direction + Pick({-spread, spread})) * Pick(startSpeed),
        .rotation = Pick(startRotation),
        .spin = Pick(spin),
        .size = Pick(startSize),
        .lifetime = Pick(startLifetime),
        .age = 0,
        .color = startColor.Evaluate(Pick({0, 1})),
    };
    // The pose is applied once, at birth; otherwise Draw applies the current one each frame.
    if (worldSpace) {
        const Affine pose = SceneObject().DrawnMatrix();
        particle.position = pose.Point(particle.position);
        particle.velocity = pose.Vector(particle.velocity);
        particle.size *= Length(pose.xAxis);
    }
    return particle;
}

int ParticleSystem::DueWithin(float seconds) const {
    if (!emitting || !emissionEnabled) return 0;
    return FloorToInt(owed + std::max(emissionRate, 0.0f) * seconds);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::LateUpdate() {
    const float seconds = Time::Delta();
    // Moving comes first, so new particles are first drawn at their starting place with age 0.
    Move(seconds);
    if (!emitting) return;

    if (emissionEnabled) owed += std::max(emissionRate, 0.0f) * seconds;
    // At 10 per second, a frame of 0.25 seconds owes 2.5: two are emitted, and the 0.5 carried
    // over makes three next time.
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    Emit(due);

    elapsed += seconds;
    if (!looping && elapsed >= duration) Stop();
}

void ParticleSystem::Move(float seconds) {
    // The floor stops a long frame from reversing the motion: drag 5 over 0.3 seconds would give
    // -0.5.
    const float kept = std::max(0.0f, 1 - drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Draw(Painter& painter) {
    if (particles.empty() || sprite.Size().x <= 0) return;
    const Affine pose = SceneObject().DrawnMatrix();
    const Affine space = worldSpace ? Affine{.origin = {0, 0, pose.origin.z}} : pose;
    const Rect rect = sprite.LocalRect();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // Size is a width in units: 0.5 on a sprite 2 units wide gives scale 0.25.
        const float scale = particle.size * sizeOverLifetime.Evaluate(life) / rect.Width();
        const float rotation = faceMotion ? AngleOf(particle.velocity) : particle.rotation;
        Paint paint(particle.color * colorOverLifetime.Evaluate(life) * materialColor);
        paint.additive = additive;
        painter.SetTransform(space * Affine::FromPose(WithZ(particle.position), rotation, {scale, scale}));
        painter.DrawSprite(sprite, rect, paint);
    }
}

}  // namespace tarnwick
