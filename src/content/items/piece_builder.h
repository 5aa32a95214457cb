#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "game/blocks/placeable.h"
#include "game/character/tag_comparer.h"

// What every item is made of. Positions are in cells from the piece's origin, which is the middle of its cells.
namespace tarnwick {

class CheckColliding;
class MultipieceBlock;
class MultipiecePart;

/// The cells that a piece takes up: `Cells(3, 1)`, or rows from the top, `Cells{"#..", "###"}`.
struct Cells {
    Cells(int width, int height);
    Cells(std::initializer_list<std::string_view> rows);

    Int2 size;
    /// They cover the cells without overlapping.
    std::vector<Rect> boxes;
};

/// Whether other pieces can be attached or glued to a footprint.
enum class Surface { Solid, Bare };

void SetUpPiece(Placeable& piece, std::string_view name, const Cells& cells);

/// Makes `root` an item that lies on the grid as `cells` do, with a body, metadata and smoke, but no collider yet.
template <class T = Placeable>
T& AddPiece(GameObject& root, std::string_view name, const Cells& cells) {
    T& piece = root.AddComponent<T>();
    SetUpPiece(piece, name, cells);
    return piece;
}

/// A piece of a level that players build around but never place, save or lift. `id` is fixed, so peers match it.
template <class T = Placeable>
T& AddSetPiece(GameObject& root, std::string_view name, const Cells& cells, int id) {
    T& piece = AddPiece<T>(root, name, cells);
    piece.isSetPiece = true;
    piece.isSaveable = false;
    piece.id = id;
    return piece;
}

void SetUpPart(MultipieceBlock& block, MultipiecePart& part);

/// The next part of a multi-piece block. It takes over the block's names, so set those first. At most nine.
template <class T = MultipiecePart>
T& AddPart(auto& block, Vec2 position) {
    T& part = block.SceneObject().AddChild("Part", position).template AddComponent<T>();
    SetUpPart(block, part);
    return part;
}

/// Art that takes the piece's tints and casts a shadow. It hangs below `parent`, or else below the piece.
SpriteRenderer& AddArt(Placeable& piece, Sprite sprite, Vec2 position = {}, Ref<GameObject> parent = nullptr);
/// A hint, such as a path or a reach, that shows only while the piece is held.
SpriteRenderer& AddGuide(Placeable& piece, Sprite sprite, Vec2 position = {});

/// The room that a piece needs and then keeps others out of. Flush neighbours fit.
CheckColliding& AddFootprint(Placeable& piece, const std::vector<Rect>& boxes, Surface surface);
/// The piece fits only with something solid just beyond `point`, in `direction`, and then rides on that.
CheckColliding& AddSupportProbe(Placeable& piece, Vec2 point, Vec2 direction = {0, -1});
/// A check collider for anything else. Add its triggers to its object, and set its phases and masks.
CheckColliding& AddCheck(Placeable& piece, std::string name, Tag tags, Ref<GameObject> parent = nullptr);

/// An object for colliders that exist in play only. Add them to it.
GameObject& AddRunObject(Placeable& piece, std::string name, Tag tags, Ref<GameObject> parent = nullptr);
/// Ground to stand on.
GameObject& AddSolid(Placeable& piece, const std::vector<Rect>& boxes, Ref<GameObject> parent = nullptr);
/// An object whose triggers kill with the piece's KillType, and play `killSound`. Add them to it.
GameObject& AddHazard(Placeable& piece, std::string killSound, Ref<GameObject> parent = nullptr);

/// A piece that is ground in every cell, with its art.
template <class T = Placeable>
T& AddSolidPiece(GameObject& root, std::string_view name, const Cells& cells, Sprite art) {
    T& piece = AddPiece<T>(root, name, cells);
    AddFootprint(piece, cells.boxes, Surface::Solid);
    AddSolid(piece, cells.boxes);
    AddArt(piece, art);
    return piece;
}

/// A mark under a block of parts along its foot, shown while none of its parts has anything to hold on to, and gone
/// for good once it is placed.
void AddAttachmentIndicator(MultipieceBlock& block);

/// Files it among the traps. `challenge` runs from 0 to 1.
void MarkAsTrap(Placeable& piece, std::string killType, float challenge);

}  // namespace tarnwick
