#pragma once

#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/scene/component.h"
#include "game/input/input_key.h"

namespace tarnwick {

class Image;
class Text;

/// While a keyboard is in use, shows on a touch control the keys that press it.
class TouchKeyLabel : public Component {
public:
    /// Their keys are shown side by side.
    std::vector<InputKey> actions;
    /// For a control that no action is bound to.
    KeyCode fixedKey = KeyCode::None;
    /// It shows only while this does.
    Ref<Image> control;
    Ref<Image> cap;
    Ref<Text> label;

    /// A key's name as its cap would bear it; empty for no key.
    static std::string CapText(KeyCode key);

private:
    void LateUpdate() override;
    std::string KeysText() const;
};

}  // namespace tarnwick
