// What the players' books show. tests/e2e/building.py leafs through them by it.

#include "content/cameras/ui_camera.h"
#include "drive/drive.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/blocks/pickable_block.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"

namespace tarnwick::drive {
namespace {

// Every book that is up: its open page or screen, and the items that can be taken from that page.
const Command books("books", [](Arguments&, Json& answer) {
    answer["books"] = Json::array();
    for (const auto& book : GameObject::FindAllOfType<InventoryBook>()) {
        if (!book->visible) continue;
        Json items = Json::array();
        Json sheets = Json::array();
        for (const auto& page : book->inventoryPages) {
            sheets.push_back({page->animator->StateName(), page->pagePaper->IsEnabled(),
                              page->SceneObject().LocalScale().y, page->textCanvas->IsEnabled(),
                              page->pagePaper->sortingOrder});
            if (page->pageNumber != book->currentPage) continue;
            for (const auto& pickable : page->pickableOnPage) {
                const Ref<PickableBlock> item = pickable->ThisPickableBlock();
                if (item && item->visible) items.push_back(item->Name());
            }
        }
        answer["books"].push_back({{"name", book->SceneObject().Name()},
                                   {"page", book->currentPage},
                                   {"pages", book->inventoryPages.size()},
                                   {"screen", book->screenMode},
                                   {"items", items},
                                   {"sheets", sheets}});
    }
});

// TEMPLATE: a book of that template raised over whatever the screen shows, to look at.
const Command raise("book-raise", [](Arguments& args, Json& answer) {
    auto& book = Instantiate<InventoryBook>(Templates::Get(args.Word()), AddUiCamera().SceneObject());
    book.Show(false);
    answer["pages"] = book.inventoryPages.size();
});

// NUMBER: turns every raised book to that page.
const Command turn("book-turn", [](Arguments& args, Json&) {
    const int page = args.Int();
    for (const auto& book : GameObject::FindAllOfType<InventoryBook>()) {
        if (book->visible) book->GotoPage(page);
    }
});

}  // namespace
}  // namespace tarnwick::drive
