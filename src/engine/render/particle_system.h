#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/gradient.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tarnwick {

/// Emits, moves and draws small sprites in game time. The object's scale applies to their sizes and speeds.
class ParticleSystem : public Renderer {
public:
    /// Each particle draws its own value from between the two.
    struct Range {
        Range(float constant) : min(constant), max(constant) {}
        Range(float min, float max) : min(min), max(max) {}

        float min;
        float max;
    };

    Sprite sprite = "effects/particles#dot";
    bool additive = false;

    bool playOnAwake = true;  // whenever the component is enabled
    bool looping = true;
    float duration = 1;  // of the emission, unless looping
    bool emissionEnabled = true;
    float emissionRate = 10;  // particles per second
    int burst = 0;            // emitted at once by Play
    int maxParticles = 200;
    bool worldSpace = true;  // particles stay behind when the object moves

    Vec2 area;             // size of the box in which particles appear
    float direction = 90;  // degrees, like `spread` to either side of it
    float spread = 0;
    Range startLifetime = 1;
    Range startSpeed = 1;
    Range startSize = 0.25f;  // width in units
    Range startRotation = 0;
    Range spin = 0;           // degrees per second
    bool faceMotion = false;  // the sprite's x axis follows the velocity
    Gradient startColor;      // each particle takes a random colour from it

    Vec2 gravity;
    float drag = 0;  // per second
    Gradient colorOverLifetime{{0.6f, colors::kWhite}, {1, colors::kWhite.WithAlpha(0)}};
    Curve sizeOverLifetime = Curve::Constant(1);

    /// Starts emitting, unless it is doing so.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    void Emit(int count);

    /// How many particles the emission of the next `seconds` brings, as LateUpdate counts them, before the cap of
    /// maxParticles: what sets a particle's start values need only run in a frame where this is more than 0.
    int DueWithin(float seconds) const;
    bool IsEmitting() const { return emitting; }
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float size;
        float lifetime;
        float age;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    Particle NewParticle() const;
    void Move(float seconds);

    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0;
    float owed = 0;  // the fraction of a particle that is due
};

}  // namespace tarnwick
