#pragma once

#include <pugixml.hpp>

namespace tarnwick::fuzz {

/// Builds a read snapshot into the empty scene as a level's start does, runs a frame, saves it again, and clears
/// what it built. Needs the game booted.
void BuildAndClear(const pugi::xml_document& document);

}  // namespace tarnwick::fuzz
