// What the players' books show. tests/e2e/building.py leafs through them by it.

#include "drive/drive.h"
#include "game/blocks/pickable_block.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"

namespace tarnwick::drive {
namespace {

// Every book that is up: its open page or screen, and the items that can be taken from that page.
const Command books("books", [](Arguments&, Json& answer) {
    answer["books"] = Json::array();
    for (const auto& book : GameObject::FindAllOfType<InventoryBook>()) {
        if (!book->Visible) continue;
        Json items = Json::array();
        for (const auto& page : book->InventoryPages) {
            if (page->pageNumber != book->currentPage) continue;
            for (const auto& pickable : page->pickableOnPage) {
                const Ref<PickableBlock> item = pickable->ThisPickableBlock();
                if (item && item->Visible) items.push_back(item->Name());
            }
        }
        answer["books"].push_back({{"name", book->SceneObject().Name()},
                                   {"page", book->currentPage},
                                   {"pages", book->InventoryPages.size()},
                                   {"screen", book->ScreenMode},
                                   {"items", items}});
    }
});

}  // namespace
}  // namespace tarnwick::drive
