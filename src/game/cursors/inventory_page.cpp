/*
 * Manages what one page of the book shows. Awake gathers the page's graphics, sprites and
 * pickables into lists, and showing, hiding, layering and numbering then work through those lists.
 * Elements made at run time must come in through AddInstantiatedElements, or these operations pass
 * them by. The paper and its edge are handled apart from the contents, so a sheet can be seen
 * blank. The last function switches a two-panel page between its halves.
 */
#include "game/cursors/inventory_page.h"

#include "engine/animation/animator.h"
#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/blocks/i_pickable.h"
#include "game/blocks/sort_order.h"
#include "game/core/layers.h"
#include "game/cursors/level_bg_page.h"
#include "game/net/lobby_manager.h"
#include "game/net/scene_manager_wrapper.h"
#include "game/platform/allowed_on_platform.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void InventoryPage::Awake() {
    if (!animator) animator = GetComponentInParent<Animator>(Search::IncludeInactive);
    // References that are already set win over the search.
    if (!textCanvas) textCanvas = GetComponentInChildren<Canvas>();
    // The tablet shows and hides its own parts.
    if (pageType == PageTypes::TabletInterface) return;
    pickableOnPage = GetComponentsInChildren<IPickable>();
    CollectGraphics(SceneObject());
}

void InventoryPage::Start() {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    // Needs the canvas group fetched just above, since SetCanvasShow does nothing without one.
    if (SceneManagerWrapper::IsInMainMenu()) SetCanvasShow(false);
}

void InventoryPage::CollectGraphics(const GameObject& container) {
    // AddUnique allows overlapping containers to be collected without listing an element twice.
    for (const auto& graphic : container.GetComponentsInChildren<Graphic>()) AddUnique(graphicsOnPage, graphic);
    for (const auto& sprite : container.GetComponentsInChildren<SpriteRenderer>()) AddUnique(spriteRenders, sprite);
}

// Each restriction that is set can veto the page by itself: in CREATIVE, buildingModesOnly lets it
// through but freeplayOnly does not. Without a lobby manager onlineOnly does not exclude it, and a
// page with no AllowedOnPlatform passes the platform test.
bool InventoryPage::BelongsInBook() const {
    const GameMode mode = RoomRules::Instance().gameMode;
    if (deactivated || !SceneObject().ActiveSelf()) return false;
    if (onlineOnly && LobbyManager::Instance() && !LobbyManager::Instance()->IsInOnlineGame()) return false;
    if (freeplayOnly && mode != GameMode::FREEPLAY) return false;
    if (buildingModesOnly && mode != GameMode::FREEPLAY && mode != GameMode::CREATIVE) return false;
    if (hideInChallengeMode && mode == GameMode::CHALLENGE) return false;
    if (blankLevelOnly && Scenes::ActiveName() != "BlankLevel") return false;
    const auto platforms = GetComponent<AllowedOnPlatform>();
    return !platforms || platforms->GetAllowed();
}

void InventoryPage::ReplaceSelfWithPrefab() {
    GameObject& old = SceneObject();
    Instantiate(useThisPrefabInstead, old.Parent(), [&](GameObject& page) {
        page.SetSiblingIndex(old.SiblingIndex());
        page.SetLocalPosition(old.LocalPosition());
        page.SetLocalRotation(old.LocalRotation());
        page.SetLocalScale(old.LocalScale());
    });
    // This destroys the page's own object, so neither this function nor its caller may touch the
    // page afterwards. The old object has to last until here because the copy takes its parent,
    // place and sibling index from it.
    DestroyImmediate(old);
}

void InventoryPage::DisplayContent(bool show) {
    // Listed elements may have been destroyed since they were collected, and the loops below use
    // them without a check.
    RemoveAbsent(graphicsOnPage);
    RemoveAbsent(spriteRenders);
    RemoveAbsent(pickableOnPage);
    for (const auto& graphic : graphicsOnPage) graphic->SetEnabled(show);
    for (const auto& sprite : spriteRenders) sprite->SetEnabled(show);
    // Shown even when the contents are hidden, which leaves a blank sheet; ShowPaper(false) is
    // what removes it. It follows the sprite loop because the paper may itself be among the
    // collected sprites.
    ShowPaper(true);
    // Last, because a pickable knows which of its own parts should show.
    for (const auto& pickable : pickableOnPage) show ? pickable->Enable() : pickable->Disable();
}

void InventoryPage::ShowPaper(bool show) {
    if (pagePaper) pagePaper->SetEnabled(show);
    if (pageEdge) pageEdge->SetEnabled(show);
}

void InventoryPage::SetPageLayer(int order) {
    if (textCanvas) textCanvas->sortingOrder = order;
    for (const auto& sprite : spriteRenders) sprite->sortingOrder = order;
    for (const auto& pickable : pickableOnPage) {
        pickable->SpriteSortOrder().SetSortOrder(order);
        pickable->SetTextCanvasOrder(order);
    }
    // Set after the loop, which may have given the paper the contents' order. With order 20 the
    // contents draw at 20, the paper at 16 and the edge at 15, so each lies over the next.
    if (pagePaper) pagePaper->sortingOrder = order - 4;
    if (pageEdge) pageEdge->sortingOrder = order - 5;
}

// The stored index and the printed number are separate: (3, 4, 12) stores 3 and prints "4 / 12",
// while a total of 0 prints just "4". A negative index may lack a number text without being
// logged.
void InventoryPage::SetPageNumber(int newPageNumber, int shownPageNumber, int totalPages) {
    pageNumber = newPageNumber;
    for (const auto& pickable : pickableOnPage) pickable->pageNumber = newPageNumber;
    if (pageNumberText) {
        pageNumberText->text = std::to_string(shownPageNumber);
        if (totalPages >= 1) pageNumberText->text += " / " + std::to_string(totalPages);
    } else if (newPageNumber >= 0) {
        Log::Info("Warning! Page {} has no page number text element!", SceneObject().Name());
    }
}

void InventoryPage::SetPageState(State state) { animator->SetInteger("PageState", static_cast<int>(state)); }

void InventoryPage::SetCanvasShow(bool isShow) {
    if (!canvasGroup) return;
    canvasGroup->alpha = isShow ? 1 : 0;
    canvasGroup->takesPointer = isShow;
}

void InventoryPage::AddInstantiatedElements(GameObject& container) {
    for (const auto& pickable : container.GetComponentsInChildren<IPickable>()) {
        // Comes before Enable, so the pickable already knows its page and book when it is enabled.
        AddPickable(pickable);
        pickable->Enable();
    }
    CollectGraphics(container);
}

void InventoryPage::AddPickable(Ref<IPickable> newPickable) {
    AddUnique(pickableOnPage, newPickable);
    newPickable->pageNumber = pageNumber;
    newPickable->inventoryBook = inventoryBook;
}

void LevelBGPage::ShowPanel(bool first) {
    for (const auto& object : pageFirst) object->SetActive(first);
    for (const auto& object : pageSecond) object->SetActive(!first);
    // Only the button to the other panel is offered: on the first panel that is secondBtn.
    firstBtn->SetActive(!first);
    secondBtn->SetActive(first);
    pageNum->text = first ? "1/2" : "2/2";
}

}  // namespace tarnwick
