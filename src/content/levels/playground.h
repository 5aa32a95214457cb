#pragma once

namespace tarnwick {

/// A level with one of everything that a character can do, in which its handling is tuned and tested. No portal leads
/// to it.
inline constexpr const char* kPlaygroundScene = "Playground";
/// The same course with a yard past its goal, where the moving set pieces of levels that are not built yet stand to
/// be ridden. No portal leads to it either.
inline constexpr const char* kPlaygroundYardScene = "PlaygroundYard";

void RegisterPlayground();

}  // namespace tarnwick
