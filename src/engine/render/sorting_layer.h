#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace tarnwick {

/// A named step of the drawing order. From back to front: "Sky", "Background 4", "Background 3", "Main Background",
/// "GraphPaper", "Background 2", "Background 1", "Default", "MovingBlocks", "Default2", "Player", "Effects",
/// "Foreground Background", "Haze", "UI 1", "UI 2", "UI 3". Any other name means "Default".
class SortingLayer {
public:
    SortingLayer(std::string_view name = "Default");
    SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}
    SortingLayer(const std::string& name) : SortingLayer(std::string_view(name)) {}

    std::string_view Name() const;
    auto operator<=>(const SortingLayer&) const = default;

private:
    int rank;
};

}  // namespace tarnwick
