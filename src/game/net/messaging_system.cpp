#include "game/net/messaging_system.h"

#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "game/cursors/inventory_book.h"
#include "game/net/message_component.h"

namespace tarnwick {
namespace {

/// Looked up only as a notice comes, which is seldom: no book keeps a count of its screens.
bool ABookShowsAScreen() {
    const auto books = GameObject::FindAllOfType<InventoryBook>();
    return std::any_of(books.begin(), books.end(),
                       [](const Ref<InventoryBook>& book) { return book && book->ScreenMode; });
}

}  // namespace

void MessagingSystem::PlaceCorner() {
    if (!RightCorner) return;
    overScreens = ABookShowsAScreen();
    UiRect::Of(RightCorner->SceneObject()).SetPlacement(overScreens ? cornerPlaceOverScreens : cornerPlace);
}

void MessagingSystem::LateUpdate() {
    // Only while a notice is seen: the books are looked for then alone.
    if (!RightCorner || !RightCorner->canvasGroup || RightCorner->canvasGroup->alpha <= 0) return;
    if (ABookShowsAScreen() != overScreens) PlaceCorner();
}

}  // namespace tarnwick
