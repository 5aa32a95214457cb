#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Image;
class Text;

/// A banner that stays, through every scene, until it is closed.
class CommonUI : public Component {
public:
    static inline Ref<CommonUI> instance;

    Ref<GameObject> tipsNode;
    Ref<Image> background;
    Ref<Text> tipsText;

    void CloseTips() { tipsNode->SetActive(false); }

private:
    void Awake() override;
};

}  // namespace tarnwick
