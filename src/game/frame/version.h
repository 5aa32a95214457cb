#pragma once

#include <string>

namespace tarnwick {

// The game's version, from the tuning's "versionNumber" (at least three parts, joined by points).

/// What the build reports: the first three parts, with a "d" where debug aids act outside the editor.
std::string VersionNumber();
/// The first three parts.
std::string VersionNumberProd();
/// Up to four parts.
std::string VersionNumberToShow();
const std::string& FullVersionNumber();

}  // namespace tarnwick
