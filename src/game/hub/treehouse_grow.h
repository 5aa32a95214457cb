#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

/// The tree of the tree house, which grows a stage with each level that the main player has opened.
class TreehouseGrow : public Component {
public:
    int treeState = 0;
    // One per stage: shown from that stage on, and shown at that stage alone.
    std::vector<Ref<GameObject>> enableBelow, enableExact;

    void SetNewState(int newState);

private:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ResetScoreboardToggle() const;
};

}  // namespace tarnwick
