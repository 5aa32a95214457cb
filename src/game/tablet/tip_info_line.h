#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Text;

/// One line of the tip about a shared level.
class TipInfoLine : public Component {
public:
    Ref<Text> keyText;
    Ref<Text> valueText;
};

}  // namespace tarnwick
