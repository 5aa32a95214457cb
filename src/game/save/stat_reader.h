#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// A text that shows one statistic of the main save.
class StatReader : public Component {
public:
    // TODO(save): read the statistic into the text.
    virtual void Reload() {}
};

}  // namespace tarnwick
