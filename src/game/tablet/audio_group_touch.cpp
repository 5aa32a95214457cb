#include "game/tablet/audio_group_touch.h"

#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "game/tablet/tablet_slider_button.h"

namespace tarnwick {

void AudioGroupTouch::Start() {
    tabletSliderButton = GetComponentInChildren<TabletSliderButton>(Search::IncludeInactive);
    if (tabletSliderButton) tabletSliderButton->SetDisabled(true);
}

void AudioGroupTouch::Update() {
    if (!tabletSliderButton) return;
    // Asked of the area every frame: the interface that lies over the tablet would keep enter and exit from it.
    const bool now = UiRect::Of(SceneObject()).ContainsScreenPoint(Input::MousePosition());
    if (now == inside) return;
    inside = now;
    tabletSliderButton->SetDisabled(!inside);
}

}  // namespace tarnwick
