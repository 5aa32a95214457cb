#pragma once

#include <cstddef>
#include <string>

/// What a player says of themselves becomes state that the host must fit into one message for every newcomer. Without
/// these bounds, one peer could make that impossible.
namespace tarnwick::peer_limits {

inline constexpr std::size_t kMaxLabelBytes = 1024;
inline constexpr std::size_t kMaxOutfits = 64;

/// For a name or an id.
inline bool IsLabel(const std::string& text) { return text.size() <= kMaxLabelBytes; }

}  // namespace tarnwick::peer_limits
