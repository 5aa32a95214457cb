/*
 * Runs one persistent countdown in unscaled seconds, created by the first call that needs it.
 */
#include "game/save/save_system_protector.h"

#include <algorithm>

namespace tarnwick {
namespace {

Ref<SaveSystemProtector> protector;

}  // namespace

SaveSystemProtector& SaveSystemProtector::Instance() {
    if (!protector) protector = GameObject::Create("SaveSystemProtector").AddComponent<SaveSystemProtector>();
    return *protector;
}

void SaveSystemProtector::Awake() {
    // A second component removes its whole scene object, leaving the first in charge.
    if (protector && protector != this) {
        Destroy(SceneObject());
        return;
    }
    protector = this;
    SceneObject().MakePersistent();
}

// Clamped at zero: 0.1 left and a step of 0.25 give 0.
void SaveSystemProtector::Update() { protectionTime = std::max(0.0f, protectionTime - Time::UnscaledDelta()); }

void SaveSystemProtector::OnDestroy() {
    if (protector == this) Log::Info("SaveSystemProtector shutting down...");
}

}  // namespace tarnwick
