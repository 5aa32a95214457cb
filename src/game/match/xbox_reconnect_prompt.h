#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Image;
class MultiControllerButton;
class Text;

/// Asks one player to connect a controller again.
class XboxReconnectPrompt : public Component {
public:
    Ref<Text> message;
    Ref<MultiControllerButton> button;
    Ref<Image> background;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetShown(bool shown);
};

}  // namespace tarnwick
