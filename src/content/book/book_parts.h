#pragma once

#include <string>

#include "engine/scene/template.h"
#include "game/cursors/page_types.h"
#include "game/cursors/pickable_button_kinds.h"

/// What the books are made of: boards, sheets that turn on the rings, the screens that rise over a book, and the
/// buttons on them. Every book draws on the sorting layer "UI 1", over the match's boards and under the cursors.
namespace tarnwick {
class InventoryBook;
class InventoryPage;
}  // namespace tarnwick

namespace tarnwick::book {

/// A sheet's size, in units. Sheets hang from the rings: their origin is the middle of their top edge.
inline const Vec2 kSheetSize{10.2f, 12.2f};
/// Where the rings, and so the tops of the sheets, lie in the book.
inline constexpr float kRingLine = 5.9f;

/// Adds the board, the page holder, the rings and the animator that raises the book; fills in the book's fields for
/// them. `cover` is a symbol of book/book.svg.
GameObject& AddBinding(InventoryBook& book, const std::string& cover);

/// Adds an empty sheet of `type` to the book's page holder, with its paper, its turning and its number.
InventoryPage& AddSheet(InventoryBook& book, const std::string& name, PageTypes type);
/// A heading along the top of a sheet, showing a term.
void AddHeading(InventoryPage& sheet, const std::string& term);
/// A world canvas of the sheet's size, on which texts and plates are placed. Top left is (0, 0) in units, y down.
GameObject& SheetCanvas(InventoryPage& sheet);

/// Lays the pictures of every item out on as many item sheets as they need.
void AddItemSheets(InventoryBook& book, bool inHub);

/// A round arrow that turns the sheet it lies on forwards or back.
PickableInventoryButton& AddTurnArrow(InventoryPage& sheet, bool forward);
/// The same arrow, leading to the first sheet of a kind: for sheets beyond those that players turn by hand.
PickableTableOfContents& AddArrowTo(InventoryPage& sheet, bool forward, PageTypes target);

/// A plate with a label that the cursors press. `position` is its middle on the sheet, in units from the top middle.
template <class Kind = GenericButton>
Kind& AddPlate(GameObject& parent, const std::string& name, const std::string& term, Vec2 position,
               Vec2 size = {6.4f, 1.3f});

/// A screen that the book raises over itself: a tablet's frame, with its contents below `Screen`.
InventoryPage& AddScreen(InventoryBook& book, const std::string& name, PageTypes type);

/// One tab on the right edge for each item page.
void AddPageTabs(InventoryBook& book, GameObject& binding, int tabs);

}  // namespace tarnwick::book
