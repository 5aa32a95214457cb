/*
 * Derives the shorter version strings from the one in the tuning by cutting it at its points.
 */
#include "game/frame/version.h"

#include <algorithm>

#include "engine/text/strings.h"
#include "game/frame/game_tuning.h"

namespace tarnwick {
namespace {

std::string FirstVersionParts(const std::string& version, std::size_t count) {
    auto parts = Split(version, '.');
    parts.resize(std::min(parts.size(), count));
    return Join(parts, ".");
}

}  // namespace

std::string VersionNumber() {
    return GameTuning::Instance().debugOutsideEditor ? VersionNumberProd() + "d" : VersionNumberProd();
}

std::string VersionNumberProd() { return FirstVersionParts(FullVersionNumber(), 3); }

std::string VersionNumberToShow() { return FirstVersionParts(FullVersionNumber(), 4); }

const std::string& FullVersionNumber() { return GameTuning::Instance().versionNumber; }

}  // namespace tarnwick
