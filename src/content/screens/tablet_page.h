#pragma once

namespace tarnwick {

/// The templates of the tablet that the books raise: its sidebar, screens and dialog.
void RegisterTabletPage();

}  // namespace tarnwick
