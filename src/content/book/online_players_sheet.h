#pragma once

namespace tarnwick {
class InventoryBook;
}  // namespace tarnwick

namespace tarnwick::book {

/// The sheet of a room's players, one panel each, with the kick question and the report form. A key on the tablet's
/// screen of players opens it.
void AddOnlinePlayersSheet(InventoryBook& book);
/// The panel of one player, as the template "OnlinePlayerPanel".
void RegisterOnlinePlayerPanel();

}  // namespace tarnwick::book
