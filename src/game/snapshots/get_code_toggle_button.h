#pragma once

#include "engine/core/color.h"
#include "game/cursors/pickable_button.h"

namespace tarnwick {

class GetCodeToggleGroup;

/// One choice of a GetCodeToggleGroup. Pressed, it tells its group, which decides what that means.
class GetCodeToggleButton : public PickableButton {
public:
    Ref<GetCodeToggleGroup> toggleGroup;
    /// What the group answers while this one is chosen.
    int toggleValue = 0;
    /// Optional: shows whether it is chosen.
    Ref<Image> bgImage;

    void SetBGColor(Color color);
    void OnAccept(Ref<PickCursor> cursor) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace tarnwick
