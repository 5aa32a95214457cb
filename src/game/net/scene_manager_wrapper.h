#pragma once

#include <string>

#include "engine/scene/routine.h"

namespace tarnwick {

/// How the game changes scenes: as the engine does, but telling those who need to know.
class SceneManagerWrapper {
public:
    static void LoadScene(const std::string& sceneName);
    /// Empties the scene at the end of the frame, if it is the active one.
    static void UnloadSceneAsync(const std::string& sceneName);
    static bool IsInMainMenu();

    /// After half a second of game time, tears the active scene down and only then loads the next. Start it on a
    /// persistent object, or it ends with the old scene.
    static Routine DoGentleSceneLoad(std::string sceneName);
};

}  // namespace tarnwick
