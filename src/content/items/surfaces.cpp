/*
 * Builds what lies on other pieces: honey and ice coats, a spring, and planks and a stone block
 * that come with honey on top. Both coats get their three parts from AddCoat and then add their
 * own colliders to each part. All honey passes through SetUpHoney, whether it is a part of a coat
 * or a child hung on a finished piece. A glued variant first runs the plain item's builder and
 * then adds the honey to the result.
 */
#include "content/items/surfaces.h"

#include "content/items/item_table.h"
#include "content/items/piece_builder.h"
#include "content/items/platforms.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/blocks/can_attach_indicator.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/honey_piece.h"
#include "game/blocks/honey_sticker.h"
#include "game/blocks/ice.h"
#include "game/blocks/multipiece_block.h"
#include "game/blocks/placeable_metadata.h"
#include "game/blocks/spring.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

// A coat lies along the bottom of its cells, on whatever is below.
constexpr float kCoat = 0.2f;
const Rect kCoatStrip{{-0.5f, -0.5f}, {0.5f, -0.5f + kCoat}};

void BuildHoneyString(GameObject& root) {
    auto& honey = root.AddComponent<HoneySticker>();
    auto& string = AddSprite(root, "items/surfaces#string0", {}, sorting::kEffects);
    Animator& animator = AddAnimator(root);
    // This reference stays in use while the loop adds more clips, so the animator has to keep its
    // clips at fixed addresses.
    AnimationClip& wait = animator.Clip("Wait");
    for (int look = 0; look < 3; ++look) {
        const std::string name = fmt::format("Stick{}", look);
        // Both conditions must hold, so Picker has to be 0, 1 or 2 when StickTrigger fires; no
        // other value leads out of Wait.
        wait.To(name, {when::Equal("Picker", look), when::Trigger("StickTrigger")});
        // The string shows in full for 0.3 s, fades until 0.55 s and is destroyed at that same
        // moment, so the clip's length, the last alpha key and the event belong together.
        animator.Clip(name, 0.55f)
            .Sprites(string, {{0, Sprite(fmt::format("items/surfaces#string{}", look))}})
            .Alpha(string, {{0, 1}, {0.3f, 1}, {0.55f, 0}})
            .Event(0.55f, [&root] { Destroy(root); });
    }
    honey.animator = animator;
}

/// The room of a coat: others may be put across it, and are then glued by it if it is glue.
CheckColliding& AddCoatFootprint(Placeable& part) {
    CheckColliding& footprint = AddCheck(part, "Footprint", Tag::Attachment);
    footprint.SceneObject().SetLayer(layers::kPlacement);
    footprint.placementPhase = footprint.placedPhase = true;
    // Leaves out Tag::Attachment, which this footprint carries itself, so two coats that cross do
    // not find each other through the mask.
    footprint.checkTagMask = Tag::Solid | Tag::NoPlace | Tag::Goal | Tag::Start;
    footprint.ignoreTagMask = Tag::Player;
    // The strip of 1 by 0.2 shrinks to 0.9 by 0.1, which keeps the triggers of neighbouring cells
    // from touching.
    AddBoxTrigger(footprint.SceneObject(), kCoatStrip.Size() - 0.1f, kCoatStrip.Center());
    return footprint;
}

/// Finds what is put across the coat, to glue it to what the coat lies on.
CheckColliding& AddGlueProbe(Placeable& part, Rect area) {
    CheckColliding& glue = AddCheck(part, "Glue", Tag::PlacementIndicator);
    glue.SceneObject().SetLayer(layers::kPlacement);
    glue.placementPhase = glue.placedPhase = true;
    glue.reverseAttach = true;
    glue.checkTagMask = Tag::Solid;
    // Colliders tagged NoAttach are passed over, as the plate of the pressure spikes is.
    glue.ignoreTagMask = Tag::NoAttach | Tag::Player;
    AddBoxTrigger(glue.SceneObject(), area.Size(), area.Center());
    return glue;
}

/// A badge over the coat that bobs while what is put there would ride along with the piece below.
void AddCanAttachIndicator(HoneyPiece& honey, Rect coat) {
    SpriteRenderer& badge = AddSprite(honey.SceneObject(), "items/surfaces#attach_hint",
                                      {coat.Center().x, coat.max.y + 0.45f}, sorting::kEffects);
    auto& indicator = badge.SceneObject().AddComponent<CanAttachIndicator>();
    indicator.honeyPiece = honey;
    indicator.changeSpeed = 8;  // in within half a second, out within a sixteenth
    badge.SetEnabled(false);
    // The Y keys are local positions rather than offsets, so the bob has to start from where the
    // badge was put. On a coat's part, whose top is at -0.3, that is 0.15, and the badge rises to
    // 0.27.
    const float y = badge.SceneObject().LocalPosition().y;
    AddAnimator(badge.SceneObject()).Clip("Bob", 1.1f).Loop().Y({{0, y}, {0.55f, y + 0.12f}, {1.1f, y}}, Ease::InOut);
}

// Both areas are in the honey's own space: `coat` is its solid strip and `glue` is where pieces to
// be glued are looked for. The sticky points lie on the coat's top edge, 0.1 in from its ends, so
// a coat from -0.5 to 0.5 has them at -0.4 and 0.4.
HoneyPiece& SetUpHoney(HoneyPiece& honey, Rect coat, Rect glue) {
    static const Template strings("Honey String", BuildHoneyString);
    honey.sticker = strings;
    honey.stickyStart = honey.SceneObject().AddChild("Sticky Start", {coat.min.x + 0.1f, coat.max.y});
    honey.stickyEnd = honey.SceneObject().AddChild("Sticky End", {coat.max.x - 0.1f, coat.max.y});
    honey.honeyAttachmentDontIgnorePickedUp = AddGlueProbe(honey, glue);
    // The coat's own floor would otherwise be the piece's, and hand on no honey.
    AddSolid(honey, {coat});
    AddCanAttachIndicator(honey, coat);
    return honey;
}

// Part is the component that each of the three cells gets. `name` also serves as the sound event,
// and `look` is the prefix of the sprite names. Footprints and solid parts are left to the caller,
// as honey and ice differ in them.
template <class Part>
MultipieceBlock& AddCoat(GameObject& root, const char* name, const char* look) {
    auto& coat = AddPiece<MultipieceBlock>(root, name, Cells(3, 1));
    coat.category = PieceCategory::ATTACHMENT;
    coat.placeableTag = PieceTag::Attachment;
    coat.sfxEventName = name;
    coat.actUpdateMode = ActiveBlock::ActMode::NEVER;
    coat.separable = true;
    coat.orientation = coat.orientationAlt = OrientMode::ROTATE;
    for (const char* end : {"left", "center", "right", "single"}) {
        const Sprite art(fmt::format("items/surfaces#{}_{}", look, end));
        // The names are told apart by their first letter alone, so a new one needs an initial of
        // its own.
        if (end[0] == 'l') coat.left = art;
        if (end[0] == 'c') coat.center = art;
        if (end[0] == 'r') coat.right = art;
        if (end[0] == 's') coat.single = art;
    }
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        auto& part = AddPart<Part>(coat, {x, 0});
        part.attachesToParent = true;
        part.partSprite = AddArt(part, x < 0 ? coat.left : x > 0 ? coat.right : coat.center);
        // On the bottom edge of the cell, where the coat meets what it lies on.
        AddSupportProbe(part, {0, -0.5f});
    }
    AddAttachmentIndicator(coat);
    return coat;
}

/// Honey along the top of a piece of `cells`, which glues what is put on it to that piece.
void AddHoneyTop(Placeable& piece, const Cells& cells) {
    // The honey's origin is put on the piece's top edge. For a piece of 4 by 1, top is 0.5 and
    // half is 2, so the coat runs from -2 to 2 and from 0 to 0.2 above that edge.
    const float top = static_cast<float>(cells.size.y) / 2;
    const float half = static_cast<float>(cells.size.x) / 2;
    auto& honey = piece.SceneObject().AddChild("Honey", {0, top}).AddComponent<HoneyPiece>();
    SetUpPiece(honey, "Honey", Cells(cells.size.x, 1));
    honey.category = PieceCategory::ATTACHMENT;
    honey.placeableTag = PieceTag::Glue | PieceTag::Attachment;
    honey.attachesToParent = true;
    // The link is kept on both sides, here and in the piece's childPieces below, so change the two
    // together.
    honey.parentPiece = piece;
    honey.relativeAttachPosition = {0, top, 0};
    // With no area, mass or cost of its own, the honey adds nothing to the figures of the piece
    // that carries it.
    honey.area = honey.mass = 0;
    honey.placementCost = 0;
    honey.actUpdateMode = ActiveBlock::ActMode::NEVER;
    // It is part of the piece, which a snapshot keeps as its plain base item.
    honey.isSaveable = false;
    DestroyImmediate(honey.GetComponent<PlaceableMetadata>());
    piece.childPieces.emplace_back(honey);
    const Rect coat{{-half, 0}, {half, kCoat}};
    // The glue area starts 0.05 above the piece's edge, inside the coat, and reaches to 0.6, well
    // over the coat's top at 0.2.
    SetUpHoney(honey, coat, {{-half + 0.1f, 0.05f}, {half - 0.1f, 0.6f}});
    SpriteRenderer& art = AddArt(honey, "items/surfaces#honey_top", {0, 0.08f});
    // Tiling repeats the art along the width, so one sprite serves pieces of 2 and 4 cells without
    // being stretched.
    art.drawMode = SpriteRenderer::DrawMode::Tiled;
    art.size = {2 * half, art.sprite.Size().y};
}

// `build` has to run first and must add a Placeable, as the result is dereferenced unchecked.
// `cells` repeats the size of the base item and places the honey: a wrong height would leave it
// floating above the piece or sunk into it.
void MakeGluedVariant(GameObject& root, void (*build)(GameObject&), const char* base, const Cells& cells) {
    build(root);
    Placeable& piece = *root.GetComponent<Placeable>();
    piece.name = std::string(base) + "Glued";
    piece.filterOverride = {ItemNamed(base)};
    AddHoneyTop(piece, cells);
}

}  // namespace

void BuildHoney(GameObject& root) {
    MultipieceBlock& honey = AddCoat<HoneyPiece>(root, "Honey", "honey");
    // Replaces the plain Attachment tag that AddCoat has set, so it must follow that call.
    honey.placeableTag = PieceTag::Glue | PieceTag::Attachment;
    for (const auto& part : honey.pieceParts) {
        // A cast to a reference throws on a wrong type; it holds here because AddCoat<HoneyPiece>
        // makes the parts.
        auto& coat = dynamic_cast<HoneyPiece&>(*part);
        AddCoatFootprint(coat);
        // Looks from -0.25 up to 0.3, starting just above the coat's top at -0.3 and staying 0.1
        // clear of the cell's sides.
        SetUpHoney(coat, kCoatStrip, {{-0.4f, -0.45f + kCoat}, {0.4f, 0.3f}});
    }
}

void BuildIce(GameObject& root) {
    MultipieceBlock& ice = AddCoat<Ice>(root, "Ice", "ice");
    for (const auto& part : ice.pieceParts) {
        // Footprint and solid part share the full strip, so ice can be stood on at -0.3, the same
        // height as honey.
        AddFootprint(*part, {kCoatStrip}, Surface::Bare);
        AddSolid(*part, {kCoatStrip});
    }
}

void BuildSpring(GameObject& root) {
    const Cells cells(1, 1);
    auto& spring = AddPiece<Spring>(root, "Spring", cells);
    spring.category = PieceCategory::ATTACHMENT;
    spring.placeableTag = PieceTag::Attachment;
    spring.isNetworked = true;
    spring.orientation = spring.orientationAlt = OrientMode::ROTATE;
    AddFootprint(spring, cells.boxes, Surface::Bare);
    AddSupportProbe(spring, {0, -0.5f});
    AddSolid(spring, {Rect{{-0.4f, -0.5f}, {0.4f, -0.3f}}});
    // A second solid part, apart from the base: nothing fills the gap between -0.3 and 0.2. It is
    // also what the spring takes as its trigger.
    GameObject& top = AddSolid(spring, {Rect{{-0.42f, 0.2f}, {0.42f, 0.45f}}});
    top.SetName("Top");
    spring.trigger = top;

    AddArt(spring, "items/surfaces#spring_base");
    GameObject& coil = AddArt(spring, "items/surfaces#spring_coil", {0, -0.3f}).SceneObject();
    GameObject& pad = AddArt(spring, "items/surfaces#spring_pad", {0, 0.32f}).SceneObject();
    // Only the art of the coil and the pad moves; the solid top stays where it is. Both tracks
    // peak at 0.06 s, so that coil and pad seem joined, and end on their starting values, so that
    // the return to Rest does not jump.
    spring.springAnimator = AddAnimator(root, Animator::Timing::PhysicsStep)
                                .Clip("Rest")
                                .Clip("Bounce", 0.45f)
                                .FromAny({when::Trigger("Triggered")})
                                .On(coil)
                                .ScaleY({{0, 1}, {0.06f, 1.5f}, {0.2f, 0.8f}, {0.32f, 1.1f}, {0.45f, 1}})
                                .On(pad)
                                .Y({{0, 0.32f}, {0.06f, 0.5f}, {0.2f, 0.24f}, {0.32f, 0.36f}, {0.45f, 0.32f}})
                                .Then("Rest");
}

void BuildShortPlankGlued(GameObject& root) { MakeGluedVariant(root, BuildShortPlank, "ShortPlank", Cells(2, 1)); }
void BuildLongPlankGlued(GameObject& root) { MakeGluedVariant(root, BuildLongPlank, "LongPlank", Cells(4, 1)); }
void BuildStoneBlockGlued(GameObject& root) { MakeGluedVariant(root, BuildStoneBlock, "StoneBlock", Cells(2, 2)); }

}  // namespace tarnwick
