#pragma once

#include "engine/scene/template.h"
#include "support/engine_fixture.h"

namespace tarnwick {

/// The game with no window, in English: all content is registered, and no scene is loaded yet.
class GameTest : public EngineTest {
public:
    GameTest();

    /// Plays the real start-up, from the slogan until "MainMenu" has started.
    void BootToMainMenu();
    /// The short way: what "Init" leaves behind (entry object, block table, pools, worker thread) in an empty scene.
    /// Whatever a test made before is destroyed unless it is persistent.
    void BootToEmptyScene();
    /// Runs the frame in which the scene is loaded and started.
    void EnterScene(const std::string& name);

    /// Runs frames until the file jobs added so far, and those that they add, have finished.
    void FinishFileJobs();

    /// Makes the block table of these in place of the game's. Call it before booting, or without.
    void UseBlocks(std::vector<Template> numbered, std::vector<Template> variants = {});
};

}  // namespace tarnwick
