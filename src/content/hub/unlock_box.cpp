#include "content/hub/hub_props.h"
#include "content/screens/kit.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/blocks/un_lock_box.h"
#include "game/frame/layers.h"

namespace tarnwick {
namespace {

Text& Caption(GameObject& parent, const char* name, Vec2 position, float fontSize) {
    GameObject& holder = parent.AddChild(name, position);
    AddWorldCanvas(holder, {220, 34}, 48, sorting::kEffects, 31);
    return kit::Outlined(kit::Value(holder, "Text", fontSize));
}

void BuildUnlockBox(GameObject& root) {
    root.SetLayer(layers::kDefault);
    auto& box = root.AddComponent<UnLockBox>();
    auto& body = root.AddComponent<Rigidbody>(BodyType::Kinematic);
    body.gravityScale = 0;
    body.lockRotation = true;
    box.rb = body;
    AddBoxTrigger(root, {1.4f, 1.4f});
    box.Box = root.AddComponent<BoxCollider>(Vec2{1.1f, 1.1f});
    box.Box->SetEnabled(false);

    GameObject& art = root.AddChild("Art");
    SpriteRenderer& crate = AddSprite(art, "hub/treehouse#gift_box", {}, sorting::kEffects, 20);
    SpriteRenderer& lid = AddSprite(art, "hub/treehouse#gift_lid", {0, 0.55f}, sorting::kEffects, 22);
    box.unlockImage = AddSprite(art, "hub/treehouse#level_0", {0, 0.2f}, sorting::kEffects, 21);
    box.unlockImage->SceneObject().SetLocalScale(Vec3(0.0f, 0.0f, 1.0f));
    GameObject& picture = box.unlockImage->SceneObject();
    box.upperText = Caption(art, "Upper", {0, 1.9f}, 26);
    box.lowerText = Caption(art, "Lower", {0, 1.35f}, 18);
    box.SteamNameText = Caption(art, "For", {0, -1.0f}, 18);

    box.animator = AddAnimator(art)
                       .Clip("Hang", 2.0f)
                       .Loop()
                       .Rotation({{0, -5}, {1, 5}, {2, -5}}, Ease::InOut)
                       .To("Pop", {when::Trigger("Pop")})
                       .Clip("Pop", 0.35f)
                       .KeepPose()
                       .Squash({{0, 1}, {0.1f, 0.7f}, {0.35f, 1}}, Ease::Out)
                       .Rotation({{0.35f, 0}})
                       .To("Open", {when::Trigger("Open")})
                       .To("OpenCenter", {when::Trigger("OpenCenter")})
                       .Clip("Open", 0.6f)
                       .KeepPose()
                       .On(lid.SceneObject())
                       .Y({{0, 0.55f}, {0.3f, 1.6f}})
                       .Rotation({{0, 0}, {0.3f, 35}})
                       .On(picture)
                       .Scale({{0.2f, 0}, {0.45f, 1.3f}, {0.6f, 1}}, Ease::Out)
                       .To("OpenCenter", {when::Trigger("OpenCenter")})
                       .Clip("OpenCenter", 0.6f)
                       .KeepPose()
                       .On(lid.SceneObject())
                       .Y({{0, 0.55f}, {0.3f, 1.6f}})
                       .On(picture)
                       .Scale({{0.2f, 0}, {0.45f, 1.4f}, {0.6f, 1.2f}}, Ease::Out);
    box.x = Curve{{0, 0}, {1, 1}};
    box.y = Curve{{0, 0}, {0.6f, 0.9f}, {1, 1}};
    (void)crate;
}

}  // namespace

void RegisterUnlockBox() { Templates::Register("UnLockBox", BuildUnlockBox); }

}  // namespace tarnwick
