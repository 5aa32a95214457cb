#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Makes glue take its object for another, so that two faces of one thing are not glued to each other.
class CountsAsObject : public Component {
public:
    Ref<GameObject> countAs;
};

}  // namespace tarnwick
