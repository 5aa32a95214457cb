#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Collider;
class PickCursor;
class Text;

/// A button that the players' cursors press.
// TODO(cursors): hovering, sounds, tips, pages and masks.
class PickableButton : public Component {
public:
    std::vector<Ref<Collider>> PickColliders;
    Ref<Text> buttonText;

    virtual void Enable(bool /*on*/ = true) {}
    virtual void OnAccept(Ref<PickCursor> /*cursor*/) {}

protected:
    void Awake() override {}
};

}  // namespace tarnwick
