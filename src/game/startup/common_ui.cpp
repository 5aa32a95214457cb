/*
 * Keeps the first banner object alive across scenes and destroys the object of a later one.
 */
#include "game/startup/common_ui.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarnwick {

void CommonUI::Awake() {
    if (instance) {
        Destroy(SceneObject());
        return Log::Error("不应该再次进初始化场景");
    }
    instance = this;
    SceneObject().MakePersistent();
}

}  // namespace tarnwick
