// The hub's level terminal, which no control of the book leads to yet: shown here to look at.

#include "drive/drive.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/page_types.h"

namespace tarnwick::drive {
namespace {

const Command show("terminal-show", [](Arguments&, Json&) {
    for (const auto& book : GameObject::FindAllOfType<InventoryBook>()) {
        if (book->Visible && book->SecondScreenPage) book->GotoPage(PageTypes::SecondComputerTerminal, false, false);
    }
});

}  // namespace
}  // namespace tarnwick::drive
