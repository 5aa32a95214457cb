/*
 * Turns a layer's name into its place in a back to front list, so that comparing layers compares
 * two numbers: "Default" is 7 and sorts behind "Player" at 10.
 */
#include "engine/render/sorting_layer.h"

#include <array>

#include "engine/core/collections.h"

namespace tarnwick {
namespace {

constexpr std::array<std::string_view, 17> kBackToFront{
    "Sky",     "Background 4", "Background 3", "Main Background", "GraphPaper", "Background 2",          "Background 1",
    "Default", "MovingBlocks", "Default2",     "Player",          "Effects",    "Foreground Background", "Haze",
    "UI 1",    "UI 2",         "UI 3",
};

}  // namespace

SortingLayer::SortingLayer(std::string_view name) : rank(IndexOf(kBackToFront, name)) {
    // An unknown name is not kept: `Name()` then returns "Default".
    if (rank < 0) rank = IndexOf(kBackToFront, "Default");
}

std::string_view SortingLayer::Name() const { return kBackToFront[rank]; }

}  // namespace tarnwick
