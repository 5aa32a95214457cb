#pragma once

#include "engine/render/enrolled.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Makes the renderers on and below its object sort as one, so that nothing else is drawn between them.
class SortingGroup : public Component, public Enrolled<SortingGroup> {
public:
    SortingLayer sortingLayer;
    int sortingOrder = 0;
};

}  // namespace tarnwick
