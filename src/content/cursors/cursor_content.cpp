/*
 * Assembles the cursors with which players place pieces, pick from books and the party box, and
 * move about the hub. AddCursor gives each its component and a picture whose tip lies on the
 * origin, and the builders add layers, triggers and labels around it. MakeShared is a separate
 * step, because the two book cursors do without position smoothing and a name. RegisterCursors
 * binds each builder to the template name by which the game asks for it.
 */
#include "content/cursors/cursor_content.h"

#include "content/animals/animal_rig.h"
#include "content/animals/character_signs.h"
#include "content/screens/kit.h"
#include "engine/net/position_smoother.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/character/hold_b_to_give_up.h"
#include "game/character/name_tag.h"
#include "game/core/layers.h"
#include "game/cursors/cursor_art_matcher.h"
#include "game/cursors/cursor_control_hints.h"
#include "game/cursors/cursor_templates.h"
#include "game/cursors/lobby_cursor.h"
#include "game/cursors/party_cursor.h"
#include "game/cursors/party_pick_cursor.h"
#include "game/cursors/rule_pick_cursor.h"
#include "game/input/camera_distance.h"

namespace tarnwick {
namespace {

// A cursor's origin is its tip, and its picture hangs below that, to the right.
constexpr float kLevelCursorScale = 1.3f;
constexpr float kBookCursorScale = 0.85f;
constexpr float kBoxCursorScale = 0.58f;  // the box doubles it
/// The height of the view in which the hub's cursor has its drawn size.
constexpr float kHubViewHeight = 13;
/// What the camera keeps in view around a placement cursor.
const Vec2 kFramedAroundCursor{2, 2};

// Art may hang from another object than the component: the hub's cursor passes a child that it can
// scale, the others pass the root twice.
template <class Kind>
Kind& AddCursor(GameObject& root, GameObject& artParent, float scale, const char* sortingLayer) {
    auto& cursor = root.AddComponent<Kind>();
    // The tip's offset grows with the picture. The picture is then placed at the negative of it,
    // which brings the tip back onto the parent's origin at any scale.
    cursor.pieceOffset = kAnimalCursorTip * scale;
    cursor.ok = cursor.plainSprite = "cursors/cursor#plain";
    cursor.plainNotebookSprite = "cursors/cursor#plain-reading";

    SpriteRenderer& picture = AddSprite(artParent, cursor.plainSprite, -cursor.pieceOffset, sortingLayer);
    picture.SceneObject().SetName("Picture");
    // The picture alone is scaled, not the root, so triggers and labels keep the sizes given to
    // them. That is why the shadow and the name's place are multiplied by the scale by hand.
    picture.SceneObject().SetLocalScale(scale);
    picture.shadowOffset = Vec2(0.06f, -0.08f) * scale;
    cursor.cursorSpriteRenderer = picture;
    root.AddComponent<CursorArtMatcher>().followTarget = picture;
    return cursor;
}

/// What a cursor needs that the other machines see too.
void MakeShared(GameObject& root, GameObject& artParent, float scale) {
    root.AddComponent<PositionSmoother>();
    // The name starts fully transparent, so a new cursor shows none until something raises its
    // alpha.
    AddNameBox(artParent, Vec2(0.55f, -1.6f) * scale).currentAlpha = 0;
}

CursorControlHintButton& AddHint(GameObject& board, const char* name, CursorHint hint) {
    GameObject& row = AddRect(board, name);
    auto& button = row.AddComponent<CursorControlHintButton>();
    button.button = hint;
    button.image = kit::Card(row, "Card", Placement::Fill());
    button.buttonText = kit::Value(row, "Caption", kit::kSmallText);
    button.highlightImageColor = kit::kYellow;
    button.highlightTextColor = kit::kPlum;
    return button;
}

// Creates the canvas first, since each hint row is laid out on it, then collects the buttons in
// the order of the table.
void AddHintBoard(PiecePlacementCursor& cursor) {
    // The hint between the two for turning keeps their touch buttons apart.
    constexpr std::pair<const char*, CursorHint> kHints[] = {
        {"Copy Hint", CursorHint::Copy},     {"Cancel Hint", CursorHint::Cancel},
        {"Rotate Hint", CursorHint::Rotate}, {"Inventory Hint", CursorHint::Inventory},
        {"Switch Hint", CursorHint::Switch}, {"PickUp Hint", CursorHint::PickUp},
    };
    GameObject& board = cursor.SceneObject().AddChild("Hints", {3, 0});
    cursor.controlsCanvas = AddWorldCanvas(board, {140, 36});
    auto& hints = board.AddComponent<CursorControlHints>();
    for (const auto& [name, hint] : kHints) hints.hintButtons.emplace_back(AddHint(board, name, hint));
    cursor.cursorControlHints = hints;
}

void AddPlacementsLeft(PiecePlacementCursor& cursor) {
    // The scale keeps the badge beside the enlarged picture: 1.2 to the right becomes 1.56, and
    // 0.1 down becomes 0.13.
    GameObject& badge = cursor.SceneObject().AddChild("Placements Left", Vec2(1.2f, -0.1f) * kLevelCursorScale);
    cursor.placementsLeftCanvas = AddWorldCanvas(badge, {80, 56});
    cursor.placementsLeftText = kit::Outlined(kit::Value(badge, "Count", 40));
}

/// The cursor keeps it over the piece that it holds, clear of the touch buttons along the foot of the screen.
void AddRefusalNote(PiecePlacementCursor& cursor) {
    GameObject& note = cursor.SceneObject().AddChild("Refusal");
    cursor.refusalCanvas = AddWorldCanvas(note, {480, 64});
    const kit::BannerParts banner = kit::Banner(note, "Reason", align::kBottom, {0, 0}, 30, 460);
    // Keeps the banner's background object apart from its text, so that the cursor can reach the
    // whole note as well as its words.
    cursor.refusalNote = banner.background.SceneObject();
    cursor.refusalText = banner.text;
}

// Serves both the plain placement cursor and the party's. Kind has to convert to
// PiecePlacementCursor, because the three helpers at the end take that type.
template <class Kind>
void BuildPlacementCursor(GameObject& root) {
    root.SetLayer(layers::kCursor);
    auto& cursor = AddCursor<Kind>(root, root, kLevelCursorScale, sorting::kUI2);
    MakeShared(root, root, kLevelCursorScale);
    cursor.selectionLayerMask = layers::kTerrain;
    // The trigger takes its size from the component's own selection box, so the two agree when the
    // default changes.
    cursor.selectionCollider = AddBoxTrigger(root, cursor.selectionBoxSize);

    // A child of its own, because the area for the camera needs another layer than the cursor's
    // selection trigger.
    GameObject& frame = root.AddChild("Frame");
    frame.SetLayer(layers::kIntangible);
    cursor.boundingBox = AddBoxTrigger(frame, kFramedAroundCursor);
    cursor.holdBIndicatorInstance = AddHoldIndicator(root, {-1, -0.8f});
    AddHintBoard(cursor);
    AddPlacementsLeft(cursor);
    AddRefusalNote(cursor);
}

// For cursors that live on the interface layer. One tiny trigger serves as selection and bounding
// box, so a pick is made practically at the tip.
template <class Kind>
void AddPickCursor(GameObject& root, float scale) {
    root.SetLayer(layers::kUI);
    auto& cursor = AddCursor<Kind>(root, root, scale, sorting::kUI3);
    cursor.onLayer = layers::kUI;
    cursor.cursorPoint = root;
    cursor.selectionCollider = cursor.boundingBox = AddBoxTrigger(root, {0.06f, 0.06f});
}

void BuildPartyPickCursor(GameObject& root) {
    AddPickCursor<PartyPickCursor>(root, kBoxCursorScale);
    MakeShared(root, root, kBoxCursorScale);
}

// Picture, name and hold indicator hang below the scaler and change size together, while the
// trigger stays on the root and keeps its half unit.
void BuildLobbyCursor(GameObject& root) {
    root.SetLayer(layers::kCursor);
    GameObject& scaler = root.AddChild("Scaler");
    auto& cursor = AddCursor<LobbyCursor>(root, scaler, 1, sorting::kUI2);
    MakeShared(root, scaler, 1);
    cursor.sizeScaler = scaler;
    // Distance times an angle in radians is roughly the height seen at that distance. This factor
    // times a field of view in degrees is therefore that height over 13: about 1 for a view 13
    // units high, about 2 for one of 26.
    cursor.sizeScaleMod = kCameraDistance * kDegToRad / kHubViewHeight;
    cursor.selectionBox = cursor.boundingBox = AddBoxTrigger(root, {0.5f, 0.5f});
    cursor.holdBIndicatorInstance = AddHoldIndicator(scaler, {-1, -0.8f});
}

}  // namespace

void RegisterCursors() {
    Templates::Register(kPlacementCursorTemplate, BuildPlacementCursor<PiecePlacementCursor>);
    Templates::Register(kPartyCursorTemplate, BuildPlacementCursor<PartyCursor>);
    // The book cursors need a scale besides the root, so a lambda supplies it and leaves the
    // one-argument form that a builder has.
    Templates::Register(kPickCursorTemplate,
                        [](GameObject& root) { AddPickCursor<PickCursor>(root, kBookCursorScale); });
    Templates::Register(kRulePickCursorTemplate,
                        [](GameObject& root) { AddPickCursor<RulePickCursor>(root, kBookCursorScale); });
    Templates::Register(kPartyPickCursorTemplate, BuildPartyPickCursor);
    Templates::Register(kLobbyCursorTemplate, BuildLobbyCursor);
}

}  // namespace tarnwick
