#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/resets.h"
#include "engine/scene/routine.h"
#include "game/core/snapshot_info.h"

namespace tarnwick {

class LevelSelectController;
class LobbyPlayer;

/// The doors of the tree house's deck on which players put levels of their own: what each holds is saved, and comes
/// back on the host when the tree house opens again, from this run's memory, from the level's file on this machine,
/// or from the service for a shared one, asking again while the service is out of reach.
class CustomDoors {
public:
    explicit CustomDoors(LevelSelectController& hub) : m(hub) {}

    /// As the first tree house of the run wakes.
    void Prepare();
    /// On the host: what the doors held when the tree house was left, or what the save says.
    void Restore();
    /// Puts the level on that door and on the terminal's slot for it, once the rule book is there.
    void Apply(int portalIdx, SnapshotInfo snapshotInfo);
    /// As the tree house is left: what each door holds, here and in the save.
    void Remember();
    void SendStatusTo(LobbyPlayer& lobbyPlayer);

private:
    /// Reads a level saved on this device into the slot, on the worker thread.
    void RestoreLocal(int portalIdx, const std::string& name);
    /// Fetches a shared level back onto its door from the service, asking again while the service is out of reach.
    Routine RestoreShared(int portalIdx, std::string code, std::string name, LevelTypes levelType);
    static constexpr float kSharedDoorRetrySeconds = 10;  // real seconds

    LevelSelectController& m;

    // Kept for the whole run.
    static inline std::vector<std::optional<SnapshotInfo>> remembered;
    static inline bool rememberedMade = false;
    static inline const bool forgets = Resets::Add(Resets::Engine, [] {
        remembered.clear();
        rememberedMade = false;
    });
};

}  // namespace tarnwick
