#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace tarnwick {
namespace {

/// A frame of 500 pieces that swing and bob, or with argument 0 wait to be switched on.
void AnimatedPieces(benchmark::State& state) {
    ManualClock clock;
    Engine::Startup(&clock);
    for (int i = 0; i < 500; ++i) {
        Animator& animator = AddAnimator(GameObject::Create("Piece"));
        animator.Clip("Idle").To("Swing", {when::On("On")}).FromAny({when::Trigger("Reset")});
        animator.Clip("Swing", 2)
            .Loop()
            .Rotation({{0, -40}, {1, 40}, {2, -40}}, Ease::InOut)
            .Y({{0, 0}, {1, 1}, {2, 0}})
            .Event(1, [] {})
            .To("Idle", {when::Off("On")});
        animator.SetBool("On", state.range(0) != 0);
    }
    for ([[maybe_unused]] auto round : state) {
        clock.Advance(1.0 / 60);
        Engine::RunFrame();
    }
    Engine::Shutdown();
}
BENCHMARK(AnimatedPieces)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnwick
