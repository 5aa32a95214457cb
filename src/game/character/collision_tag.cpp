/*
 * Reads and writes the tags of an object through its CollisionTag component.
 */
#include "game/character/collision_tag.h"

namespace tarnwick {

Tag CollisionTag::Of(const GameObject& object) {
    const auto tag = object.GetComponent<CollisionTag>();
    return tag ? tag->bitMask : Tag::None;
}

CollisionTag& SetCollisionTag(GameObject& object, Tag tags) {
    const auto existing = object.GetComponent<CollisionTag>();
    // A component already there is reused, so an object keeps a single one from here, and the new
    // tags replace the old ones instead of joining them.
    CollisionTag& tag = existing ? *existing : object.AddComponent<CollisionTag>();
    tag.bitMask = tags;
    object.SetTag(TagComparer::NameOf(tags));
    return tag;
}

}  // namespace tarnwick
