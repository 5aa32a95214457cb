/*
 * Copies three chat settings between storage and the GameTuning singleton, and normalises typed
 * channel names. Load passes the tuning's present values as fallbacks, so a setting that was never
 * stored keeps what the tuning held before the call.
 */
#include "game/frame/twitch_settings.h"

#include "engine/storage/stored_settings.h"
#include "engine/text/strings.h"
#include "game/frame/game_tuning.h"

namespace tarnwick::twitch_settings {
namespace {

// These names tie Load to Save; values stored under an old name are no longer found if it changes.
constexpr const char* kVotingKey = "TwitchVoting";
constexpr const char* kChatDisplayKey = "TwitchChatDisplay";
constexpr const char* kChannelKey = "TwitchChannelName";

}  // namespace

void Load() {
    GameTuning& tuning = GameTuning::Instance();
    // Flags are stored as 1 or 0, and a stored number other than 1 reads as off.
    tuning.enableTwitchVoting = StoredSettings::GetInt(kVotingKey, tuning.enableTwitchVoting ? 1 : 0) == 1;
    tuning.showTwitchChat = StoredSettings::GetInt(kChatDisplayKey, tuning.showTwitchChat ? 1 : 0) == 1;
    tuning.twitchChannelName = StoredSettings::GetString(kChannelKey, tuning.twitchChannelName);
}

void Save() {
    const GameTuning& tuning = GameTuning::Instance();
    StoredSettings::SetInt(kVotingKey, tuning.enableTwitchVoting ? 1 : 0);
    StoredSettings::SetInt(kChatDisplayKey, tuning.showTwitchChat ? 1 : 0);
    StoredSettings::SetString(kChannelKey, tuning.twitchChannelName);
}

std::string ChannelOf(std::string_view typed) {
    if (typed.starts_with('#')) typed.remove_prefix(1);
    return ToLower(typed);
}

}  // namespace tarnwick::twitch_settings
