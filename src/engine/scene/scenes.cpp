/*
 * Keeps the scene builders by name and a queue of loads, and swaps one scene for another.
 * LoadAsync appends to the queue, Load also discards what stands before its own entry, and
 * AdvanceLoads works on the front entry alone until Activate can replace the scene.
 */
#include "engine/scene/scenes.h"

#include <deque>
#include <map>

#include "engine/core/resets.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

// Start-up spreads its work over the frames that a load takes, and needs at least four.
constexpr int kLoadFrames = 6;
constexpr float kHeldProgress = 0.9f;

struct SceneState {
    std::map<std::string, Scenes::Builder, std::less<>> builders;
    std::deque<std::shared_ptr<SceneLoad>> loads;
    double loadTime = 0;
    std::string activeName;
} state;

// A separate list of references, so that the roots can be destroyed while World's own list
// shrinks.
std::vector<Ref<GameObject>> RootsThatAre(bool persistent) {
    std::vector<Ref<GameObject>> roots;
    for (const auto& root : World::Roots()) {
        if (root->IsPersistent() == persistent) roots.emplace_back(root.get());
    }
    return roots;
}

}  // namespace

Signal<const std::string&> Scenes::sceneUnloaded;
Signal<const std::string&> Scenes::sceneBuilt;
Signal<const std::string&, const std::string&> Scenes::activeSceneChanged;
Signal<const std::string&> Scenes::sceneLoaded;

float SceneLoad::Progress() const {
    // With 3 of the 6 frames left this gives 0.9 * (1 - 0.5) = 0.45.
    return done ? 1 : kHeldProgress * (1 - static_cast<float>(framesLeft) / kLoadFrames);
}

void Scenes::Register(std::string name, Builder builder) { state.builders[std::move(name)] = std::move(builder); }

bool Scenes::Exists(std::string_view name) { return state.builders.contains(name); }

void Scenes::Load(std::string name) {
    const auto load = LoadAsync(std::move(name));
    // An unknown name was never queued, and the loop below would empty the queue looking for it.
    if (load->done) return;
    load->framesLeft = 0;
    for (; state.loads.front() != load; state.loads.pop_front()) state.loads.front()->done = true;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name) {
    auto load = std::make_shared<SceneLoad>();
    if (!Exists(name)) {
        Log::Error("There is no scene named {}", name);
        load->done = true;
        return load;
    }
    load->sceneName = std::move(name);
    load->framesLeft = kLoadFrames;
    state.loads.push_back(load);
    return load;
}

const std::string& Scenes::ActiveName() { return state.activeName; }
std::vector<Ref<GameObject>> Scenes::RootObjects() { return RootsThatAre(false); }

void Scenes::AdvanceLoads() {
    if (state.loads.empty()) return;
    const auto load = state.loads.front();
    if (load->framesLeft > 0) {
        --load->framesLeft;
    } else if (load->allowActivation) {
        // Taken off before activation, because a hook or builder of the new scene may call Load,
        // which pops entries itself.
        state.loads.pop_front();
        Activate(load->sceneName);
        load->done = true;
    }
}

void Scenes::Activate(const std::string& name) {
    // A copy, since the name is overwritten before the last notices need it.
    const std::string previous = state.activeName;
    World::DestroyNow(RootObjects());
    if (!previous.empty()) sceneUnloaded.Emit(previous);
    Resets::End(Resets::Scene);

    state.activeName = name;
    state.loadTime = Time::PreciseNow();
    World::BuildScene([&] {
        state.builders.at(name)();
        // Sent while the new roots are still dormant, so listeners can change the scene before any
        // Awake. A builder that throws skips it.
        sceneBuilt.Emit(name);
    });
    activeSceneChanged.Emit(previous, name);
    sceneLoaded.Emit(name);
}

float Scenes::TimeSinceLoad() { return static_cast<float>(Time::PreciseNow() - state.loadTime); }

void Scenes::Reset() {
    state = {};
    sceneUnloaded.Clear();
    sceneBuilt.Clear();
    activeSceneChanged.Clear();
    sceneLoaded.Clear();
}

}  // namespace tarnwick
