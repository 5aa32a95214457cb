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
    bool opened;

    explicit PartyBoxEvent(bool opened) : opened(opened) {}
};

struct PartyCursorSpawnedEvent : GameEvent {
    Ref<PartyPickCursor> spawnedCursor;

    explicit PartyCursorSpawnedEvent(Ref<PartyPickCursor> spawnedCursor) : spawnedCursor(spawnedCursor) {}
};

/// A player takes an item from the party box or the book, or is handed one.
struct PickBlockEvent : GameEvent {
    int playerNumber;
    Ref<PickableBlock> pickablePiece;
    Ref<Placeable> reuseTransformPlaceable;

    PickBlockEvent(int playerNumber, Ref<PickableBlock> pickablePiece, Ref<Placeable> reuseTransformPlaceable = nullptr)
        : playerNumber(playerNumber), pickablePiece(pickablePiece), reuseTransformPlaceable(reuseTransformPlaceable) {}
};

struct PiecePlacedEvent : GameEvent {
    int playerNumber;
    Ref<Placeable> placedBlock;

    PiecePlacedEvent(int playerNumber, Ref<Placeable> placedBlock)
        : playerNumber(playerNumber), placedBlock(placedBlock) {}
};

struct PlacementSkippedEvent : GameEvent {
    int playerNumber;

    explicit PlacementSkippedEvent(int playerNumber) : playerNumber(playerNumber) {}
};

struct PlacementTimerDoneEvent : GameEvent {};

struct DestroyPieceEvent : GameEvent {
    Ref<Placeable> piece;
    int playerNetworkNumber;

    DestroyPieceEvent(Ref<Placeable> piece, int playerNetworkNumber)
        : piece(piece), playerNetworkNumber(playerNetworkNumber) {}
};

/// The chat voted an item into the party box.
struct TwitchItemVoteEvent : GameEvent {
    int pickableID;

    explicit TwitchItemVoteEvent(int pickableID) : pickableID(pickableID) {}
};

struct SetpieceColorChangeEvent : GameEvent {
    Color newColor;

    explicit SetpieceColorChangeEvent(Color newColor) : newColor(newColor) {}
};

struct SetCustomBackgroundEvent : GameEvent {
    BackgroundType newBackground;

    explicit SetCustomBackgroundEvent(BackgroundType newBackground) : newBackground(newBackground) {}
};

/// Names the level whose music is to play.
struct SetCustomMusicEvent : GameEvent {
    LevelName newLevelMusic;

    explicit SetCustomMusicEvent(LevelName newLevelMusic) : newLevelMusic(newLevelMusic) {}
};

/// Names the level whose ambience is to play.
struct SetCustomAmbienceEvent : GameEvent {
    LevelName newLevelAmbience;

    explicit SetCustomAmbienceEvent(LevelName newLevelAmbience) : newLevelAmbience(newLevelAmbience) {}
};

/// The interface hides for a thumbnail, or comes back.
struct PrepareBlankLevelForScreenShot : GameEvent {
    bool hidden;

    explicit PrepareBlankLevelForScreenShot(bool hidden) : hidden(hidden) {}
};

}  // namespace tarnwick
