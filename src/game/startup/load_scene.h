#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Runs the first scene: shows the slogan for three seconds, then the notice until "Init" has loaded.
class LoadScene : public Component {
public:
    Ref<GameObject> slogan;
    Ref<GameObject> notice;

private:
    void Start() override { StartRoutine(LoadInit()); }
    Routine LoadInit();
};

}  // namespace tarnwick
