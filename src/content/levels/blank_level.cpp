#include "content/levels/blank_level.h"

#include "content/items/piece_builder.h"
#include "content/levels/level_scene.h"
#include "content/levels/level_templates.h"
#include "content/screens/kit.h"
#include "engine/map/map_object.h"
#include "engine/physics/collider.h"
#include "engine/render/shape_renderer.h"
#include "engine/scene/template.h"
#include "game/blocks/blank_level_text_hider.h"
#include "game/blocks/goal_block.h"
#include "game/blocks/hide_outside_freeplay.h"
#include "game/blocks/level.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

constexpr Color kInk = Color::Hex(0x33263f);

/// One of the page's own pieces, as large as its map object. Its identifier comes from the map, so every machine and
/// every saved level names the same piece. Only free play moves it, and nothing destroys it.
template <class T = Placeable>
T& AddPagePiece(GameObject& root, std::string_view name, Surface surface) {
    const MapObject& map = MapObject::Of(root);
    const Cells cells(RoundToInt(map.size.x), RoundToInt(map.size.y));
    T& piece = AddSetPiece<T>(root, name, cells, map.id * 100);
    piece.interactableInFreePlayOnly = true;
    piece.duplicable = false;
    piece.inDestructible = true;
    piece.orientation = piece.orientationAlt = OrientMode::NONE;
    piece.sfxEventName = "Wood";
    AddFootprint(piece, cells.boxes, surface);
    return piece;
}

SpriteRenderer& AddBoard(Placeable& piece, const char* sprite) {
    SpriteRenderer& board = AddArt(piece, sprite);
    board.drawMode = SpriteRenderer::DrawMode::Sliced;
    board.size = MapObject::Of(piece.SceneObject()).size;
    return board;
}

/// A wall, or the ceiling: card that runners stand on and jump from. `edge` marks the side that faces the page.
void AddBarrier(GameObject& root, std::string_view name, const char* marker, Vec2 edge) {
    auto& barrier = AddPagePiece(root, name, Surface::Solid);
    const Vec2 size = MapObject::Of(root).size;
    AddSolid(barrier, {Rect::FromCenter({0, 0}, size)});
    AddBoard(barrier, "levels/blank#board");
    root.AddChild(marker, edge * size / 2.0f);
}

void BuildLeftWall(GameObject& root) { AddBarrier(root, "LeftWall", "Left", {1, 0}); }
void BuildRightWall(GameObject& root) { AddBarrier(root, "RightWall", "Right", {-1, 0}); }
void BuildCeiling(GameObject& root) { AddBarrier(root, "Ceiling", "Top", {0, -1}); }

/// Whoever falls onto its teeth falls out of the run. Its top is the page's bottom.
void BuildDeathPit(GameObject& root) {
    auto& pit = AddPagePiece(root, "DeathPit", Surface::Bare);
    const Vec2 size = MapObject::Of(root).size;
    AddBoxTrigger(AddRunObject(pit, "Pit", Tag::Deathpit), size - Vec2(0, 0.3f), {0, -0.15f});
    const Rect area = Rect::FromCenter({0, 0}, size);
    ShapeRenderer& gloom = AddShape(
        root, {area.min, {area.max.x, area.min.y}, {area.max.x, area.max.y - 0.3f}, {area.min.x, area.max.y - 0.3f}},
        kInk, sorting::kDefault);
    gloom.topColor = kInk.WithAlpha(0.85f);
    SpriteRenderer& teeth = AddArt(pit, "levels/blank#pit-teeth", {0, area.max.y - 0.3f});
    teeth.drawMode = SpriteRenderer::DrawMode::Tiled;
    teeth.size = {size.x, teeth.sprite.Size().y};
    root.AddChild("Bottom", {0, area.max.y});
}

/// The line on which runners appear rides on the plank, and so does its arch.
void BuildStartPlank(GameObject& root) {
    auto& plank = AddPagePiece(root, "StartPlank", Surface::Solid);
    const Vec2 size = MapObject::Of(root).size;
    AddSolid(plank, {Rect::FromCenter({0, 0}, size)});
    AddBoard(plank, "levels/blank#start-board");
    AddStartLine(root, {-size.x / 2, size.x / 2}, size.y / 2);
    AddSprite(root, "levels/common#start", {0, size.y / 2}, sorting::kBackground1);
}

/// The flag stands on a board of its own, and comes along wherever the board is put.
void BuildGoalBlock(GameObject& root) {
    auto& goal = AddPagePiece<GoalBlock>(root, "GoalBlock", Surface::Solid);
    const Vec2 size = MapObject::Of(root).size;
    AddSolid(goal, {Rect::FromCenter({0, 0}, size)});
    AddBoard(goal, "levels/blank#board");

    GameObject& flag = root.AddChild("Flag", {0, size.y / 2});
    SetCollisionTag(flag, Tag::Goal);
    AddBoxTrigger(flag, {0.9f, 2.8f}, {0, 1.45f});
    AddGoalFlag(flag, sorting::kDefault);
    goal.spectatorPositions = flag.FindChild("Spectators")->Children();
}

/// What a builder can do here, over the middle of the page in free play; what the page is, below it, in any other mode.
void BuildPageNote(GameObject& root) {
    GameObject& hint = root.AddChild("Hint");
    // Its words are about as large on the screen as the building's own hints at the page's first zoom, where a unit
    // is about 38 pixels.
    AddWorldCanvas(hint, {720, 104}, 48, sorting::kBackground1);
    kit::Card(hint, "Board", Placement::Fill());
    kit::Label(hint, "BlankLevel/Hint", 26, Placement::Fill({18, 10, 18, 10}));
    root.AddComponent<HideOutsideFreeplay>().objectsToHide = {hint};

    // Below the planks, clear of the run's banners and prompts over the page's upper half, and large enough to read
    // at a party's zoom, where a unit is about 32 pixels. It leans towards the start, which a 4:3 screen keeps in view
    // while it cuts the page's right side.
    GameObject& caption = root.AddChild("Caption", {-5, -7});
    AddWorldCanvas(caption, {1000, 100}, 48, sorting::kBackground1);
    Text& words = kit::Outlined(kit::Label(caption, "BlankLevel/Caption", 48, Placement::Fill()));
    root.AddComponent<BlankLevelTextHider>().textElement = words;
}

/// The markers and the start ride on the page's own pieces, so the page is wherever the builders put them.
void LinkPagePieces(Level& level) {
    const MapObject& map = MapObject::Of(level.SceneObject());
    const auto piece = [&](std::string_view className) { return map.ObjectsOfClass(className).at(0); };
    const Ref<GameObject> plank = piece("StartPlank");
    level.startPoint = plank->FindChild("Start Point");
    level.startPoint2 = plank->FindChild("Start Point 2");
    level.spectatorStartParent = plank->FindChild("Spectators");
    level.spectatorStart = level.spectatorStartParent->Children();
    level.left = piece("LeftWall")->FindChild("Left");
    level.right = piece("RightWall")->FindChild("Right");
    level.top = piece("Ceiling")->FindChild("Top");
    level.bottom = piece("DeathPit")->FindChild("Bottom");
    level.defaultCustombackground = BackgroundType::BlueSky;
}

}  // namespace

void RegisterBlankLevel() {
    Templates::Register("StartPlank", BuildStartPlank);
    Templates::Register("GoalBlock", BuildGoalBlock);
    Templates::Register("LeftWall", BuildLeftWall);
    Templates::Register("RightWall", BuildRightWall);
    Templates::Register("Ceiling", BuildCeiling);
    Templates::Register("DeathPit", BuildDeathPit);
    Templates::Register("PageNote", BuildPageNote);
    // The background is the builders' choice, and the library makes it.
    RegisterLevelScene(
        LevelName::BLANKLEVEL, [] {}, LinkPagePieces);
}

}  // namespace tarnwick
