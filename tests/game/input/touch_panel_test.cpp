/*
 * Takes the touch panel through phases, game modes, stored layouts and changes of input device,
 * and checks which controls are in use, where they stand and what is written to the settings. Most
 * checks compare the panel's state as one string of control names, so a control too many fails as
 * surely as one missing. Layouts and the stick's mode go through StoredSettings: a test writes
 * there and then has the panel read it, or has a change made and reads the store. Positions are in
 * layout units, which the tests turn into screen points by dividing by 1.5.
 */
#include "engine/input/touch_stick.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/slider.h"
#include "game/input/resize_config_data.h"
#include "game/rules/room_rules.h"
#include "game/tablet/tablet_options_screen.h"
#include "input_fixture.h"
#include "support/engine_sdl_events.h"

namespace tarnwick {
namespace {

class TouchPanelTest : public TouchTest {
public:
    /// The controls in use, each with its picture where it has several.
    std::string Shown() const {
        // Names come in the order of panel.controls, so the expected strings depend on that order
        // too.
        std::string words;
        for (const Ref<TouchControl>& control : panel.controls) {
            // The left stick is asked whether it is active because a dynamic one is in use while
            // nothing of it is visible. IsVisible would drop it from the list.
            if (!(control == panel.leftJoystick ? control->IsActive() : control->IsVisible())) continue;
            const std::string& name = control->SceneObject().Name();
            words += (words.empty() ? "" : " ") + name;
            for (const auto& [picture, sprite] : panel.buttonImages) {
                // Back and Inventory change their role with the phase, and the picture tells which
                // one they have: "Inventory仓库" is a different state from "Inventory删除". For other
                // controls the name is enough.
                if (sprite == control->image->sprite && (name == "Back" || name == "Inventory")) words += picture;
            }
        }
        return words;
    }
};

TEST(TouchLayout, IsWrittenInItsStoredFormat) {
    // Both areas carry the same list of ids, so it is spliced into the expected text twice.
    const std::string ids = R"("limitIds":[1001,1002,1003,1004,1005],)";
    EXPECT_EQ(
        ResizeConfigData::Default().ToJson(),
        R"({"buttonConfigNodes":{)"
        R"("1002":{"anchorType":3,"anchorPosition":{"x":-270.0,"y":250.0},"size":200.0,"sizeMin":150.0,)"
        R"("sizeMax":200.0,"sizeStep":5.0,"spriteIndex":1,"id":1002,"name":"\u8df3\u8dc3"},)"
        R"("1003":{"anchorType":3,"anchorPosition":{"x":-370.0,"y":450.0},"size":120.0,"sizeMin":100.0,)"
        R"("sizeMax":150.0,"sizeStep":5.0,"spriteIndex":2,"id":1003,"name":"\u8df3\u821e"},)"
        R"("1004":{"anchorType":3,"anchorPosition":{"x":-170.0,"y":450.0},"size":120.0,"sizeMin":100.0,)"
        R"("sizeMax":150.0,"sizeStep":5.0,"spriteIndex":3,"id":1004,"name":"\u52a0\u901f"},)"
        R"("1005":{"anchorType":3,"anchorPosition":{"x":-100.0,"y":100.0},"size":120.0,"sizeMin":100.0,)"
        R"("sizeMax":150.0,"sizeStep":5.0,"spriteIndex":4,"id":1005,"name":"\u53d6\u6d88"}},)"
        R"("limitAreaConfigNodes":[{)" +
            ids +
            R"("limitX":{"Item1":0.0,"Item2":1.0},"limitY":{"Item1":0.6000000238418579,"Item2":1.0},)"
            R"("id":2001,"name":"\u5de6\u4e0a\u89d2"},{)" +
            ids +
            R"("limitX":{"Item1":0.0,"Item2":0.30000001192092896},"limitY":{"Item1":0.0,"Item2":0.6000000238418579},)"
            R"("id":2003,"name":"\u5de6\u4e0b\u89d2"}]})");
    EXPECT_EQ(ResizeConfigData::FromJson(ResizeConfigData::Default().ToJson()), ResizeConfigData::Default());
}

TEST_F(TouchPanelTest, AStoredLayoutMovesButtonsOnlyInTheirOwnRole) {
    ResizeConfigData layout = ResizeConfigData::Default();
    // Node 1003 belongs to Inventory in its role beside the character controls. The offset counts
    // from the lower right corner of a 1920 by 1080 layout: 1920 - 600 = 1320 across and 1080 -
    // 200 = 880 down, or about (880, 587) on screen after dividing by 1.5.
    layout.buttonConfigNodes["1003"].anchorPosition = {-600, 200};
    layout.buttonConfigNodes["1003"].size = 150;
    layout.Store();
    StoredSettings::Unload();

    panel.SetCharacterControlsVisible(true);
    EXPECT_LT(Distance(PointOf("Inventory"), Vec2(1320, 880) / 1.5f), 0.1f);
    EXPECT_EQ(panel.GetButton("Inventory")->image->Area().Width(), 150);

    panel.SetCharacterControlsVisible(false);
    // Reading the layout again must not move the button while it has its other role; it stays at
    // that role's own place.
    panel.UpdateBtnPosFromSave();
    EXPECT_EQ(PlaceOf("Inventory"), Vec2(100, -100));
}

TEST_F(TouchPanelTest, ABrokenLayoutIsReportedAndNothingOfItApplied) {
    ResizeConfigData layout = ResizeConfigData::Default();
    // This entry is sound and stands before the damaged number in the text. If a layout were
    // applied piece by piece, Jump would already have moved to (-900, 90) when the error was met.
    layout.buttonConfigNodes["1002"].anchorPosition = {-900, 90};
    const std::string good = layout.ToJson();
    // Replaces the last occurrence, which for "120.0" is the size in node 1005, the last of the
    // buttons. The searched text must be present: with no match, replace would throw.
    const auto with = [&](std::string_view from, std::string_view to) {
        return std::string(good).replace(good.rfind(from), from.size(), to);
    };

    int reports = 0;
    // In turn: no text, a list instead of an object, text cut off in the middle, a string where a
    // number belongs, and a number too large for a float.
    for (const std::string& text :
         {std::string(), std::string("[]"), good.substr(0, 300), with("120.0", "\"big\""), with("120.0", "1e300")}) {
        StoredSettings::SetString("GameInputSetting_17", text);
        panel.UpdateBtnPosFromSave();
        // The count of log lines is expected to grow by one with each text, so a layout that is
        // reported twice fails as well.
        EXPECT_EQ(Logged("touch layout"), ++reports) << text;
        EXPECT_EQ(PlaceOf("Jump"), Vec2(-270, 250));
    }
}

TEST_F(TouchPanelTest, EachModeShowsItsControlsThroughARound) {
    // placing is the view with empty hands, holding the one with a piece taken, and placed the one
    // after it is put down.
    const struct {
        GameMode mode;
        const char* placing;
        const char* holding;
        const char* placed;
    } rounds[] = {
        {GameMode::PARTY, "Pause", "Accept Pause", "Pause"},
        {GameMode::CREATIVE, "Inventory仓库 Pause", "Inventory删除 Accept Pause", "Inventory仓库 Pause"},
        {GameMode::FREEPLAY, "Inventory仓库 Back继续 Pause", "Inventory删除 Accept Pause",
         "Inventory仓库 Back继续 Pause"},
    };
    for (const auto& round : rounds) {
        RoomRules::Instance().gameMode = round.mode;
        panel.InLobby();
        EXPECT_EQ(Shown(), "Scoreboard");
        panel.SetCharacterControlsVisible(true);
        panel.InPLACE();
        EXPECT_EQ(Shown(), round.placing);
        panel.SetAccept(true);
        // Entered again with a piece in hand. Inventory changes its picture, and free play loses
        // Back until the piece is down.
        panel.InPLACE();
        EXPECT_EQ(Shown(), round.holding);
        panel.SetAccept(false);
        EXPECT_EQ(Shown(), round.placed);
        panel.InPLAY();
        EXPECT_EQ(Shown(), "Left Joystick Jump Sprint Inventory跳舞 Back重置 Pause");
        // A level loads after a reset, with no character shown in between: the first round looks the same.
        panel.ResetButton();
        panel.InPLACE();
        EXPECT_EQ(Shown(), round.placing);
    }

    // A challenge has no building, so its placing phase shows no controls at all, not even Pause.
    RoomRules::Instance().gameMode = GameMode::CHALLENGE;
    panel.ResetButton();
    panel.InPLACE();
    EXPECT_EQ(Shown(), "");
}

TEST_F(TouchPanelTest, TheControlsOverTheLevelGoWhileKeysAreInUseAndComeBackAtAFinger) {
    panel.SetCharacterControlsVisible(true);
    panel.InPLAY();
    const Ref<TouchControl> jump = panel.GetButton("Jump"), pause = panel.GetButton("Pause");
    const Vec2 onJump = jump->image->Area().ScreenRect().Center();
    // Looks at the pictures themselves. A control can be visible in the panel's sense while its
    // picture is switched off, and this test needs to tell the two apart.
    const auto drawn = [&] {
        return std::string(jump->image->IsEnabled() ? "jump " : "") + (pause->image->IsEnabled() ? "pause" : "");
    };

    sdl_events::Key("F8", true);
    sdl_events::Key("F8", false);
    // The words are thrown away on purpose: the call runs the frames and empties the record, so
    // that the tap below starts its own string.
    Heard(2);
    EXPECT_EQ(drawn(), "pause") << "the corner's menus stay";
    EXPECT_TRUE(jump->IsVisible()) << "its role is kept for the next finger";
    EXPECT_FALSE(TouchControl::IsAt(onJump)) << "a click there is a click on the game";

    EXPECT_TRUE(Tap(PointOf("Jump")).starts_with("+Jump")) << "the first finger presses it";
    EXPECT_EQ(drawn(), "jump pause");
    EXPECT_TRUE(TouchControl::IsAt(onJump));
}

TEST_F(TouchPanelTest, ThePlacingButtonsDodgeThePointerUntilAReset) {
    const auto acceptXWithPointerAt = [&](Vec2 point) {
        sdl_events::MoveMouse(point);
        Play();
        return PlaceOf("Accept").x;
    };
    panel.SetAccept(true);
    EXPECT_EQ(acceptXWithPointerAt({640, 648}), 1700);
    EXPECT_EQ(acceptXWithPointerAt({1024, 648}), 1100);
    panel.ResetButton();
    // The same pointer gave 1700 before the reset. Now the button stays at 1100, where it last
    // dodged to: the reset stops the dodging and does not move the button back.
    EXPECT_EQ(acceptXWithPointerAt({640, 648}), 1100);
}

TEST_F(TouchPanelTest, TheBackOverlayHidesTheControlsAndBringsThemBack) {
    Screen::SetResolution(2400, 1080, false);
    for (const bool dynamic : {true, false}) {
        // Clears what the first pass left, so that both kinds of stick start from the same state.
        panel.ResetButton();
        panel.isDynamicJoystick = dynamic;
        panel.InPLAY();
        panel.CameraSliderShow(true);
        const std::string before = Shown();

        panel.ClickToBackImageShow(true);
        EXPECT_EQ(Shown(), "");
        // Checked by itself because Shown lists only panel.controls.
        EXPECT_FALSE(panel.cameraSlider->SceneObject().ActiveSelf());
        panel.ClickToBackImageShow(false);
        Play();
        EXPECT_EQ(Shown(), before);
        EXPECT_TRUE(panel.cameraSlider->SceneObject().ActiveSelf());
        // With no finger down, a dynamic stick is in use but not seen, while a fixed one is drawn
        // again.
        EXPECT_EQ(panel.leftJoystick->IsVisible(), !dynamic);
    }
    EXPECT_EQ(PlaceOf("Left Joystick"), Vec2(180, 290));
}

TEST_F(TouchPanelTest, TheStickRowSetsTheStickAtOnceAndKeepsTheModeInUseStored) {
    panel.InPLAY();
    const struct {
        int choice;
        // Choice 1 means a fixed stick and 2 a dynamic one. Other numbers, here 7 and 0, keep the
        // mode in use.
        bool before, after;
    } cases[] = {{1, true, false}, {2, false, true}, {7, true, true}, {7, false, false}, {0, false, false}};
    for (const auto& [choice, before, after] : cases) {
        SCOPED_TRACE(fmt::format("{} from {}", choice, before));
        panel.isDynamicJoystick = before;
        // 5 is neither of the values that get written, so a call that skipped the store because
        // the mode was unchanged would leave it there and be noticed.
        StoredSettings::SetInt(TouchPanel::kDynamicJoystickKey, 5);
        TabletOptionsScreen::SetDynamicJoystick(choice);
        EXPECT_EQ(panel.isDynamicJoystick, after);
        EXPECT_EQ(StoredSettings::GetInt(TouchPanel::kDynamicJoystickKey, -1), after ? 1 : 0)
            << "written even when nothing changed";
        // The cast to a reference throws if the panel's stick is of another type, which fails the
        // test here.
        const auto& stick = dynamic_cast<const TouchStick&>(*panel.leftJoystick);
        EXPECT_EQ(stick.dynamic, after) << "the stick on screen takes it at once";
    }
}

}  // namespace
}  // namespace tarnwick
