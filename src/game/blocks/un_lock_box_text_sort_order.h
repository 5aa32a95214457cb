#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Canvas;

/// Moves an unlock box's captions among what is drawn, as its animations go: in front of the box while it hangs,
/// behind it while it falls, and above the whole level while it is on show in the middle of the screen.
class UnLockBoxTextSortOrder : public Component {
public:
    Ref<Canvas> unlockBoxTextAndImage;

    static constexpr int kFrontOrder = 15;

    void MoveToFrontSortOrder();
    void MoveToEffectSortOrder();
    void MoveToUISortOrder();
};

}  // namespace tarnwick
