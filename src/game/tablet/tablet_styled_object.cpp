#include "game/tablet/tablet_styled_object.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/tablet/tablet_color_scheme.h"

namespace tarnwick {

void TabletStyledObject::ResetStyles() {
    if (colorScheme) return;
    colorScheme = GetComponentInParent<TabletColorScheme>(Search::IncludeInactive);
    if (colorScheme) {
        Log::Warning("Automatically gave {} color scheme from {}", SceneObject().Name(),
                     colorScheme->SceneObject().Name());
    } else {
        Log::Error("Could not find a parent color scheme for {}", SceneObject().Name());
    }
}

void TabletStyledObject::RestyleBelow() {
    const auto widgets = GetComponentsInChildren<TabletStyledObject>(Search::IncludeInactive);
    for (const auto& widget : widgets) widget->colorScheme = colorScheme;
    // Those beside it on its own object restyle themselves, or two of them would restyle each other for ever.
    for (const auto& widget : widgets) {
        if (&widget->SceneObject() != &SceneObject()) widget->ResetStyles();
    }
}

void TabletGroupBg::ResetStyles() {
    TabletStyledObject::ResetStyles();
    if (colorScheme) GetComponent<Image>()->color = colorScheme->groupBgColor;
}

void TabletDisableGroup::SetDisabled(bool value) {
    disabled = value;
    for (const auto& widget : GetComponentsInChildren<TabletStyledObject>(Search::IncludeInactive)) {
        // This walk reaches what lies below a nested group too.
        if (widget.As<TabletDisableGroup>()) {
            widget->disabled = value;
        } else {
            widget->SetDisabled(value);
        }
    }
}

}  // namespace tarnwick
