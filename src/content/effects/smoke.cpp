/*
 * Turns a table of puffs into the templates of one smoke pool. AddSmokePool creates the pool and
 * gives it a template for each row; BuildPuff later makes a puff from its row, with a picture, an
 * effect and an animator. The "Poof" trigger starts the animation, whose last event tells the
 * effect that it is done.
 */
#include "content/effects/smoke.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/smoke_effect.h"
#include "game/character/smoke_pool.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

using enum SmokePool::SmokeType;

// One row of the table: art is the stem of the frame names, seconds the length of the whole
// animation, and offset the shift from the place where the puff is asked for.
struct Puff {
    SmokePool::SmokeType type;
    const char* name;
    const char* art;
    float seconds;
    Vec2 offset;
    Vec2 scale{1, 1};
};

constexpr int kPuffFrames = 7;
constexpr float kFeet = -0.44f;  // from a character's origin
constexpr float kFlank = 0.32f;

// Both wall puffs share one set of frames; the right one is mirrored by a scale of -1 across.
constexpr Puff kPuffs[] = {
    {POOF, "Poof", "poof", 0.4f, {0, 0}, {1.8f, 1.8f}},
    {JUMP, "Jump Smoke", "jump", 0.3f, {0, kFeet}},
    {WallL, "Wall Smoke Left", "wall", 0.3f, {-kFlank, 0}},
    {WallR, "Wall Smoke Right", "wall", 0.3f, {kFlank, 0}, {-1, 1}},
    {LAND, "Land Dust", "land", 0.32f, {0, kFeet}},
    {UIPOOF, "UI Poof", "poof", 0.35f, {0, 0}},
    {MULTIJUMP, "Multi-jump Smoke", "ring", 0.3f, {0, kFeet}},
    {AnimalCannonSmoke, "Cannon Smoke", "blast", 0.45f, {0, 0}},
    {AnimalCannonBlur, "Cannon Blur", "blur", 0.22f, {0, 0}},
};

void BuildPuff(GameObject& root, const Puff& puff) {
    // The interface's puff differs in layer, sorting and clock: on unscaled time it plays at full
    // speed even while the game's time is slowed.
    const bool onInterface = puff.type == UIPOOF;
    root.SetLayer(onInterface ? layers::kUI : layers::kParticles);
    auto& picture = root.AddComponent<SpriteRenderer>();
    picture.sortingLayer = onInterface ? sorting::kUI3 : sorting::kEffects;

    auto& effect = root.AddComponent<SmokeEffect>();
    effect.positionOffset = WithZ(puff.offset);
    effect.defaultScale = WithZ(puff.scale, 1);

    std::vector<Sprite> frames;
    // Frames count from zero, so "poof" runs from effects/smoke#poof0 to effects/smoke#poof6.
    for (int frame = 0; frame < kPuffFrames; ++frame)
        frames.emplace_back(fmt::format("effects/smoke#{}{}", puff.art, frame));
    Animator& animator = AddAnimator(root, onInterface ? Animator::Timing::Unscaled : Animator::Timing::Game);
    animator.Clip("Idle");
    animator.Clip("Poof", puff.seconds)
        .FromAny({when::Trigger("Poof")})
        .Frames(picture, frames)
        .Event(puff.seconds, effect, &SmokeEffect::DonePoofing);
}

}  // namespace

SmokePool& AddSmokePool() {
    const Template pool("SmokePool", [](GameObject& root) {
        auto& smoke = root.AddComponent<SmokePool>();
        for (const Puff& puff : kPuffs) {
            // Capturing the row by reference is sound because kPuffs has static storage; a row
            // copied into the loop would be gone when the builder runs.
            smoke.SetTemplate(puff.type, Template(puff.name, [&puff](GameObject& effect) { BuildPuff(effect, puff); }));
        }
    });
    return Instantiate<SmokePool>(pool);
}

}  // namespace tarnwick
