#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/game_object.h"

namespace tarnwick {

/// A scene on its way in.
class SceneLoad {
public:
    /// While false, the load stops at a progress of 0.9.
    bool allowActivation = true;

    float Progress() const;
    /// Also true for a load that another scene change overtook.
    bool IsDone() const { return done; }

private:
    friend class Scenes;

    std::string sceneName;
    int framesLeft = 0;
    bool done = false;
};

/// One scene is active at a time. Loading another destroys every object that is not persistent, builds the new scene
/// whole and wakes it. That happens between frames, never inside the call that asks for it.
class Scenes {
public:
    /// Makes the scene's roots with GameObject::Create and Instantiate.
    using Builder = std::function<void()>;

    /// A second one of a name replaces the first.
    static void Register(std::string name, Builder builder);
    static bool Exists(std::string_view name);

    /// Loads before the next frame, and drops loads that are under way. An unknown name only logs an error.
    static void Load(std::string name);
    /// Loads over several frames, after those already under way. With an unknown name it is done at once.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name);

    static const std::string& ActiveName();
    /// Seconds of game time since the active scene was built.
    static float TimeSinceLoad();
    /// The roots of the active scene, in order.
    static std::vector<Ref<GameObject>> RootObjects();

    // The notices of one change, in this order. The last two come after the new scene woke and before it starts.
    static Signal<const std::string&> sceneUnloaded;
    /// The new scene is whole and has not woken yet.
    static Signal<const std::string&> sceneBuilt;
    static Signal<const std::string& /*previous*/, const std::string& /*next*/> activeSceneChanged;
    static Signal<const std::string&> sceneLoaded;

private:
    friend class Engine;
    static void AdvanceLoads();
    static void Activate(const std::string& name);
    static void Reset();
};

}  // namespace tarnwick
