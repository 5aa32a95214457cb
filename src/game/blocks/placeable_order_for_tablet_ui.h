#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Placeable;

/// The prototypes of the items, in the order in which the tablet lists them.
class PlaceableOrderForTabletUi : public Component {
public:
    std::vector<Ref<Placeable>> blocks;
};

}  // namespace tarnwick
