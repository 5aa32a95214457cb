#pragma once

namespace tarnwick {

/// A player's network number is its lobby slot plus one, from 1 to this.
inline constexpr int kLobbySlots = 5;
constexpr bool IsNetworkNumber(int number) { return number >= 1 && number <= kLobbySlots; }

enum class KickReasons { HOST, VOTE, AFK, NONE };

enum class ConnectionQuality { POOR, SLOW, GOOD, GREAT };

enum class SocialPlatform { Undefined, Steam, PSN, XboxLive, Nintendo, Android, Origin, Pelmar };

}  // namespace tarnwick
