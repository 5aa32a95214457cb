#pragma once

namespace tarnwick {

/// A block's weight in the party box under the default rules.
enum class Rarity { NeverPick = 0, Rare = 200, Normal = 1000, Common = 2000 };

}  // namespace tarnwick
