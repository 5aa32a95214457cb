#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/blocks/pickables_book.h"
#include "game/core/animals.h"
#include "game/core/game_event.h"
#include "game/cursors/page_types.h"
#include "game/input/swipe_meter.h"

namespace tarnwick {

class BookPauseMenu;
class BookTablet;

class Animator;
class Camera;
class Controller;
class InventoryPage;
class PageButtonPanel;
class PickCursor;
class Text;
struct PlayerInGameRuleEvent;

/// The ring binder that players browse with their pick cursors: a level's items and pause menu, the hub's rules, and
/// the main menu. It shows one page at a time, or raises a screen such as the tablet in its own place. It belongs
/// below the interface camera, and stays open for as long as any player has it open.
class InventoryBook : public Component, public IGameEventListener, public PickablesBook {
public:
    static constexpr int kMaxCursors = 5;

    Ref<GameObject> pageHolder;
    Ref<GameObject> rings;
    /// "On" raises the book.
    Ref<Animator> bookAnimator;
    Ref<PageButtonPanel> pageButtonPanel;
    /// The news picture, shown with the book.
    Ref<GameObject> announcement;
    Ref<InventoryPage> screenPage;
    Ref<InventoryPage> secondScreenPage;
    Ref<InventoryPage> tabletPage;
    /// A level's book: the pause of a match on this machine.
    Ref<BookPauseMenu> pauseMenu;
    Template pickCursorPrefab;
    /// By local player number less 1.
    std::array<Vec3, kMaxCursors> cursorSpawnLocation{};
    // The cursors' areas on a 16:9 screen.
    Rect boundingBox;
    Rect boundingBoxComputerScreen;
    /// From the screen's left edge, in units.
    float horizontalPosition = 0;
    int startNumberingAt = 1;
    /// The first page after the item pages. By hand, players stay below it, or from it on while pausing.
    int optionPageNumber = 0;
    bool dynamicOptionPageNumber = false;
    bool mainMenuBook = false;

    Ref<Camera> uiCamera;
    std::vector<Ref<InventoryPage>> inventoryPages;
    std::vector<Ref<PickCursor>> cursors;
    Ref<InventoryPage> currentScreenpage;
    /// Negative while a screen is raised.
    int currentPage = 0;
    int lastCurrentPage = 0;
    /// While set, Back turns to `backPage`.
    bool backEnabled = false;
    int backPage = 0;
    bool visible = false;
    bool screenMode = false;
    bool pauseMode = false;
    /// This machine may change the rules in it.
    bool showingOnHost = false;
    /// It neither turns nor closes.
    bool frozenOnPage = false;

    bool IsOpen() const override { return visible; }
    bool EditsRules() const override { return showingOnHost; }
    /// The pause menu is opening and cannot be left yet.
    bool frozenWhileOpening = false;

    void Show(bool openSound = true);
    void Hide();
    /// Closes it for every player.
    void ForceClose();
    void FreezeUntilNextFrame();

    void NextPage(int pageDifference = 1, bool allowClearBackPage = true, bool pageTurnSound = true);
    void PreviousPage(bool allowClearBackPage = true, bool pageTurnSound = true);
    /// With `enableBack`, Back returns to the page that is open now.
    void GotoPage(int targetPageNumber, bool enableBack = false, bool pageTurnSounds = false);
    /// Jumps to the first page of a kind, or raises that screen.
    void GotoPage(PageTypes targetPage, bool enableBack = false, bool pageTurnSounds = false);
    void TurnScreenOn(InventoryPage& thisScreen);
    void TurnOffScreens(bool showBook);
    /// Absent unless the tablet is the raised screen.
    Ref<BookTablet> ShownTablet() const;

    /// The player's cursor, disabled. Absent for a local number out of range.
    Ref<PickCursor> AddPlayer(int localPlayerNumber, int networkPlayerNumber, Ref<Controller> input, Animals animal);
    /// Also makes a local player for the controller.
    Ref<PickCursor> AddMainMenuPlayer(int playerNumber, int networkNumber, Ref<Controller> input, Animals animal);
    void RemovePlayer(int networkPlayerNumber, Ref<Controller> input);
    // By network number.
    bool HasCursor(int playerNumber) const { return static_cast<bool>(GetCursor(playerNumber)); }
    Ref<PickCursor> GetCursor(int playerNumber) const;
    void ShowCursor(int playerNumber);
    int ActiveCursors() const { return static_cast<int>(cursors.size()); }
    /// Somebody is choosing.
    bool InInventory() const;

    void HandleEvent(GameEvent& e) override;

private:
    // Its pages and their pickables wake first.
    int ExecutionOrder() const override { return kLate; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CollectPages();
    void NumberPages();
    void FitToScreen();
    Rect GetBoundsForCurrentAspect(const Rect& bounds) const;
    void TurnTo(int page, bool sound);
    void SetPageStates(int openPage);
    void UpdatePages(int openPage);
    void RefreshPageButtons();
    void LowerScreens();
    void ShowAnnouncement(bool show);
    Routine Unfreeze();

    PickCursor& SeatCursor(int localNumber, int networkNumber, Vec3 place, Animals animal);
    void SetCursorBounds(PickCursor& cursor, bool overComputer) const;
    void OnOpenedBy(int playerNumber);
    void OnLeft(bool leavingPauseMenu);
    void OnRuleBookOpened(const PlayerInGameRuleEvent& opening);
    void OnPause(int playerNumber);
    void OnUnpause();

    /// How many players have it open.
    int cursorCounter = 0;
    int prepausePage = 0;
    /// The next turn by hand drops the back target.
    bool clearBackPage = false;
    SwipeMeter swipe;
    Vec2 lastScreenSize;
    std::vector<Ref<Text>> disabledTextElements;
};

}  // namespace tarnwick
