#pragma once

#include "engine/ui/text.h"

namespace tarnwick {

/// Holds a text back until a flip animation has turned its box away.
class TextChanger : public Component {
public:
    std::string nextString;
    Ref<Text> textBox;

    void ChangeToNextString() { textBox->text = nextString; }
};

}  // namespace tarnwick
