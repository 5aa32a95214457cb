#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class TabletButton;

/// The sidebar's page in a level. It takes away what the mode and the level have no use for.
class TabletPauseMenuHome : public Component {
public:
    // Each is absent when the tablet lacks its screen.
    Ref<TabletButton> loadedLevelButton;
    Ref<TabletButton> saveShareButton;
    Ref<TabletButton> modifiersButton;

private:
    void Start() override;
};

}  // namespace tarnwick
