#pragma once

namespace tarnwick {
class InventoryBook;
}  // namespace tarnwick

namespace tarnwick::book {

/// The sheets of options, of keys and of languages, reached from a plate rather than turned to.
void AddSettingsSheets(InventoryBook& book);
/// The sheets of statistics: play and the animals, the levels with the way to start again, and the items.
void AddStatisticsSheets(InventoryBook& book);

}  // namespace tarnwick::book
