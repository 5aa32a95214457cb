#pragma once

#include "engine/core/ref.h"
#include "engine/core/resets.h"

namespace tarnwick {

class Controller;

/// The main menu, as the tablet's home page and the procedures that leave the menu ask after it. The menu's control is
/// the one answer, and makes itself known through `find`.
class MainMenuInPlay {
public:
    virtual ~MainMenuInPlay() = default;

    /// Absent outside the main menu.
    static Ref<MainMenuInPlay> Current() { return find ? find() : nullptr; }
    /// Set once by the menu's own code.
    static inline Ref<MainMenuInPlay> (*find)() = nullptr;

    /// The menu has set itself up, which it does in its first frame.
    virtual bool IsSetUp() const = 0;
    /// Gives the book's tablet to that controller, and opens the book when asked.
    virtual void JoinControllerToMainMenu(Ref<Controller> controller, bool popupMainMenuBook) = 0;
    /// A game is about to start, so leaving the book resets nothing.
    virtual void MarkStarting() = 0;
    /// The book has played its part: it goes, before the next scene is built beside it.
    virtual void DiscardBook() = 0;
};

/// The tablet's page in the main menu from which play starts, as the procedures that start a session ask after it. The
/// page is the one answer, and makes itself known through `find`.
class MainMenuHome {
public:
    virtual ~MainMenuHome() = default;

    /// Absent outside the main menu; found also while it is hidden.
    static Ref<MainMenuHome> Find() { return find ? find() : nullptr; }
    /// Set once by the page's own code.
    static inline Ref<MainMenuHome> (*find)() = nullptr;

    /// The hub was loaded from here.
    static inline bool isJumpToLobbyScene = false;
    static inline const bool forgetsJump = Resets::Add(Resets::Engine, [] { isJumpToLobbyScene = false; });

    /// Online play, as its key on the page starts it.
    virtual void OnClickPlayOnline() = 0;
    /// Loads the hub behind the loading screen, once.
    virtual void GoToLobbyScene() = 0;
    /// A start that was blocked as a second one may be made again.
    virtual void AllowStart() = 0;
};

}  // namespace tarnwick
