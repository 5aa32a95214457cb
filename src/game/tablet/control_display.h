#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/input/ui_graphic.h"

namespace tarnwick {

/// A set of control hints, with or without the one for the item book.
class ControlDisplay : public UIGraphic {
public:
    bool ShowInventory = false;
    Ref<SpriteRenderer> YButton;
    Ref<SpriteRenderer> InventoryText;

    void Show() override {
        UIGraphic::Show();
        if (ShowInventory) return;
        YButton->SetEnabled(false);
        InventoryText->SetEnabled(false);
    }
};

}  // namespace tarnwick
