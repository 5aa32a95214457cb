#pragma once

#include <iterator>
#include <utility>
#include <vector>

namespace tarnwick {

namespace Util_ListT {

/// Removes an element by moving the last one into its place.
template <class T>
void SwapRemove(std::vector<T>& list, std::size_t index) {
    if (list.empty()) return;
    std::swap(list.at(index), list.back());
    list.pop_back();
}

}  // namespace Util_ListT

namespace LoopArraysAndLists {

/// The index wrapped into the list, so that -1 is the last element. An empty list leaves it unchanged.
int LoopID(const auto& list, int index) {
    const int size = static_cast<int>(std::size(list));
    return size == 0 ? index : (index % size + size) % size;
}

auto& Loop(auto& list, int index) { return list.at(LoopID(list, index)); }

}  // namespace LoopArraysAndLists
}  // namespace tarnwick
