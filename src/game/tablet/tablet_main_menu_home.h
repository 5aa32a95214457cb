#pragma once

#include "engine/scene/component.h"
#include "game/core/main_menu_in_play.h"

namespace tarnwick {

class TabletButton;
class TabletMainMenuOnlineIndicator;

/// The sidebar's page in the main menu, from which local and online play start.
class TabletMainMenuHome : public Component, public MainMenuHome {
public:
    Ref<TabletButton> pleaseUpdateButton;
    /// The play-online key's signs of whether online play can start.
    Ref<TabletMainMenuOnlineIndicator> onlineIndicator;
    /// The outside pages, each shown only while the settings name it; the row shows over the welcome.
    Ref<GameObject> linkRow;
    Ref<TabletButton> forumKey, socialKey, chatKey, shopKey, feedbackKey, bugReportKey;
    /// Blocks a second start.
    bool startGameClicked = false;

    void Initialize(MainMenuInPlay& control);
    void OnClickStartGame();
    void OnClickPlayOnline() override;
    /// The play-online key: the indicator's checks first, then the room list.
    void OnPressPlayOnline();
    /// Online play's mode, for a way into a room other than the room list.
    void PrepareOnlinePlay();
    void OnClickReddit();
    void OnClickTwitter();
    void OnClickDiscord();
    void OnClickStore();
    void OnClickFunReport();
    void OnClickBugReport();
    void OnClickPleaseUpdate();
    void GoToLobbyScene() override;
    void AllowStart() override { startGameClicked = false; }

private:
    void Update() override;
    void OnDisable() override;

    bool CanStart() const;
    void StartLoading();
    static Routine LoadHub();

    Ref<MainMenuInPlay> mainMenuControl;
};

}  // namespace tarnwick
