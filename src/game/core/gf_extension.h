#pragma once

#include "engine/ui/ui_rect.h"

namespace tarnwick {

namespace GFExtension {

/// Destroys the children at once, from the last to the first.
inline void ClearChildren(GameObject& node) {
    const auto children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) DestroyImmediate(*child);
    for (const auto& left : node.Children()) left->SetParent(nullptr);
}

}  // namespace GFExtension

}  // namespace tarnwick
