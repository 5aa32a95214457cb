#pragma once

namespace tarnwick {

/// What the party box favours or avoids a piece for: a set of bits.
enum class PieceTag {
    None = 0,
    StaticBlock = 1,
    DynamicBlock = 2,
    Hazard = 4,
    ProjectileLauncher = 8,
    Bomb = 16,
    Coin = 32,
    Glue = 64,
    Attachment = 128,
    SetPiece = 256,
    MovingPlatform = 512,
};

constexpr PieceTag operator|(PieceTag a, PieceTag b) {
    return static_cast<PieceTag>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasAny(PieceTag tags, PieceTag wanted) { return static_cast<int>(tags) & static_cast<int>(wanted); }

enum class PieceCategory { PLATFORM, TRAP, MOVINGPLATFORM, ATTACHMENT, BOMB, SPECIAL, ITEM };

/// What a cursor's turn and mirror buttons do to a piece.
enum class OrientMode { ROTATE, FLIPX, FLIPY, NONE, FLIPXANDY };

}  // namespace tarnwick
