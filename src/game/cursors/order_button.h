#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace tarnwick {

/// The main menu's button to the platform's page. Once the book has been shown, it answers only while that is closed.
class OrderButton : public Component {
public:
    static Ref<OrderButton> Instance() { return instance; }
    static inline Ref<OrderButton> instance;

    void OnBookShown() { SetClickable(!std::exchange(firstDiscard, true)); }
    void SetClickable(bool clickable) { image->takesPointer = clickable; }

private:
    void Start() override {
        instance = this;
        image = GetComponent<Image>();
    }

    Ref<Image> image;
    bool firstDiscard = false;
};

}  // namespace tarnwick
