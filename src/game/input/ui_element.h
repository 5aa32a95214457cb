#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class UIMenu;

/// Something that a menu or the heads-up display shows and hides.
class UIElement : public Component {
public:
    Ref<UIMenu> menu;

    virtual void Show() = 0;
    virtual void Hide(bool forceQuickHide) = 0;
};

}  // namespace tarnwick
