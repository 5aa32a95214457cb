#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Collider;

/// A trigger of an item that hands what touches it to the item's `Touch`.
template <class Item>
class TouchZone : public Component {
public:
    Ref<Item> item;

private:
    void OnTriggerEnter(Collider& other) override { Touched(other); }
    void OnTriggerStay(Collider& other) override { Touched(other); }
    void Touched(Collider& other) {
        if (item) item->Touch(other);
    }
};

}  // namespace tarnwick
