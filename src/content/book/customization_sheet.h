#pragma once

namespace tarnwick {
class InventoryBook;
}  // namespace tarnwick

namespace tarnwick::book {

/// On the blank page only, after the items: the colour that the book's pieces take, the background, and the levels
/// whose music and whose sounds round about play.
void AddCustomizationSheet(InventoryBook& book);

}  // namespace tarnwick::book
