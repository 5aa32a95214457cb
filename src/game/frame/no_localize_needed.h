#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Marks a text that needs no term.
class NoLocalizeNeeded : public Component {
public:
    bool ignoreTextInChildren = false;
};

}  // namespace tarnwick
