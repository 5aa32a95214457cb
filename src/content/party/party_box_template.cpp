/*
 * Builds the party box: a carton that rises from below the screen, opens two flaps over a darkened
 * backdrop, and later shuts and drops away. The "BoxOpen" flag drives an animator through Away,
 * Opening, Open and Closing, and events on the clips call back into PartyBox at fixed moments. The
 * clips hand poses to one another, so the values where one ends and the next begins must agree.
 * BuildPartyBox creates the parts first, as the animator's tracks refer to them.
 */
#include "content/items/item_table.h"
#include "content/party/party_builders.h"
#include "content/screens/kit.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/placeable.h"
#include "game/core/layers.h"
#include "game/cursors/cursor_templates.h"
#include "game/party/party_box.h"

namespace tarnwick {
namespace {

constexpr Vec2 kCartonSize{14, 12.4f};
// Shared by the carton's starting place, the first key of "Opening" and the last of "Closing", so
// that it does not jump between them.
constexpr float kBelowScreen = -15;
/// An open flap lies outwards, foreshortened.
constexpr float kOpenFlap = -0.4f;

// Refers to objects that belong to the scene and serves during building only.
struct Flap {
    GameObject& hinge;
    SpriteRenderer& lid;
    GameObject& inside;
};

/// `side` is -1 for the left one.
Flap AddFlap(GameObject& carton, float side) {
    GameObject& hinge = carton.AddChild(side < 0 ? "Left Flap" : "Right Flap", {side * kCartonSize.x / 2, 0});
    SpriteRenderer& lid = AddSprite(hinge, "party/box#lid", {}, sorting::kBackground1, 6);
    SpriteRenderer& inside = AddSprite(hinge, "party/box#lid_inside", {}, sorting::kBackground1, 7);
    // The art is drawn for the left side, and the right flap mirrors it. That is why LidNamed can
    // give both halves the same sprite.
    lid.flipX = inside.flipX = side > 0;
    inside.SceneObject().SetActive(false);
    return {hinge, lid, inside.SceneObject()};
}

/// Swings both flaps by `keys`. They stand upright, and show their other face, at `turn`.
void Swing(AnimationClip& clip, const Flap (&flaps)[2], const AnimationClip::Keys& keys, float turn) {
    // The sign of the scale tells the state: a positive width covers the carton, a negative one is
    // mirrored across the hinge and lies outside it.
    const bool startsOpen = keys.front().value < 0;
    const bool endsOpen = keys.back().value < 0;
    for (const Flap& flap : flaps) {
        clip.On(flap.hinge).ScaleX(keys);
        // The faces swap where the width passes through zero, which hides the change. If the keys
        // move, `turn` has to move with them.
        clip.On(flap.inside).Active({{0, startsOpen}, {turn, endsOpen}});
        clip.On(flap.lid.SceneObject()).Active({{0, !startsOpen}, {turn, !endsOpen}});
    }
}

/// Opening always runs to its end, so every box that is shown reports one opening and one closing.
Animator& AnimateBox(PartyBox& box, const Flap (&flaps)[2], Image& shade) {
    // Where "Opening" leaves the shade and "Closing" picks it up.
    constexpr float kShade = 0.45f;
    GameObject& carton = *box.carton;
    Animator& animator = AddAnimator(carton, Animator::Timing::Unscaled);
    animator.Clip("Away").To("Opening", {when::On("BoxOpen")});

    // The carton arrives at 0.4 and wobbles until 0.86, and the flaps start at 0.9, once it stands
    // still. "BoxOpen" is not tested in this clip. Turned off at 0.5, it takes effect when "Open"
    // is reached at 1.3, and the box is gone after a further 0.7.
    AnimationClip& opening =
        animator.Clip("Opening", 1.3f)
            .Y({{0, kBelowScreen}, {0.4f, 0}}, Ease::Back)
            .Rotation({{0.4f, 0}, {0.48f, 3.5f}, {0.58f, -3.5f}, {0.68f, 3}, {0.78f, -2}, {0.86f, 0}}, Ease::InOut)
            .Squash({{0.72f, 1}, {0.88f, 0.94f}, {1.0f, 1.03f}, {1.15f, 1}}, Ease::InOut)
            .Alpha(shade, {{0, 0}, {0.3f, kShade}})
            .Event(0.4f, box, &PartyBox::Shake)
            .Event(0.9f, box, &PartyBox::CenterCursors)
            .Event(0.95f, box, &PartyBox::OpenFlaps)
            .Event(1.3f, box, &PartyBox::BoxFlapBack)
            .Then("Open");
    // The width falls from 0.02 at 1.06 to -0.5 at 1.16, so it crosses zero shortly after 1.06.
    // The flaps swing a little too far and settle at -0.4.
    Swing(opening, flaps, {{0.9f, 1}, {1.06f, 0.02f}, {1.16f, kOpenFlap - 0.1f}, {1.3f, kOpenFlap}}, 1.063f);

    // This clip has no keys of its own; keeping the pose is what holds the carton up and its flaps
    // out.
    animator.Clip("Open").KeepPose().To("Closing", {when::Off("BoxOpen")});

    // The flaps are shut by 0.26, before the carton gives a small hop and drops. FinishHide waits
    // for the last moment, when the carton is out of view.
    AnimationClip& closing = animator.Clip("Closing", 0.7f)
                                 .Y({{0.26f, 0}, {0.38f, 0.6f, Ease::Out}, {0.7f, kBelowScreen, Ease::In}})
                                 .Alpha(shade, {{0.3f, kShade}, {0.6f, 0}})
                                 .Event(0, box, &PartyBox::BoxFlapFront)
                                 .Event(0.1f, box, &PartyBox::CloseFlaps)
                                 .Event(0.7f, box, &PartyBox::FinishHide)
                                 .Then("Away");
    Swing(closing, flaps, {{0, kOpenFlap}, {0.1f, -0.02f}, {0.26f, 1}}, 0.103f);
    return animator;
}

void FindSpecialItems(PartyBox& box) {
    for (const auto& item : AllItems()) {
        // Set pieces and items with a filter override are passed over, whatever their tags.
        if (item->isSetPiece || !item->filterOverride.empty()) continue;
        if (HasAny(item->placeableTag, PieceTag::Bomb)) box.bombPrefab.push_back(item);
        // The first match in table order wins for coin and glue, whereas bombs are all collected.
        // Without a match the field keeps its default.
        if (!box.coinPrefab && HasAny(item->placeableTag, PieceTag::Coin)) box.coinPrefab = item;
        if (!box.gluePrefab && HasAny(item->placeableTag, PieceTag::Glue)) box.gluePrefab = item;
    }
}

PartyBox::LidArt LidNamed(const char* name) {
    const Sprite half(std::string("party/box#") + name);
    return {half, half};
}

}  // namespace

void BuildPartyBox(GameObject& root) {
    root.SetLayer(layers::kUI);
    auto& box = root.AddComponent<PartyBox>();
    FindSpecialItems(box);
    // Looked up while the box is being built, so the cursor's template must be registered by then.
    box.cursorPrefab = Templates::Find(kPartyPickCursorTemplate);
    box.boundingBox = kCartonSize;
    box.placementRadius = 3.7f;
    box.radiusRange = 0.4f;
    box.regularParty = LidNamed("lid");
    box.extraBox = LidNamed("lid_extra");
    box.chineseSimplified = box.chineseTraditional = LidNamed("lid_clouds");

    GameObject& backdrop = root.AddChild("Backdrop");
    AddWorldCanvas(backdrop, {4000, 800}, 48, sorting::kBackground3);
    Image& shade = AddImage(backdrop, "Shade", {}, Placement::Fill(), kit::kPlum.WithAlpha(0));

    GameObject& carton = root.AddChild("Carton", {0, kBelowScreen});
    // AnimateBox reads the carton through the box, so this has to be set before that call.
    box.carton = carton;
    AddSprite(carton, "party/box#tray", {}, sorting::kBackground3, 1);
    // Left comes first; the assignments below count on index 0 being the left flap.
    const Flap flaps[2] = {AddFlap(carton, -1), AddFlap(carton, 1)};
    box.boxFlapL = flaps[0].hinge;
    box.boxFlapR = flaps[1].hinge;
    box.boxTopL = flaps[0].lid;
    box.boxTopR = flaps[1].lid;
    box.boxAnimator = AnimateBox(box, flaps, shade);
}

}  // namespace tarnwick
