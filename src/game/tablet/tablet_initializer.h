#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tarnwick {

/// Gives the book on its object a tablet.
class TabletInitializer : public Component {
public:
    Template tabletPagePrefab;

private:
    void Awake() override;
};

}  // namespace tarnwick
