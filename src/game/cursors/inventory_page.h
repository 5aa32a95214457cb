#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/cursors/page_types.h"

namespace tarnwick {

class Animator;
class Canvas;
class CanvasGroup;
class Graphic;
class InventoryBook;
class IPickable;
class PickableButton;
class SpriteRenderer;
class Text;

/// A sheet of a book, or a screen that the book raises over itself.
class InventoryPage : public Component {
public:
    using PageTypes = tarnwick::PageTypes;
    /// The button that leads back from the raised screen.
    static inline Ref<PickableButton> screenBackButton;
    /// The values of the animator's "PageState".
    enum class State { Ahead = -1, Open, Turned };

    PageTypes pageType = PageTypes::NonePage;
    /// Where a screen's back button leads.
    PageTypes screenBackButtonTarget = PageTypes::NonePage;
    Template useThisPrefabInstead;
    /// Turned to from the item sheets, as one of them, though it holds no items.
    bool amongItems = false;

    // Reasons to leave the page out of its book.
    bool onlineOnly = false;
    bool freeplayOnly = false;
    /// Free play and creative.
    bool buildingModesOnly = false;
    bool blankLevelOnly = false;
    bool hideInChallengeMode = false;
    bool deactivated = false;

    Ref<SpriteRenderer> pagePaper;
    Ref<SpriteRenderer> pageEdge;
    Ref<Text> pageNumberText;
    Ref<Canvas> textCanvas;
    Ref<CanvasGroup> canvasGroup;
    /// Steered by "PageState" for a sheet, and by "Up" for a screen.
    Ref<Animator> animator;

    Ref<InventoryBook> inventoryBook;
    /// Its index in the book; negative for a screen.
    int pageNumber = 0;
    std::vector<Ref<IPickable>> pickableOnPage;

    /// Whether the session, the mode, the scene and the platform want it.
    bool BelongsInBook() const;
    void ReplaceSelfWithPrefab();

    void DisplayContent(bool show);
    void SetPageLayer(int order);
    /// With `totalPages` below 1 the number stands alone.
    void SetPageNumber(int newPageNumber, int shownPageNumber, int totalPages);
    void SetPageState(State state);
    void SetCanvasShow(bool isShow);

    /// For rows that are made at run time.
    void AddInstantiatedElements(GameObject& container);
    void AddPickable(Ref<IPickable> newPickable);
    void RemovePickable(Ref<IPickable> removePickable) { std::erase(pickableOnPage, removePickable); }

    // The clips of a turning page call these.
    void ShowContent() { DisplayContent(true); }
    void HideContent() { DisplayContent(false); }
    void ShowPage() { ShowPaper(true); }
    void HidePage() { ShowPaper(false); }

private:
    void Awake() override;
    void Start() override;

    void CollectGraphics(const GameObject& container);
    void ShowPaper(bool show);

    std::vector<Ref<Graphic>> graphicsOnPage;
    std::vector<Ref<SpriteRenderer>> spriteRenders;
};

}  // namespace tarnwick
