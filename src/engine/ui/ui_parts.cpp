/*
 * Gathers in one pass over an object's components what the interface code asks about it, and
 * combines the canvas groups above an object. The pointers found are borrowed from the components,
 * so the result is for use on the spot.
 */
#include "engine/ui/ui_parts.h"

#include "engine/ui/graphic.h"

namespace tarnwick {

UiParts::UiParts(const GameObject& object) {
    using Role = UiComponent::Role;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (component.IsDestroyed()) continue;
        auto* part = MemoCast<UiComponent>(component);
        if (!part) {
            if (!canvas) canvas = MemoCast<Canvas>(component);
            continue;
        }
        const Role role = part->UiRole();
        // Taken before the check for being enabled: a disabled rectangle still has its place,
        // whereas disabled groups, masks, layouts and graphics do not count.
        if (role == Role::Rect) rect = static_cast<UiRect*>(part);
        if (!part->IsEnabled()) continue;
        if (role == Role::Group) group = static_cast<CanvasGroup*>(part);
        masks |= role == Role::Mask;
        hasLayouts |= role == Role::Layout;
        hasGraphics |= role == Role::Graphic;
        takesPointer |= role == Role::Graphic && static_cast<Graphic*>(part)->takesPointer;
    }
}

UiParts::Inherited UiParts::GroupsAbove(const GameObject& object, bool includeOwn) {
    Inherited inherited;
    for (const GameObject* at = includeOwn ? &object : object.Parent().Get(); at; at = at->Parent().Get()) {
        const auto above = at->GetComponent<CanvasGroup>();
        if (!above || !above->IsEnabled()) continue;
        // Alphas multiply, so two groups at 0.5 give 0.25, while a single refusal settles either
        // flag.
        inherited.alpha *= Clamp01(above->alpha);
        inherited.takesPointer &= above->takesPointer;
        inherited.interactable &= above->interactable;
    }
    return inherited;
}

}  // namespace tarnwick
