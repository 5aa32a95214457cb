#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class MainMenuControl;
class TabletButton;

/// The sidebar's page in the main menu, from which local and online play start.
class TabletMainMenuHome : public Component {
public:
    /// The hub was loaded from here.
    static inline bool isJumpToLobbyScene = false;

    Ref<TabletButton> pleaseUpdateButton;
    /// Blocks a second start.
    bool startGameClicked = false;

    void Initialize(MainMenuControl& control);
    void OnClickStartGame();
    void OnClickPlayOnline();
    /// Loads the hub behind the loading screen, once.
    void GoToLobbyScene();

private:
    void Update() override;

    bool CanStart() const;
    void StartLoading();
    static Routine LoadHub();

    Ref<MainMenuControl> mainMenuControl;
};

}  // namespace tarnwick
