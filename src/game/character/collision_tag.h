#pragma once

#include "engine/scene/component.h"
#include "game/character/tag_comparer.h"

namespace tarnwick {

/// Says what the colliders of its object are.
class CollisionTag : public Component {
public:
    Tag bitMask = Tag::None;

    bool ContainsAnyTag(Tag tags) const { return HasAny(bitMask, tags); }
    /// The tags that the object's tag name stands for.
    Tag CalculateBitMask() const { return TagComparer::GetMaskFromTagString(SceneObject().Tag()); }

    /// None for an object without this component.
    static Tag Of(const GameObject& object);
    static Tag Of(const Component& component) { return Of(component.SceneObject()); }
};

/// Tags an object, by the component and by its tag name alike: some sensors read the one and some the other.
CollisionTag& SetCollisionTag(GameObject& object, Tag tags);

}  // namespace tarnwick
