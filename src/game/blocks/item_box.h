#pragma once

#include "engine/core/ref.h"

namespace tarnwick {

class GameObject;

/// What holds the items that the players pick from between rounds, as an item sees it: the item goes into its
/// carton. The party box answers it.
class ItemBox {
public:
    virtual ~ItemBox() = default;

    /// What comes and goes, with the items in it.
    virtual Ref<GameObject> Carton() const = 0;
};

}  // namespace tarnwick
