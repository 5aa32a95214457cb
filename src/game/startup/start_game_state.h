#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Runs the scene "Init": brings up the long-lived services over four frames, while "MainMenu" loads.
class StartGameState : public Component {
public:
    /// The main menu is held back while this is above 0.
    int waitingFor = 0;
    bool loadMainMenu = true;
    Ref<GameObject> loadText;
    Ref<GameObject> gameAnnouncement;

private:
    void Start() override { StartRoutine(StartServices()); }
    void Update() override;

    Routine StartServices();
    Routine LoadMenu();

    bool isLoaded = false;
    bool servicesStarted = false;
};

}  // namespace tarnwick
