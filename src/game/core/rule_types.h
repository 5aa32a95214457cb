/*
 * Defines the choices for match limits, party boxes and respawning, and gives each enum a
 * compile-time table that pairs its values with their names as text. The EnumMembers overloads
 * differ only in the type of an unnamed parameter, so the enum passed in picks the table and its
 * value is ignored.
 */
#pragma once

#include <array>

#include "game/core/enum_names.h"

namespace tarnwick {

/// Which limit ends a match that nobody has won.
enum class GameLimitType { NONE, TIME, ROUNDS };

constexpr auto EnumMembers(GameLimitType) {
    using enum GameLimitType;
    // std::to_array takes the length from the rows, so an enumerator added to the enum without a
    // row here still compiles and is simply absent from the table.
    return std::to_array<EnumMember<GameLimitType>>({
        {NONE, "NONE"},
        {TIME, "TIME"},
        {ROUNDS, "ROUNDS"},
    });
}

/// When a round has two party boxes.
enum class DoublePartyBox { Off, TwoPlayers, Always };

constexpr auto EnumMembers(DoublePartyBox) {
    using enum DoublePartyBox;
    return std::to_array<EnumMember<DoublePartyBox>>({
        {Off, "Off"},
        {TwoPlayers, "TwoPlayers"},
        {Always, "Always"},
    });
}

enum class RespawnMode { Off, LivesPerRound, RespawnsPerRound, RespawnsPerMatch };

constexpr auto EnumMembers(RespawnMode) {
    using enum RespawnMode;
    return std::to_array<EnumMember<RespawnMode>>({
        {Off, "Off"},
        {LivesPerRound, "LivesPerRound"},
        {RespawnsPerRound, "RespawnsPerRound"},
        {RespawnsPerMatch, "RespawnsPerMatch"},
    });
}

enum class PartyBoxMode { Standard, Disabled, AutoRandom };

constexpr auto EnumMembers(PartyBoxMode) {
    using enum PartyBoxMode;
    return std::to_array<EnumMember<PartyBoxMode>>({
        {Standard, "Standard"},
        {Disabled, "Disabled"},
        {AutoRandom, "AutoRandom"},
    });
}

}  // namespace tarnwick
