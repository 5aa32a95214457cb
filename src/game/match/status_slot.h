#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Image;

/// A small picture of how one player of a challenge is doing.
class StatusSlot : public Component {
public:
    enum class SlotState { HIDDEN, ALIVE, DEAD, RETRY, SUCCESS };

    Ref<Image> playerImage, successImage, retryImage;
    /// Until these are set, the slot shows no animal.
    Sprite alive, dead;

    /// RETRY keeps the picture that is there.
    void SetSlot(SlotState state);
};

}  // namespace tarnwick
