#pragma once

#include <string>
#include <string_view>

namespace tarnwick::twitch_settings {

/// The chat vote's settings that this machine keeps across starts: whether voting is on, whether the chat shows, and
/// the channel. While the game runs they live in GameTuning; these read them from storage and write them back.
void Load();
void Save();

/// The channel that a typed name stands for: without a leading '#', in lower case.
std::string ChannelOf(std::string_view typed);

}  // namespace tarnwick::twitch_settings
