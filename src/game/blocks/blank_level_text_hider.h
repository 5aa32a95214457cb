#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Text;

/// Shows a text only while the level is not built at one's own pace, whatever the mode turns to meanwhile.
class BlankLevelTextHider : public Component {
public:
    Ref<Text> textElement;

private:
    void Update() override;
};

}  // namespace tarnwick
