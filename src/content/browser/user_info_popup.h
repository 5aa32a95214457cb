#pragma once

namespace tarnwick {

/// The popup of a pressed player name and its entries.
void RegisterUserInfoPopup();

}  // namespace tarnwick
