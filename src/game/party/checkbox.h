#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Animator;
class SpriteRenderer;

/// A box of the plain board; the sprite on its object is the box itself.
class Checkbox : public Component {
public:
    // It takes one of each by chance.
    std::vector<Sprite> boxes;
    std::vector<Sprite> checks;
    Ref<SpriteRenderer> check;
    Ref<Animator> checkAnim;  // optional

    bool Checked() const { return checked; }
    void SetChecked(bool value);
    void Show();
    void Hide();

private:
    void Awake() override;

    bool checked = false;
};

}  // namespace tarnwick
