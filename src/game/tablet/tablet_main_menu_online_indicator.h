#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class CanvasGroup;
class Image;
class TabletButton;
class TabletDisableGroup;
class TabletTextLabel;
class UiRect;
struct BackendPlayer;

/// Shows on the tablet main menu's play-online key whether online play can be started: a spinner while the back end
/// is still being asked, the key greyed while it may not be pressed, and, while a cursor rests on it, a tip that
/// tells a banned player how long the ban lasts and why.
class TabletMainMenuOnlineIndicator : public Component, public IGameEventListener {
public:
    using OnResponse = std::function<void(bool)>;
    using BeforeChecksCallback = std::function<void()>;
    using AfterChecksCallback = std::function<void(bool)>;

    /// Seconds that a press waits for the back end's word on this player before it goes on without.
    static constexpr float kBackendWaitLimit = 10;

    Ref<TabletDisableGroup> playOnlineDisableGroup;
    Ref<TabletButton> playOnlineButton;
    Ref<Image> playOnlineSpinner;
    Ref<CanvasGroup> banMessageCanvasGroup;
    Ref<UiRect> banTextContainer;
    Ref<Image> banTipSpinner;
    /// Says what the spinner waits for; shown with it.
    Ref<GameObject> banTipWaitingText;
    Ref<TabletTextLabel> banTipText;
    Ref<TabletTextLabel> banTipPermanentText;
    Ref<TabletTextLabel> banReasonText;
    bool banMessageEnabled = false;
    bool recheckingPermissions = false;

    void SetPlayOnlineButtonState(bool spinnerActive, bool buttonActive);
    /// Holds the key in this state until `ResetForcedSet`.
    void ForceSetOnlineButtonState(bool spinnerActive, bool buttonActive);
    void ResetForcedSet() { recheckingPermissions = false; }
    void EnableBanMessage();
    void HideBan();
    /// A negative `hoursToGo` is a ban without end.
    void ShowBan(int hoursToGo, const std::string& banReason);
    /// Checks that this player may play online, then answers.
    void OnClickPlayOnlineButton(OnResponse onResponse);

    static void PerformMultiplayerChecks(const std::function<void(bool)>& callback) { callback(true); }
    /// Calls `before`, and then, when forced, waits for the back end on `runner` before `after` and `onResponse`.
    static void EnsureMainUserOnlinePermissionsValid(OnResponse onResponse, BeforeChecksCallback before,
                                                     AfterChecksCallback after, Component& runner, bool force);
    /// Answers once the back end has said who this player is, or has been given long enough; false for a banned one.
    static Routine WaitForBackend(OnResponse onResponse, AfterChecksCallback after);

    /// "Options/Start/BannedTipText" with the days and hours left; no hours left reads as the last hour.
    static std::string BanTimeText(int hoursToGo);
    /// The back end is named and is still to say who this player is.
    static bool WaitingForBackend();
    /// What the back end last said of this player's ban.
    static bool Banned();

    void HandleEvent(GameEvent& e) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnPlayerChanged(const BackendPlayer& player);
    void ShowTipSpinner(bool show);
    void ShowBanOf(const BackendPlayer& player);
};

}  // namespace tarnwick
