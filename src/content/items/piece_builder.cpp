/*
 * Assembles placeable items from common building blocks. SetUpPiece has to run first: it fills in
 * the defaults, the metadata and the body that the other functions add to or override. Checks,
 * ground and hazards are child objects, each with a control registered in the piece's
 * allColliderControls, while art and guides go into lists of their own. Parts of a multi-piece
 * block copy their settings from the block when they are added, so later changes to the block
 * don't reach them.
 */
#include "content/items/piece_builder.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/strings.h"
#include "game/blocks/attachment_indicator.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/hazard_kill_sound.h"
#include "game/blocks/multipiece_block.h"
#include "game/blocks/multipiece_part.h"
#include "game/blocks/placeable_metadata.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

// Boxes less than 0.02 apart overlap, so a footprint keeps this far inside its cells.
constexpr float kFootprintInset = 0.05f;
// A probe is smaller than a cell, so it tests one spot rather than a whole side.
const Vec2 kProbeSize{0.3f, 0.3f};
const Vec2 kShadowOffset{0.11f, -0.13f};
constexpr float kSmokeSeconds = 1;

/// Takes the widest, then tallest, box whose top left cell is (x, y) out of `rows`, and returns its size.
Int2 TakeBox(std::vector<std::string>& rows, std::size_t x, std::size_t y) {
    // The cell at (x, y) must be '#', which the caller checks. If the run reaches the end of the
    // row, the search finds nothing and the row's length takes its place.
    const std::size_t width = std::min(rows[y].find_first_not_of('#', x), rows[y].size()) - x;
    std::size_t bottom = y;
    for (; bottom < rows.size() && rows[bottom].substr(x, width) == std::string(width, '#'); ++bottom) {
        // Blanking the taken cells keeps the caller's scan from boxing them a second time.
        rows[bottom].replace(x, width, width, '.');
    }
    return {width, bottom - y};
}

// One burst of 12 puffs. They last 0.6 seconds at most, so all have faded before the object goes
// after kSmokeSeconds.
void BuildPieceSmoke(GameObject& root) {
    root.SetLayer(layers::kParticles);
    auto& smoke = root.AddComponent<ParticleSystem>();
    smoke.sortingLayer = sorting::kEffects;
    smoke.sprite = "items/common#puff";
    smoke.looping = false;
    smoke.emissionRate = 0;
    smoke.burst = 12;
    smoke.area = {1.1f, 0.7f};
    smoke.spread = 180;
    smoke.startSpeed = {0.5f, 2.2f};
    smoke.startSize = {0.45f, 0.85f};
    smoke.startLifetime = {0.3f, 0.6f};
    smoke.startRotation = {0, 360};
    smoke.drag = 4;
    smoke.sizeOverLifetime = {{0, 0.6f}, {0.25f, 1}, {1, 0.2f}};
    Destroy(root, kSmokeSeconds);
}

/// What a piece and a part have in common.
void SetUpBody(Placeable& piece) {
    static const Template smoke("Piece Smoke", BuildPieceSmoke);
    piece.explosionSmokeDebris = smoke;
    piece.sfxDestruction = "SFX_Pieces_Destroyed";
    piece.limitToArtSprites = true;
    // This is the tag of a piece until AddFootprint makes it Solid, so the footprint has to come
    // after this call.
    SetCollisionTag(piece.SceneObject(), Tag::NoPlace);

    // A cursor makes the body of its piece dynamic, and it must not fall then.
    auto& body = piece.SceneObject().AddComponent<Rigidbody>(BodyType::Kinematic);
    body.gravityScale = 0;
    body.lockRotation = true;
}

// Creates a child below `parent`, or else below the piece, and registers its control with the
// piece in either case. A child of a moving parent therefore moves with it and still belongs to
// the piece.
template <class Control>
Control& AddControlledObject(Placeable& piece, std::string name, Tag tags, Ref<GameObject> parent) {
    GameObject& object = (parent ? *parent : piece.SceneObject()).AddChild(std::move(name));
    SetCollisionTag(object, tags);
    auto& control = object.AddComponent<Control>();
    piece.allColliderControls.emplace_back(control);
    return control;
}

}  // namespace

// One box does for a full rectangle. Cells(4, 1) runs from -2 to 2 across and from -0.5 to 0.5 in
// height.
Cells::Cells(int width, int height) : size(width, height), boxes{Rect::FromCenter({0, 0}, Vec2(size))} {}

// Needs at least one row, and rows as long as the first, whose length gives the width. Scanning
// from the top left, it takes a box at each '#' still left: "#..", "#..", "###" gives a box of 1
// by 3 and then one of 2 by 1.
Cells::Cells(std::initializer_list<std::string_view> drawn) : size(drawn.begin()->size(), drawn.size()) {
    std::vector<std::string> rows(drawn.begin(), drawn.end());
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (rows[y][x] != '#') continue;
            const Int2 box = TakeBox(rows, x, y);
            // Rows count downwards but coordinates upwards, so the corner's height is what remains
            // below the box. In that example the second box has x 1, y 2 and height 1: its corner
            // is (1, 0), less half the size, (-0.5, -1.5).
            boxes.push_back(Rect::FromCorner(Vec2(x, size.y - y - box.y) - Vec2(size) / 2.0f, Vec2(box)));
        }
    }
}

// Sets defaults that builders may override afterwards, such as the sound name, which starts out as
// the piece's name, and the StaticBlock tag.
void SetUpPiece(Placeable& piece, std::string_view name, const Cells& cells) {
    piece.name = piece.sfxEventName = name;
    piece.twitchShortName = ToLower(name);
    piece.placeableTag = PieceTag::StaticBlock;
    // The mirror button shows only for a piece whose two modes differ.
    piece.orientationAlt = OrientMode::FLIPX;
    piece.area = 0;
    // Adds up correctly because the boxes don't overlap. An L of 1 by 3 and 2 by 1 has an area of
    // 5, not the 9 of its bounds, and its mass follows.
    for (const Rect& box : cells.boxes) piece.area += box.Width() * box.Height();
    piece.mass = piece.area;
    // Cells have their middles on whole coordinates, so an even side puts the origin between two.
    piece.placementOffset = {cells.size.x % 2 ? 0 : 0.5f, cells.size.y % 2 ? 0 : 0.5f};
    piece.SceneObject().AddComponent<PlaceableMetadata>().placeableRef = piece;
    SetUpBody(piece);
}

// The block must have been through SetUpPiece, which adds the metadata looked up here. Its kill
// type, sounds, category and tag must be final as well, because they are copied.
void SetUpPart(MultipieceBlock& block, MultipiecePart& part) {
    block.pieceParts.emplace_back(part);
    block.GetComponent<PlaceableMetadata>()->subElements.emplace_back(part);
    // The part is already in the list, so the count gives Part1 to the first one.
    part.originalSubElementName = fmt::format("Part{}", block.pieceParts.size());
    part.SceneObject().SetName(part.originalSubElementName);
    part.isSubElement = true;
    part.name = block.name;
    part.killType = block.killType;
    part.sfxEventName = block.sfxEventName;
    part.category = block.category;
    part.placeableTag = block.placeableTag;
    // The block answers for the whole item.
    part.area = 0;
    part.placementCost = 0;
    part.actUpdateMode = ActiveBlock::ActMode::NEVER;
    SetUpBody(part);
}

// Adding order is drawing order, whatever the parent: the sorting order is the number of art
// sprites the piece already has. Being in artSprites also brings the sprite into the pickable's
// picture.
SpriteRenderer& AddArt(Placeable& piece, Sprite sprite, Vec2 position, Ref<GameObject> parent) {
    SpriteRenderer& art = AddSprite(parent ? *parent : piece.SceneObject(), sprite, position);
    art.greyIsNeutral = true;
    art.color = colors::kGrey;
    art.shadowOffset = kShadowOffset;
    art.sortingOrder = static_cast<int>(piece.artSprites.size());
    piece.artSprites.emplace_back(art);
    return art;
}

// Kept out of artSprites, so a guide neither shifts the order of the art nor appears in the
// pickable's picture.
SpriteRenderer& AddGuide(Placeable& piece, Sprite sprite, Vec2 position) {
    SpriteRenderer& guide = AddSprite(piece.SceneObject(), sprite, position, sorting::kUI1, -1);
    piece.placementGuides.emplace_back(guide);
    return guide;
}

CheckColliding& AddCheck(Placeable& piece, std::string name, Tag tags, Ref<GameObject> parent) {
    return AddControlledObject<CheckColliding>(piece, std::move(name), tags, parent);
}

// A solid footprint tags the piece itself Solid too. A bare one carries NoAttach, which support
// probes ignore.
CheckColliding& AddFootprint(Placeable& piece, const std::vector<Rect>& boxes, Surface surface) {
    const Tag tags = surface == Surface::Solid ? Tag::Solid : Tag::NoPlace | Tag::NoAttach;
    if (surface == Surface::Solid) SetCollisionTag(piece.SceneObject(), Tag::Solid);

    CheckColliding& footprint = AddCheck(piece, "Footprint", tags);
    footprint.SceneObject().SetLayer(layers::kPlacement);
    footprint.placementPhase = footprint.placedPhase = true;
    // The mask holds both Solid and NoPlace, so footprints of either surface block each other.
    footprint.checkTagMask = Tag::Solid | Tag::NoPlace | Tag::Goal | Tag::Start;
    footprint.ignoreTagMask = Tag::Player;
    for (const Rect& box : boxes) {
        // Each side is drawn in by 0.05, so a cell's trigger is 0.9 wide and flush neighbours are
        // 0.1 apart, well over the 0.02 at which boxes count as overlapping.
        AddBoxTrigger(footprint.SceneObject(), box.Size() - 2 * kFootprintInset, box.Center());
    }
    return footprint;
}

CheckColliding& AddSupportProbe(Placeable& piece, Vec2 point, Vec2 direction) {
    CheckColliding& probe = AddCheck(piece, "Support Probe", Tag::PlacementIndicator);
    probe.SceneObject().SetLayer(layers::kPlacement);
    // `required` turns the test round: a footprint must find nothing, but a probe must find
    // something.
    probe.placementPhase = probe.required = true;
    probe.checkTagMask = Tag::Solid;
    probe.ignoreTagMask = Tag::NoAttach | Tag::Player;
    // Starts 0.05 beyond the point, where a flush neighbour's footprint begins. From (0, -1)
    // downwards, the centre is at -1.2 and the probe covers -1.05 to -1.35.
    AddBoxTrigger(probe.SceneObject(), kProbeSize, point + direction * (kProbeSize / 2.0f + kFootprintInset));
    return probe;
}

// The default layer is only a start; callers may move the returned object to another, as the touch
// zones do.
GameObject& AddRunObject(Placeable& piece, std::string name, Tag tags, Ref<GameObject> parent) {
    auto& control = AddControlledObject<ColliderModeControl>(piece, std::move(name), tags, parent);
    control.runPhase = true;
    control.SceneObject().SetLayer(layers::kDefault);
    return control.SceneObject();
}

GameObject& AddSolid(Placeable& piece, const std::vector<Rect>& boxes, Ref<GameObject> parent) {
    GameObject& solid = AddRunObject(piece, "Solid", Tag::Solid, parent);
    // Unlike footprints, ground keeps its full size, so that neighbouring pieces meet without a
    // gap.
    for (const Rect& box : boxes) solid.AddComponent<BoxCollider>(box.Size(), box.Center());
    return solid;
}

GameObject& AddHazard(Placeable& piece, std::string killSound, Ref<GameObject> parent) {
    GameObject& hazard = AddRunObject(piece, "Hazard", Tag::Hazard, parent);
    hazard.AddComponent<HazardKillSound>().eventName = std::move(killSound);
    return hazard;
}

// Call it after the last part is added, because the parts are collected here, once. The mark isn't
// added as art, so it takes no tint and stays out of the pickable's picture.
void AddAttachmentIndicator(MultipieceBlock& block) {
    GameObject& mark = block.SceneObject().AddChild("Attachment Indicator", {0, -0.62f});
    auto& art = mark.AddComponent<SpriteRenderer>();
    art.sprite = "items/surfaces#attach_mark";
    art.sortingLayer = sorting::kEffects;
    auto& indicator = mark.AddComponent<AttachmentIndicator>();
    for (const auto& part : block.GetComponentsInChildren<MultipiecePart>())
        indicator.attachmentParts.emplace_back(part);
}

// For a block with parts, call this before adding them: they copy the category, tag and kill type.
void MarkAsTrap(Placeable& piece, std::string killType, float challenge) {
    piece.category = PieceCategory::TRAP;
    piece.placeableTag = PieceTag::Hazard;
    piece.killType = std::move(killType);
    piece.challenge = challenge;
}

}  // namespace tarnwick
