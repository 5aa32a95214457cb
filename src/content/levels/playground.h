#pragma once

namespace tarnwick {

/// A level with one of everything that a character can do, in which its handling is tuned and tested. No portal leads
/// to it.
inline constexpr const char* kPlaygroundScene = "Playground";

void RegisterPlayground();

}  // namespace tarnwick
