#pragma once

#include "engine/core/color.h"
#include "game/core/background_type.h"
#include "game/core/game_event_manager.h"
#include "game/core/level_name.h"

namespace tarnwick {

class PartyPickCursor;
class PickableBlock;
class Placeable;

/// The party box opens or closes its flaps.
struct PartyBoxEvent : GameEvent {
    bool Opened;

    explicit PartyBoxEvent(bool opened) : Opened(opened) {}
};

struct PartyCursorSpawnedEvent : GameEvent {
    Ref<PartyPickCursor> SpawnedCursor;

    explicit PartyCursorSpawnedEvent(Ref<PartyPickCursor> spawnedCursor) : SpawnedCursor(spawnedCursor) {}
};

/// A player takes an item from the party box or the book, or is handed one.
struct PickBlockEvent : GameEvent {
    int PlayerNumber;
    Ref<PickableBlock> PickablePiece;
    Ref<Placeable> ReuseTransformPlaceable;

    PickBlockEvent(int playerNumber, Ref<PickableBlock> pickablePiece, Ref<Placeable> reuseTransformPlaceable = nullptr)
        : PlayerNumber(playerNumber), PickablePiece(pickablePiece), ReuseTransformPlaceable(reuseTransformPlaceable) {}
};

struct PiecePlacedEvent : GameEvent {
    int PlayerNumber;
    Ref<Placeable> PlacedBlock;

    PiecePlacedEvent(int playerNumber, Ref<Placeable> placedBlock)
        : PlayerNumber(playerNumber), PlacedBlock(placedBlock) {}
};

struct PlacementSkippedEvent : GameEvent {
    int PlayerNumber;

    explicit PlacementSkippedEvent(int playerNumber) : PlayerNumber(playerNumber) {}
};

struct PlacementTimerDoneEvent : GameEvent {};

struct DestroyPieceEvent : GameEvent {
    Ref<Placeable> Piece;
    int PlayerNetworkNumber;

    DestroyPieceEvent(Ref<Placeable> piece, int playerNetworkNumber)
        : Piece(piece), PlayerNetworkNumber(playerNetworkNumber) {}
};

/// The chat voted an item into the party box.
struct TwitchItemVoteEvent : GameEvent {
    int pickableID;

    explicit TwitchItemVoteEvent(int pickableID) : pickableID(pickableID) {}
};

struct SetpieceColorChangeEvent : GameEvent {
    Color NewColor;

    explicit SetpieceColorChangeEvent(Color newColor) : NewColor(newColor) {}
};

struct SetCustomBackgroundEvent : GameEvent {
    BackgroundType NewBackground;

    explicit SetCustomBackgroundEvent(BackgroundType newBackground) : NewBackground(newBackground) {}
};

/// Names the level whose music is to play.
struct SetCustomMusicEvent : GameEvent {
    LevelName NewLevelMusic;

    explicit SetCustomMusicEvent(LevelName newLevelMusic) : NewLevelMusic(newLevelMusic) {}
};

/// Names the level whose ambience is to play.
struct SetCustomAmbienceEvent : GameEvent {
    LevelName NewLevelAmbience;

    explicit SetCustomAmbienceEvent(LevelName newLevelAmbience) : NewLevelAmbience(newLevelAmbience) {}
};

/// The interface hides for a thumbnail, or comes back.
struct PrepareBlankLevelForScreenShot : GameEvent {
    bool Hidden;

    explicit PrepareBlankLevelForScreenShot(bool hidden) : Hidden(hidden) {}
};

}  // namespace tarnwick
