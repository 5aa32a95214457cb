#pragma once

#include "engine/core/resets.h"
#include "engine/scene/component.h"
#include "game/core/game_event.h"
#include "game/core/main_menu_in_play.h"
#include "game/input/input_receiver.h"

namespace tarnwick {

class Animator;
class Controller;
class InventoryBook;
class PickCursor;
class UISplashScreen;

/// Runs the main menu. It wipes what the last session left behind, and gives the book's tablet to the first controller
/// that presses Accept or Start. When that player leaves the book, it waits for a press again.
class MainMenuControl : public Component, public InputReceiver, public IGameEventListener, public MainMenuInPlay {
public:
    Ref<InventoryBook> inventoryBook;
    /// A press skips them all.
    std::vector<Ref<UISplashScreen>> splashes;
    /// The button that shows the tablet. It is there whenever neither that nor the login window is.
    Ref<GameObject> tabletButton;
    /// Its "Start" mirrors `Started`.
    Ref<Animator> cameraAnimator;

    /// A player is in the book.
    bool started = false;
    /// A game is about to start, so leaving the book resets nothing.
    bool starting = false;

    void JoinControllerToMainMenu(Ref<Controller> controller, bool popupMainMenuBook) override;
    bool IsSetUp() const override { return HasStarted(); }
    void MarkStarting() override { starting = true; }
    void DiscardBook() override;
    /// Shows the tablet, and joins the touch controller if nobody has joined; or hides it.
    void OnTabletButtonClick(bool isShow);
    void OnClickOrderButton();

    void ReceiveEvent(InputEvent& e) override;
    void HandleEvent(GameEvent& e) override;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ForgetPlayers();
    void ForgetSession();
    void SkipSplashes();
    void ShowTablet(bool show);
    bool IsBookInView() const;
    void ResetMenu();

    /// Unscaled seconds since the menu was last joined or reset, so that one press cannot do both.
    static inline float timeSinceLastDisabled = 999;
    static inline const bool forgetsDisabled = Resets::Add(Resets::Engine, [] { timeSinceLastDisabled = 999; });

    Ref<PickCursor> menuCursor;
    /// The next press is the touch controller's own, and no player's.
    bool expectsAutomaticPress = false;
    /// That press comes from a player's click on the tablet's button or the login window's.
    bool playerAskedForMenu = false;
};

}  // namespace tarnwick
