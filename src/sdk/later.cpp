/*
 * Schedules the action on one persistent object, made at the first call and again should it ever
 * be gone.
 */
#include "sdk/later.h"

#include "engine/scene/component.h"

namespace tarnwick {

void AnswerLater(std::function<void()> action) {
    struct Answerer : Component {};
    static Ref<Answerer> answerer;
    if (!answerer) {
        answerer = GameObject::Create("Platform").AddComponent<Answerer>();
        answerer->SceneObject().MakePersistent();
    }
    answerer->RunAfter(0, std::move(action));
}

}  // namespace tarnwick
