#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class PickCursor;
class TabletButton;
class TabletPresetSelectOverlay;
class TabletTextLabel;

/// One row of the preset list: the preset's name, and a delete key for one that a player saved.
class TabletPresetEntry : public Component {
public:
    Ref<TabletTextLabel> nameLabel;
    Ref<TabletButton> deleteButton;
    Ref<TabletPresetSelectOverlay> overlay;
    /// In the game-wide list of presets; -1 for the row of a new preset.
    int presetIdx = -1;

    void OnClickPresetEntry(Ref<PickCursor> cursor);
    void OnClickDeleteButton(Ref<PickCursor> cursor);
};

}  // namespace tarnwick
