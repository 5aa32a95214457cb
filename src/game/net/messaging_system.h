#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class MessageComponent;

/// The overlay with the two places for notices.
class MessagingSystem : public Component {
public:
    Ref<MessageComponent> RightCorner;
    Ref<MessageComponent> Center;
};

}  // namespace tarnwick
