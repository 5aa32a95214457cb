#pragma once

#include "engine/core/collections.h"
#include "engine/core/resets.h"
#include "engine/scene/component.h"
#include "game/cursors/book_tablet.h"

namespace tarnwick {

class Canvas;
class InputField;
class InventoryBook;
class PickCursor;
class TabletClickable;
class TabletColorScheme;
class TabletInGameModsScreen;
class TabletMainMenuHome;
class TabletModalOverlay;
class TabletPresetSelectOverlay;
class TabletQuitScreen;
class TabletRulesScreen;
class TabletScreen;
class TabletSidebar;
class TabletTreehouseMenuHome;

/// Marks one of the tablet's four layers. Whatever a cursor can point at lies below one.
class TabletClickableLayer : public Component {};

/// The screen that a book raises for menus, rules and options. It shows one screen at a time, with a sidebar and two
/// overlays above it, and is worked by the book's pick cursors, several at once, never by the pointer itself.
class Tablet : public Component, public BookTablet {
public:
    std::vector<Ref<TabletScreen>> tabletScreens;
    Ref<TabletScreen> loadingScreen;
    /// Stands behind the open sidebar.
    Ref<TabletScreen> emptyScreen;
    Ref<TabletQuitScreen> quitScreen;
    Ref<TabletSidebar> tabletSidebar;
    Ref<TabletColorScheme> defaultScheme;
    Ref<TabletMainMenuHome> mainMenuHome;
    Ref<TabletTreehouseMenuHome> tabletTreehouseMenuHome;
    // A tablet may do without these.
    Ref<TabletRulesScreen> rulesScreen;
    Ref<TabletModalOverlay> modalOverlay;
    Ref<TabletPresetSelectOverlay> presetOverlay;
    Ref<GameObject> pickableBlockButtonsOverlay;
    /// In a level it moves below `inGameModifiersContainer`, and the modifiers show on a screen of their own.
    Ref<GameObject> modifiersContainer;
    Ref<GameObject> inGameModifiersContainer;
    Ref<TabletInGameModsScreen> inGameModsScreen;

    /// The outgoing screen fades here, above the incoming one.
    Ref<GameObject> transitionTopLayer;
    Ref<GameObject> transitionBottomLayer;
    Ref<TabletClickableLayer> mainLayer;
    Ref<TabletClickableLayer> sidebarLayer;
    Ref<TabletClickableLayer> modalLayer;
    Ref<TabletClickableLayer> presetLayer;
    /// Switched off in a local session.
    std::vector<Ref<GameObject>> hiddenOfflineElements;

    Ref<InventoryBook> book;
    /// Absent until the first show.
    Ref<TabletScreen> currentScreen;

    bool CurrentlyShown() const override;
    void OnShowTablet() override;
    void OnHideTablet() override;
    void ResetStyles();

    void TransitionTo(TabletScreen& screen);
    /// From the sidebar, which closes.
    void GotoScreen(TabletScreen& screen);
    void GotoModifiers() override;
    void OpenTreehouseHome() override;
    void OpenBurgerMenu();
    void OpenQuitMenu();
    bool OnPressBack(Ref<PickCursor> cursor) override;
    bool OnRotateLeft(Ref<PickCursor> cursor) override;
    bool OnRotateRight(Ref<PickCursor> cursor) override;

    // Pointing (tablet_pointing.cpp)

    bool OnClick(Ref<PickCursor> cursor) override;
    /// What lies on top under the cursor, if its layer is the one that answers now.
    Ref<GameObject> GetTopPointedObject(const PickCursor& cursor) const;
    void AccumulateCursorScroll(Ref<PickCursor> cursor, float xScroll, float yScroll) override;
    void ClearHoverEffects();
    /// Starts typing into the field, and asks for the on-screen keyboard for the cursor that chose it.
    static void ActivateInputField(Ref<InputField> inputField, std::function<void(const std::string&)> onEndEdit,
                                   Ref<PickCursor> cursor = {});

private:
    void Awake() override { clickEventReceiver = this; }
    void Start() override { SetUp(); }
    void Update() override;
    void LateUpdate() override;

    /// Once: in its first frame, or when it is shown before that.
    void SetUp();
    void AdaptToPlace();
    void GoHome();
    Routine BackOut();

    bool Answers(Ref<TabletClickableLayer> layer) const;
    void TrackCursors();
    void MoveHover(Ref<PickCursor> cursor, Ref<GameObject> from, Ref<GameObject> to);
    void EndAbandonedHovers();

    static inline bool introShown = false;
    static inline const bool forgetsIntro = Resets::Add(Resets::Engine, [] { introShown = false; });

    Ref<Canvas> canvas;
    /// The screen that Back left for the sidebar.
    Ref<TabletScreen> lastBackedScreen;
    RoutineHandle backingOut;
    /// What each of the book's cursors last pointed at.
    OrderedMap<Ref<PickCursor>, Ref<GameObject>> trackedCursors;
    OrderedMap<Ref<TabletClickable>, int> hoverCounts;
    Vec2 scrollImpulse{0, 0};
};

}  // namespace tarnwick
