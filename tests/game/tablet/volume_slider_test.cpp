#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"
#include "game/save/stat_tracker.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_options_screen.h"
#include "game/tablet/tablet_slider_button.h"
#include "support/engine_input_fixture.h"
#include "support/engine_sdl_events.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

class VolumeSliders : public WithInput<GameTest> {
protected:
    void SetUp() override {
        BootToEmptyScene();
        StatTracker::Instance().CreateSaveFileDataForMainUser();
        tablet = Instantiate<Tablet>(Templates::Get("MainMenuTablet"));
        Play(2);
        options = tablet->GetComponentInChildren<TabletOptionsScreen>(Search::IncludeInactive);
        tablet->GotoScreen(*options);
        for (int frame = 0; frame < 60; ++frame) Play();
    }

    /// Pixels from the top left, as the devices give them.
    static Vec2 FromTop(Vec2 screenPoint) { return {screenPoint.x, Screen::Height() - screenPoint.y}; }

    Ref<Tablet> tablet;
    Ref<TabletOptionsScreen> options;
};

TEST_F(VolumeSliders, OnlyTheSliderOnWhoseLineThePointerRestsMoves) {
    TabletSliderButton& music = *options->musicSlider;
    TabletSliderButton& sound = *options->soundSlider;
    EXPECT_TRUE(music.disabled);
    EXPECT_TRUE(sound.disabled);

    const Rect line = UiRect::Of(*music.SceneObject().Parent()).ScreenRect();
    sdl_events::Finger(1, FromTop(line.Center()), sdl_events::FingerAction::Down);
    Play(3);
    EXPECT_FALSE(music.disabled);
    EXPECT_TRUE(sound.disabled) << "a finger on one line leaves the other slider alone";

    sdl_events::Finger(1, FromTop(line.Center() + Vec2{0, 3 * line.Size().y}), sdl_events::FingerAction::Move);
    Play(3);
    EXPECT_TRUE(music.disabled);
    sdl_events::Finger(1, FromTop(line.Center()), sdl_events::FingerAction::Up);
}

}  // namespace
}  // namespace tarnwick
