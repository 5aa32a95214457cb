#pragma once

namespace tarnwick {

/// The sixth level: a mill on a windy hill at noon, whose turning sails carry decks across the gap, with a wind that
/// changes its way from run to run and windsocks that show it.
void RegisterWindmill();

}  // namespace tarnwick
