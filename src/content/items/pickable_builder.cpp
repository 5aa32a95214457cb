/*
 * Turns an item's prototype into a still, scaled picture that can be hovered and picked.
 * BuildPickable collects the sprites that the prototype shows, measures them together, and copies
 * each one below a common child whose scale fits the whole. The copies, the animator and the pick
 * trigger are then stored on the PickableBlock.
 */
#include "content/items/pickable_builder.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/placeable.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

// Larger items are drawn smaller, and the smallest a little larger, so that all are easy to hit and none hides another.
constexpr float kLongestSide = 3.2f;
constexpr float kLargestScale = 1.35f;
constexpr float kSmallestTarget = 1.3f;

// Looks through each Placeable in the hierarchy, so the art of a block's parts counts too.
// Disabled, empty or inactive sprites are left out of both the picture and its measured size.
std::vector<Ref<SpriteRenderer>> ShownArt(const GameObject& item) {
    std::vector<Ref<SpriteRenderer>> art;
    for (const auto& piece : item.GetComponentsInChildren<Placeable>()) {
        for (const auto& sprite : piece->artSprites) {
            if (sprite->IsEnabled() && sprite->sprite && sprite->SceneObject().ActiveInHierarchy())
                art.push_back(sprite);
        }
    }
    return art;
}

// The prototype's hierarchy is flattened here: each copy hangs directly below the picture. So its
// position is taken from the centre of the whole, and its scale is the original's world scale.
SpriteRenderer& CopySprite(GameObject& picture, const SpriteRenderer& source, Vec2 centre) {
    const GameObject& original = source.SceneObject();
    SpriteRenderer& copy = AddSprite(picture, source.sprite, original.Position2D() - centre, {}, source.sortingOrder);
    copy.SceneObject().SetLocalRotation(original.Rotation());
    copy.SceneObject().SetLocalScale(original.WorldScale());
    copy.color = source.color;
    copy.greyIsNeutral = source.greyIsNeutral;
    copy.flipX = source.flipX;
    copy.flipY = source.flipY;
    copy.drawMode = source.drawMode;
    copy.size = source.size;
    copy.shadowOffset = source.shadowOffset;
    return copy;
}

// Turns only the picture, so the cross, the badge and the pick area hold still. The rotation
// starts and ends at 0, which lets the loop repeat without a jump.
Ref<Animator> AddWiggle(GameObject& picture) {
    return AddAnimator(picture)
        .Clip("Still")
        .FromAny({when::Trigger("ImmediateHold")})
        .To("Wiggle", {when::Trigger("Active")})
        .Clip("Wiggle", 0.7f)
        .Loop()
        .Rotation({{0, 0}, {0.175f, 5}, {0.525f, -5}, {0.7f, 0}}, Ease::InOut)
        .Then("Still", {when::Off("Keep Active")});
}

}  // namespace

void BuildPickable(GameObject& root, const Template& item) {
    root.SetLayer(layers::kUI);
    // First, because the item's prototype refers back to this component.
    auto& block = root.AddComponent<PickableBlock>();
    block.placeablePrefab = item.Prototype().GetComponent<Placeable>();
    block.nonDefaultColors = block.placeablePrefab->nonDefaultColors;
    block.canHaveCustomColorSet = block.placeablePrefab->canSetCustomColor;

    const auto art = ShownArt(item.Prototype());
    // The item must show at least one sprite, as at(0) throws on an empty list. Starting from real
    // bounds also keeps an empty rectangle at the origin from stretching the extent.
    Rect extent = art.at(0)->WorldBounds();
    for (const auto& sprite : art) extent.Encapsulate(sprite->WorldBounds());
    // The longer side decides. Art of 6 by 1 gets 3.2 / 6, about 0.53, and ends up 3.2 by 0.53;
    // art of 1 by 1 would get 3.2 and is held at 1.35.
    const float scale = std::min(kLargestScale, kLongestSide / std::max(extent.Width(), extent.Height()));
    block.pictureSize = extent.Size() * scale;

    GameObject& picture = root.AddChild("Picture");
    picture.SetLocalScale(scale);
    for (const auto& sprite : art) block.artSprites.emplace_back(CopySprite(picture, *sprite, extent.Center()));
    block.animator = AddWiggle(picture);
    block.crossOut = AddSprite(root, "items/common#cross", {}, {}, 50);
    block.crossOut->SetEnabled(false);
    // The badge of an item that a stream's viewers voted into the box.
    block.twitchLogo = AddSprite(root, "items/common#viewers", block.pictureSize / 2.0f - Vec2(0.15f), {}, 51);
    block.twitchLogo->SetEnabled(false);

    // A sibling of the picture, not its child, because pictureSize already includes the scale. The
    // 6 by 1 item gets an area of 3.2 by 1.3, taller than its picture.
    GameObject& target = root.AddChild("Pick Area");
    SetCollisionTag(target, Tag::Untagged);
    const Vec2 size{std::max(block.pictureSize.x, kSmallestTarget), std::max(block.pictureSize.y, kSmallestTarget)};
    block.pickColliders.emplace_back(AddBoxTrigger(target, size));
}

}  // namespace tarnwick
