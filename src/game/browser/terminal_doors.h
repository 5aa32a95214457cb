#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/routine.h"
#include "game/core/level_name.h"

namespace tarnwick {

class CustomLevelPortal;
struct FeaturedLevelData;
class PickableBuildButton;
class SnapshotEntry;
struct SnapshotInfo;
class LevelTerminal;

/// The hub's custom doors, as the terminal fills them: each door has a slot button on the terminal, and a level chosen
/// goes onto one of them from the lists, from this device's files or by its code.
class TerminalDoors {
public:
    struct LevelSign {
        LevelName level = LevelName::FARM;
        Sprite sprite;
    };

    explicit TerminalDoors(LevelTerminal& terminal) : terminal(terminal) {}
    TerminalDoors(const TerminalDoors&) = delete;
    TerminalDoors& operator=(const TerminalDoors&) = delete;

    /// The doors, as the hub hands them over, and the terminal's button of each.
    std::vector<Ref<CustomLevelPortal>> portals;
    std::vector<Ref<PickableBuildButton>> slots;
    /// The picture on a slot button of a level of each scene; a scene without one shows its level's picture.
    std::vector<LevelSign> signs;

    Ref<CustomLevelPortal> Portal(int slot) const;
    Ref<PickableBuildButton> Slot(int slot) const;
    Sprite SignFor(LevelName level) const;
    bool Populated(int slot) const;
    bool AnyPopulated() const;
    /// The slots whose doors hold a level of that name.
    std::vector<int> SlotsHolding(const std::string& levelName) const;
    /// A shared level by its code; a level of this device, which has none, by its name.
    bool Holds(const SnapshotEntry& entry) const;
    bool HoldsIn(const SnapshotEntry& entry, int slot) const;
    bool HoldsCode(const std::string& code) const;
    /// The code that the Codes page holds is on a door, or on that slot's.
    bool HoldsTypedCode() const;
    bool HoldsTypedCodeIn(int slot) const;

    /// Puts the level on the door and on its slot button, tells the room, and keeps it in the save.
    void Fill(int slot, const SnapshotInfo& info, bool selectEntry, const std::string& coverUrl);
    /// A listed shared level, downloaded.
    void LoadListed(Ref<PickableBuildButton> button, int slot, bool selectEntry, std::function<void(bool)> onFinish);
    /// A level of this device, from its file.
    void LoadLocal(Ref<PickableBuildButton> button, int slot, bool selectEntry, std::function<void(bool)> onFinish);
    /// The level of the code that the Codes page found.
    void LoadTypedCode(int slot, bool selectEntry, std::function<void(bool)> onFinish);
    void Clear(int slot);
    void ClearAll();

private:
    Routine Download(FeaturedLevelData record, int slot, bool selectEntry, std::function<void(bool)> onFinish);
    static void Failed(const std::string& logLine, const std::string& term);

    LevelTerminal& terminal;
};

}  // namespace tarnwick
