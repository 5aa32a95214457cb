#pragma once

namespace tarnwick {

/// Registers the three books: "InventoryBook" of a level, "RuleBook" of the hub and "MainMenuBook".
void RegisterBooks();

}  // namespace tarnwick
