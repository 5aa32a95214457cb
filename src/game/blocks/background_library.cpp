/*
 * Keeps one library of background templates for the whole run and finds them by type.
 */
#include "game/blocks/background_library.h"

namespace tarnwick {

BackgroundLibrary& BackgroundLibrary::Instance() {
    if (!instance) instance = GameObject::Create("BackgroundLibrary").AddComponent<BackgroundLibrary>();
    return *instance;
}

void BackgroundLibrary::Awake() {
    if (!instance) instance = this;
    if (instance != this) return Destroy(SceneObject());
    // The one library lasts for the run, whichever scene made it.
    SceneObject().MakePersistent();
}

Template BackgroundLibrary::GetBackground(BackgroundType type) const {
    // Every template here must carry a CustomBackground on its prototype; of two with the same
    // type, the earlier wins.
    for (const Template& candidate : backgrounds) {
        if (candidate.Prototype().GetComponent<CustomBackground>()->background == type) return candidate;
    }
    return {};
}

}  // namespace tarnwick
