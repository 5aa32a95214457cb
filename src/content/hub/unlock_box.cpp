#include "content/hub/hub_props.h"
#include "content/screens/kit.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/blocks/remove_camera_target.h"
#include "game/blocks/text_flipper.h"
#include "game/blocks/un_lock_box.h"
#include "game/blocks/un_lock_box_text_sort_order.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

// The captions share one canvas, each in a band of its own, so that a long name shrinks instead of running into the
// caption below it. Pixels at 48 a unit: the canvas reaches from under the box to above the picture that rises out
// of it, the name and its line above the picture and the earner's name below the crate, clear of both.
constexpr Vec2 kCaptionsSize{250, 260};
constexpr float kCaptionsCentre = 1.1f;
constexpr float kShownInLevel = 6;  // seconds
// The prize's picture (fitted to a door's picture, 2.3 by 3.3 units) is a label on the crate's front while the box
// hangs, and stands over the crate, below the name's band, once the box is open: it swells a little as it comes out,
// never into the bands.
constexpr Vec2 kLabelAt{0, -0.04f};
constexpr float kLabelScale = 0.28f;
constexpr float kShownAt = 1.45f;
constexpr float kShownScale = 0.6f;

Text& Caption(GameObject& canvas, const char* name, const Placement& band, float fontSize) {
    Text& text = kit::Outlined(kit::Value(canvas, name, fontSize, band));
    text.minFontSize = fontSize * 0.3f;
    return text;
}

void BuildUnlockBox(GameObject& root) {
    root.SetLayer(layers::kDefault);
    auto& box = root.AddComponent<UnLockBox>();
    auto& body = root.AddComponent<Rigidbody>(BodyType::Kinematic);
    body.gravityScale = 0;
    body.lockRotation = true;
    box.rb = body;
    AddBoxTrigger(root, {1.4f, 1.4f});
    box.box = root.AddComponent<BoxCollider>(Vec2{1.1f, 1.1f});
    box.box->SetEnabled(false);

    GameObject& art = root.AddChild("Art");
    SpriteRenderer& crate = AddSprite(art, "hub/treehouse#gift_box", {}, sorting::kEffects, 5);
    SpriteRenderer& lid = AddSprite(art, "hub/treehouse#gift_lid", {0, 0.55f}, sorting::kEffects, 7);
    // The clips move and grow the holder; the picture inside it is fitted to a door's picture, whatever its size.
    GameObject& picture = art.AddChild("Picture", kLabelAt);
    picture.SetLocalScale(Vec3(kLabelScale, kLabelScale, 1.0f));
    box.unlockImage = AddSprite(picture, "hub/treehouse#level_0", {}, sorting::kEffects, 6);
    box.pictureFrame = box.unlockImage->sprite.Size();
    GameObject& captions = art.AddChild("Captions", {0, kCaptionsCentre});
    captions.AddComponent<TextFlipper>();
    auto& order = captions.AddComponent<UnLockBoxTextSortOrder>();
    order.unlockBoxTextAndImage = AddWorldCanvas(captions, kCaptionsSize, 48, sorting::kEffects);
    order.MoveToFrontSortOrder();
    box.upperText = Caption(captions, "Upper", Placement::Top(34), 26);
    box.lowerText = Caption(captions, "Lower", Placement::Top(24, 36, 8), 18);
    box.steamNameText = Caption(captions, "For", Placement::Bottom(24, 0, 8), 18);

    auto& remover = art.AddComponent<RemoveCameraTarget>();
    remover.unlockBox = box;
    box.animator = AddAnimator(art)
                       .Clip("Hang", 2.0f)
                       .Loop()
                       .Rotation({{0, -5}, {1, 5}, {2, -5}}, Ease::InOut)
                       .Event(0, order, &UnLockBoxTextSortOrder::MoveToFrontSortOrder)
                       .To("Pop", {when::Trigger("Pop")})
                       .Clip("Pop", 0.35f)
                       .Event(0, order, &UnLockBoxTextSortOrder::MoveToEffectSortOrder)
                       .KeepPose()
                       .Squash({{0, 1}, {0.1f, 0.7f}, {0.35f, 1}}, Ease::Out)
                       .Rotation({{0.35f, 0}})
                       .To("Open", {when::Trigger("Open")})
                       .To("OpenCenter", {when::Trigger("OpenCenter")})
                       .Clip("Open", 0.6f)
                       .KeepPose()
                       .Event(0, order, &UnLockBoxTextSortOrder::MoveToFrontSortOrder)
                       // The lid flips open to the side, out of the picture's way.
                       .On(lid.SceneObject())
                       .X({{0, 0}, {0.3f, -1.1f}})
                       .Y({{0, 0.55f}, {0.3f, 0.9f}})
                       .Rotation({{0, 0}, {0.3f, 60}})
                       .On(picture)
                       .Y({{0.1f, kLabelAt.y}, {0.45f, kShownAt}}, Ease::Out)
                       .Scale({{0.1f, kLabelScale}, {0.45f, kShownScale * 1.1f}, {0.6f, kShownScale}}, Ease::Out)
                       .To("OpenCenter", {when::Trigger("OpenCenter")})
                       .Then("Shown")
                       // Where it landed, it stays on show for a while and then leaves the camera and the level.
                       .Clip("Shown", kShownInLevel)
                       .KeepPose()
                       .Event(kShownInLevel, remover, &RemoveCameraTarget::RemoveTarget)
                       .To("OpenCenter", {when::Trigger("OpenCenter")})
                       .Clip("OpenCenter", 0.6f)
                       .KeepPose()
                       .Event(0, order, &UnLockBoxTextSortOrder::MoveToUISortOrder)
                       .On(lid.SceneObject())
                       .X({{0, 0}, {0.3f, -1.1f}})
                       .Y({{0, 0.55f}, {0.3f, 0.9f}})
                       .Rotation({{0, 0}, {0.3f, 60}})
                       .On(picture)
                       .Y({{0.1f, kLabelAt.y}, {0.45f, kShownAt}}, Ease::Out)
                       .Scale({{0.1f, kLabelScale}, {0.45f, kShownScale * 1.1f}, {0.6f, kShownScale}}, Ease::Out);
    box.x = Curve{{0, 0}, {1, 1}};
    box.y = Curve{{0, 0}, {0.6f, 0.9f}, {1, 1}};
    (void)crate;
}

}  // namespace

void RegisterUnlockBox() { Templates::Register("UnLockBox", BuildUnlockBox); }

}  // namespace tarnwick
