#pragma once

#include "engine/scene/template.h"
#include "game/blocks/active_block.h"
#include "support/character_fixture.h"

namespace tarnwick {

/// Items stood in a level as a player's cursor would, with real characters to ride them.
class RiderTest : public CharacterTest {
public:
    using CharacterTest::RunSteps;
    template <class T = Placeable>
    T& PutItem(std::string_view name, Vec2 at, bool mirrored = false) {
        return dynamic_cast<T&>(Put(Templates::Get(name), at, mirrored));
    }
    Placeable& Put(const Template& item, Vec2 at, bool mirrored = false);
    /// Who places what comes next.
    int placer = 1;
    /// Starts a run, and sets the acting pieces going as the match would. Characters that ride need the run's
    /// colliders, so add them between the two.
    void Run() {
        StartRun();
        Go();
    }
    void StartRun();
    void Go();
    void ToPlacing();
};

}  // namespace tarnwick
