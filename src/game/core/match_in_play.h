#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/storage/bytes.h"
#include "game/core/game_phase.h"

namespace tarnwick {

class Camera;
class Character;
class Collider;
class GamePlayer;
class Graphpaper;
class Level;
class LivesBoard;
class QuickSaver;

/// The match in play, as the level's pieces and the animals ask after it: they need its phase, its level and its
/// players, not the mode that runs it. The match is the one answer, and makes itself known through `find`.
class MatchInPlay {
public:
    virtual ~MatchInPlay() = default;

    /// Absent outside a level.
    static Ref<MatchInPlay> Current() { return find ? find() : nullptr; }
    /// Set once by the match's own code.
    static inline Ref<MatchInPlay> (*find)() = nullptr;

    virtual GamePhase PhaseNow() const = 0;
    virtual int RoundNow() const = 0;
    /// Absent until the match has found it in the scene.
    virtual Ref<Level> Layout() const = 0;
    /// The level's start, or nothing without a level.
    virtual std::optional<Vec3> StartPosition() const = 0;
    /// Puts a character back at the start of the level; the match must have one.
    virtual void PlaceAtStart(Character& character) const = 0;
    /// In turn order; one who has just left may be absent.
    virtual const std::vector<Ref<GamePlayer>>& TurnOrder() const = 0;
    /// On the host: spawns the stand-in that carries a block's state to the clients.
    virtual void SpawnNetSurrogate(int spawnForBlockID) = 0;
    /// Absent in a mode without lives.
    virtual Ref<LivesBoard> Lives() const = 0;
    /// The run's clock has run out, in a mode that has one.
    virtual bool RunClockTripped() const { return false; }

    // Asked by the party's boards and buttons.

    /// Ends the match for everybody, as the host leaving it from the scoreboard.
    virtual void EndMatch() = 0;
    /// Keeps the party's placing phase waiting while something shows, with that in the camera's sight; false in a
    /// mode without that phase, which then needs no release.
    virtual bool HoldUpPlacing(Collider* /*inSight*/) { return false; }
    virtual void ReleasePlacing(Collider* /*inSight*/) {}

    // What the store of the level's pieces (`QuickSaver`, on the match's object) asks of it.

    /// This machine drives the match: the host.
    virtual bool OnHost() const = 0;
    /// On the host: tells the clients the identifiers of the level's own pieces, each by its path in the scene.
    virtual void PropagateBlockIDs(const std::vector<std::string>& paths, const std::vector<int>& ids) = 0;
    /// On the host: sends a level's document to the clients. `onLoaded` runs once every remote player has loaded it or
    /// left; with none, at once.
    virtual void CompressAndSendSnapshotBytes(const Bytes& bytes, std::function<void()> onLoaded) = 0;
    /// Destroys the pieces marked for destruction now rather than at the end of the frame.
    virtual void DestroyMarkedPiecesNow() = 0;
    /// Absent but on the blank page.
    virtual Ref<Graphpaper> Paper() const = 0;
    /// The camera of the match's interface, which the scoreboard's picture is taken through.
    virtual Ref<Camera> InterfaceCamera() const = 0;

    // What the cursors and the tablet's screens ask of the match.
    /// Destroys the glue that has lost its support, as after a piece is lifted.
    virtual void CheckAttachmentRequiredColliders() = 0;
    /// The party box is still open for picking, in a mode that has one.
    virtual bool PartyBoxStillActive() const { return false; }
    /// A level without a goal cannot be saved.
    virtual bool CurrentLevelHasGoal() const = 0;
    /// What saves and pictures the level; absent where the match has none.
    virtual Ref<QuickSaver> Saver() const = 0;
    /// Leaves for the hub before the match is decided.
    virtual void EndGame() = 0;
};

}  // namespace tarnwick
