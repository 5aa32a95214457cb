/*
 * Gives the cursors' template names as inline constexpr constants, so source files that include
 * this header share one definition of each pointer.
 */
#pragma once

namespace tarnwick {

// The names of the cursors' templates.
inline constexpr const char* kPlacementCursorTemplate = "PiecePlacementCursor";
inline constexpr const char* kPartyCursorTemplate = "PartyCursor";
inline constexpr const char* kPickCursorTemplate = "PickCursor";
inline constexpr const char* kRulePickCursorTemplate = "RulePickCursor";
inline constexpr const char* kPartyPickCursorTemplate = "PartyPickCursor";
inline constexpr const char* kLobbyCursorTemplate = "LobbyCursor";

}  // namespace tarnwick
