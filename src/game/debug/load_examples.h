#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace tarnwick {

/// For the buttons of demonstration scenes.
class LoadExamples : public Component {
public:
    void LoadExample(const std::string& level) const { Scenes::Load(level); }
};

}  // namespace tarnwick
