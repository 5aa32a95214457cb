#pragma once

#include <optional>

#include "game/tablet/tablet_screen.h"

namespace tarnwick {

/// Offers the ways out of the present place, and knows how to take each. Only one is ever taken.
class TabletQuitScreen : public TabletScreen {
public:
    enum class DisplayMode { MainMenu, Treehouse, InGameHost, InGameClient };

    Ref<TabletButton> mainMenuQuitButton;
    Ref<TabletButton> backToTreehouseButton;
    Ref<TabletButton> quitToDesktopButton;
    Ref<GameObject> challengeTimesWarning;
    Ref<TabletDisableGroup> buttonDisableGroup;

    /// Whether challenge results still wait to be sent, which the screen warns of; their cache answers it.
    static inline bool (*challengeTimesWaiting)() = nullptr;

    /// With a reason, the main menu shows it as a notice.
    static void ReturnToMainMenu(const std::optional<std::string>& reason = std::nullopt);
    static void CleanUpPlayers();
    static void QuitGame();

    void Initialize(DisplayMode mode);
    void OnClickReturnToTreehouse();
    void OnClickReturnToMainMenu();
    void OnClickQuitToDesktop();
    void OnQuitTriggered();

private:
    void Update() override;

    bool triggered = false;
};

}  // namespace tarnwick
