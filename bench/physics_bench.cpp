#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace tarnwick {
namespace {

/// A solid cell with three triggers, one of which reaches into the cell below.
Rigidbody& AddBenchPiece(Vec2 position) {
    GameObject& root = GameObject::Create("Piece");
    root.SetPosition(position);
    root.AddChild("Solid").AddComponent<BoxCollider>();
    AddBoxTrigger(root.AddChild("Placement"), {0.9f, 0.9f});
    AddBoxTrigger(root.AddChild("Hazard"), {0.5f, 0.5f});
    AddBoxTrigger(root.AddChild("Support", {0, -0.5f}), {0.5f, 0.3f});
    return root.AddComponent<Rigidbody>(BodyType::Kinematic);
}

/// One step of 500 stacked pieces inside a placement area; the argument says how many of them move.
void StepOfAFullLevel(benchmark::State& state) {
    ManualClock clock;
    Engine::Startup(&clock);
    AddBoxTrigger(GameObject::Create("Area"), {1000, 1000});
    std::vector<Ref<Rigidbody>> movers;
    for (int i = 0; i < 500; ++i) {
        Rigidbody& piece = AddBenchPiece({i / 20 * 2, i % 20});
        if (i < state.range(0)) movers.emplace_back(piece);
    }
    for (auto _ : state) {
        for (const auto& mover : movers) mover->SetVelocity({0, 3 * std::cos(Time::Now())});
        clock.Advance(0.02);
        Engine::RunFrame();
    }
    Engine::Shutdown();
}
BENCHMARK(StepOfAFullLevel)->Arg(0)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick
