#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Text;

/// A row of a list of best times in plain text.
class ChallengeTimeEntry : public Component {
public:
    Ref<Text> numberText;
    Ref<Text> timeText;
    Ref<Text> playerNamesText;

    void Initialize(int number, float time, const std::string& playerNames, Color textColor);
};

}  // namespace tarnwick
