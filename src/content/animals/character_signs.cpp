/*
 * Builds the name box and the hold indicator as world canvases and fills their components with
 * references to the parts inside. The indicator comes as a child made at once or as a template
 * built later, both through `BuildHoldIndicator`, so they stay alike.
 */
#include "content/animals/character_signs.h"

#include "content/input/input_content.h"
#include "content/screens/kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/blocks/preserve_relative_scale.h"
#include "game/character/hold_b_to_give_up.h"
#include "game/character/name_tag.h"
#include "game/core/layers.h"
#include "game/input/multi_controller_button.h"

namespace tarnwick {
namespace {

HoldBToGiveUp& BuildHoldIndicator(GameObject& root, Vec2 position) {
    root.SetLocalPosition(position);
    // The canvas is 64 / 48 = 1.33 units high; raised by 0.6, it reaches from just below
    // `position` to 1.27 above it.
    GameObject& face = root.AddChild("Canvas", {0, 0.6f});
    AddWorldCanvas(face, {64, 64}, 48, sorting::kUI1);

    auto& indicator = root.AddComponent<HoldBToGiveUp>();
    indicator.canvasGroup = face.AddComponent<CanvasGroup>();
    indicator.buttonbackground = AddImage(face, "Dial", "character/extras#hold_dial");
    indicator.buttonImage = AddImage(face, "Ring", "character/extras#hold_ring");
    indicator.multiControllerButton = AddControllerGlyph(face, "Button", InputKey::Suicide, Placement::Sized(28, 28));
    indicator.text = kit::Outlined(kit::Value(face, "Caption", 26, Placement::Centered({0, 46}, {260, 36})));

    // Giving up takes only a twentieth of a second, so the first moment must already show.
    indicator.fadeInCurve = indicator.fadeInCurveOff = {{0, 0}, {0.05f, 0.85f}, {1, 1}};
    // Reaches 0.85 in half the time of the other two curves.
    indicator.fadeInCurveFast = {{0, 0}, {0.025f, 0.85f}, {1, 1}};
    return indicator;
}

}  // namespace

NameTag& AddNameBox(GameObject& parent, Vec2 position) {
    GameObject& root = parent.AddChild("Name Tag", position + Vec2(0, 0.3f));
    auto& tag = root.AddComponent<NameTag>();
    // A name stays as legible on a giant as on a mite.
    root.AddComponent<PreserveRelativeScale>();
    tag.canvas = AddWorldCanvas(root, {240, 36}, 48, sorting::kUI1);
    tag.nameCanvasGroup = root.AddComponent<CanvasGroup>();
    tag.nameBox = kit::Outlined(kit::Value(root, "Name", 26));
    // A long name runs past the box on one line instead of breaking into a second.
    tag.nameBox->wrap = false;
    // Both icons use this one place, so they would overlap if shown together.
    const Placement badge = Placement::Centered({0, 28}, {22, 22});
    tag.twkNetIcon = kit::Icon(root, "globe", badge, kit::kCream);
    tag.psnVerifiedIcon = kit::Icon(root, "check", badge, kit::kTeal);
    return tag;
}

HoldBToGiveUp& AddHoldIndicator(GameObject& parent, Vec2 position) {
    return BuildHoldIndicator(parent.AddChild("Hold Indicator"), position);
}

Template HoldIndicatorTemplate(Vec2 position) {
    // `position` is captured by value because the builder runs after this function has returned.
    return Template("Hold Indicator", [position](GameObject& root) { BuildHoldIndicator(root, position); });
}

}  // namespace tarnwick
