#pragma once

#include "engine/core/math.h"

namespace tarnwick {
class GameObject;
class InventoryBook;
}  // namespace tarnwick

namespace tarnwick::book {

/// The sheet of online play: hosting, finding a room, joining by code or by address, the region, the room's tag and
/// the streaming channel, with the help and report pages. Its three states share the one sheet.
void AddOnlineSheet(InventoryBook& book);

/// The plate on the book's home page that leads there, with its spinner, its grey and the mark of a ban with its tip.
/// Lay it out after the plates around it, so that the tip lies over them.
void AddPlayOnlinePlate(GameObject& face, Vec2 position, Vec2 size);

}  // namespace tarnwick::book
