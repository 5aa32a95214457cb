#pragma once

#include <string>

#include "sdk/ban_refusal.h"

namespace tarnwick {

struct BackendPlayer;

/// What a banned player is told wherever online play turns them away: until when, and why.
std::string BanWords(const Ban& ban);
/// The same, for the ban that the back end last told of; empty for a player who is not banned.
std::string BanWords(const BackendPlayer& player);

}  // namespace tarnwick
