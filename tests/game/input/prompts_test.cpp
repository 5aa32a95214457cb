/*
 * Checks the prompts that tell players about their controllers: the one for a lost controller, the
 * sprint tip, button glyphs and the join indicator. Tests set up players, tuning or a glyph, let
 * time or frames pass, and read the visible result from image names, alpha or enabled flags.
 * Glyphs and join prompts share one MultiControllerUIManager, whose choice depends on the device
 * in use and on whether the touch controller has a player.
 */
#include "content/input/input_content.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/events/match_events.h"
#include "game/core/events/player_events.h"
#include "game/frame/game_tuning.h"
#include "game/input/control_tip_ui.h"
#include "game/input/multi_controller_button.h"
#include "game/input/multi_controller_ui_manager.h"
#include "game/input/switch_controller.h"
#include "game/match/controller_disconnect.h"
#include "game/match/xbox_reconnect_prompt.h"
#include "game/net/player_manager.h"
#include "game/rules/room_rules.h"
#include "input_fixture.h"
#include "support/engine_sdl_events.h"

namespace tarnwick {
namespace {

using enum ControlTipData::KnowledgeType;

// One character stands for each prompt in order, "#" when its message is showing, so a whole row
// compares as a string.
std::string PromptsOf(const ControllerDisconnect& watcher) {
    std::string shown;
    for (const auto& prompt : watcher.connectPrompts) shown += prompt->message->IsEnabled() ? '#' : '.';
    return shown;
}

TEST_F(ControllerTest, ALostControllerShowsAPromptUntilAnotherTakesOver) {
    const Template source = Templates::Get("ControllerDisconnect");
    auto& watcher = Instantiate<ControllerDisconnect>(source);
    Play();
    std::vector<Ref<Player>> players;
    for (int i = 0; i < 5; ++i) players.push_back(PlayerManager::Instance().AddPlayer(Spawn<DeviceController>()));

    // The reference is taken while the player still has the controller, because its receivers and
    // characters are what the spare must take over.
    const Ref<Controller> lost = players[1]->controller;
    lost->AddReceiver(recorder);
    lost->AssociateCharacter(Animals::SHEEP, 2);
    players[1]->LoseController();
    players[4]->LoseController();
    // There are four prompts for five players, so the loss of the fifth shows nowhere.
    EXPECT_EQ(PromptsOf(watcher), ".#..");

    // This watcher is made after the losses and hears of neither, so it has to find the players
    // without a controller by itself.
    const auto& inNextScene = Instantiate<ControllerDisconnect>(source);
    Play();
    EXPECT_EQ(PromptsOf(inNextScene), ".#..");

    auto& spare = Spawn<DeviceController>();
    watcher.AssignControllerToFirstDisconnectedPlayer(spare);
    // The recorder was added to the lost controller alone; hearing the spare shows that the
    // receivers moved with the player. The sheep of player 2 moved as well, at index 1.
    spare.Notify({0, InputKey::Jump, true, true});
    EXPECT_EQ(recorder.Take(), "+Jump");
    EXPECT_EQ(spare.GetAssociatedCharacters()[1], Animals::SHEEP);
    EXPECT_EQ(PromptsOf(watcher), "....");
}

TEST_F(ControllerTest, ASprintTipComesAfterEnoughRunsAndGoesOnceItIsLearnt) {
    GameTuning& tuning = GameTuning::Instance();
    RoomRules::Instance().gameMode = GameMode::PARTY;
    tuning.roundsTillSprintTip = tuning.minSprints = tuning.roundsBetweenHints = 1;
    tuning.hintMinDisplayTime = 2;
    tuning.hintDisplayTime = 10;
    ControlTipData& tips = *GameState::Instance().controlTips;
    tips.AddLocalPlayer(3, "Ada");
    auto& tip = Instantiate<ControlTipUI>(Templates::Get("ControlTip"));
    tip.currentPhase = GamePhase::PLAY;
    // A reference, so each later check reads the current value.
    const float& alpha = tip.GetComponent<CanvasGroup>()->alpha;
    RunSeconds(1);

    const auto start = [](GamePhase phase) { GameEventManager::SendEvent(StartPhaseEvent(phase)); };
    start(GamePhase::PLAY);
    // A second start of play with no placing phase in between does not bring the tip. The full
    // round after it does, and asking again at once gives nothing, as hints keep a round's
    // distance.
    start(GamePhase::PLAY);
    EXPECT_FALSE(tip.CheckForTips());
    start(GamePhase::PLACE);
    start(GamePhase::PLAY);
    EXPECT_TRUE(tip.CheckForTips());
    EXPECT_FALSE(tip.CheckForTips());

    // One sprint is enough to learn it, but the tip stays for its minimum of 2 seconds: it is
    // still full at 1.9 and gone at 2.5, long before its normal 10.
    tips.ReceiveInput(3, SPRINT);
    RunSeconds(1.9);
    EXPECT_EQ(alpha, 1);
    RunSeconds(0.6);
    EXPECT_EQ(alpha, 0);
}

TEST_F(TouchTest, GlyphsFollowTheFamilyAndTheBoundKey) {
    using enum GlyphFamily;
    const MultiControllerUIManager& manager = *MultiControllerUIManager::Instance();
    MultiControllerButton& button = AddControllerGlyph(panel.SceneObject(), "Glyph", InputKey::Jump, {});
    button.forceControllerType = true;
    const auto glyph = [&](GlyphFamily family, InputKey action) {
        button.forcedControllerType = family;
        button.inputKey = action;
        manager.UpdateButton(button);
        const std::string& art = button.buttonImage->sprite.Name();
        EXPECT_TRUE(Sprite::Exists(art)) << art;
        // This returns the part after "#", then the button's text. A name without "#" would come
        // back whole, since npos + 1 is 0.
        return art.substr(art.find('#') + 1) + ":" + button.buttonText->text;
    };
    EXPECT_EQ(glyph(Xbox, InputKey::Back), "b:");
    EXPECT_EQ(glyph(DualShock4, InputKey::Accept), "cross:");
    // An action with no button in a family falls back to a blank key with question marks.
    EXPECT_EQ(glyph(Xbox, InputKey::Chat), "key:???");
    EXPECT_EQ(glyph(KeyboardAndMouse, InputKey::Jump), "space-bar:");
    EXPECT_EQ(glyph(KeyboardAndMouseAlt, InputKey::Inventory), "key:R");
    EXPECT_EQ(glyph(KeyboardAndMouse, InputKey::OrthoUp2), "key:???");
    // A console set up the other way round shows its face buttons swapped.
    const std::string accept = glyph(Switch, InputKey::Accept), back = glyph(Switch, InputKey::Back);
    SwitchController::useAltButtonLayout = true;
    EXPECT_EQ(glyph(Switch, InputKey::Accept), back);
    EXPECT_EQ(glyph(Switch, InputKey::Back), accept);
    // The flag is static and would swap the glyphs of later tests too.
    SwitchController::useAltButtonLayout = false;
    // The results are dropped here; the point is the check inside glyph that every family and
    // action leads to an existing sprite.
    for (int family = 0; family <= static_cast<int>(SingleJoyconR); ++family) {
        for (int action = 0; action < kInputKeyCount; ++action) glyph(GlyphFamily{family}, InputKey{action});
    }

    EXPECT_EQ(manager.GetNextControllerType(Xbox, true), KeyboardAndMouse);
    // While the touch controller is free, the keyboard is offered after Xbox. Once it has a player
    // the keyboard drops out and the two pads alternate.
    touch.AddPlayer(1);
    EXPECT_EQ(manager.GetNextControllerType(Xbox, true), DualShock4);
    EXPECT_EQ(manager.GetNextControllerType(DualShock4, true), Xbox);

    button.SetHidden(true);
    Play();
    EXPECT_FALSE(button.buttonImage->IsEnabled());
    button.SetHidden(false);
    button.forcedControllerType = Xbox;
    button.inputKey = InputKey::Accept;
    Play();
    EXPECT_TRUE(button.buttonImage->IsEnabled()) << "a shown prompt names its button";
    EXPECT_EQ(button.buttonImage->sprite.Name(), "input/glyphs#a");
    RoomRules::Instance().gameMode = GameMode::CHALLENGE;
    // The key press comes before the tap so that the same prompt is seen first with keys and then
    // with a finger as the latest input.
    sdl_events::Key("F8", true);
    sdl_events::Key("F8", false);
    Play();
    EXPECT_EQ(button.buttonImage->sprite.Name(), "input/glyphs#a") << "keys in hand: a challenge names the real button";
    Tap(kOpenSky);
    EXPECT_TRUE(button.buttonImage->IsEnabled());
    EXPECT_EQ(button.buttonImage->sprite.Name(), "input/glyphs#a") << "a finger: the start is no reset";
    button.inputKey = InputKey::Suicide;
    Play();
    EXPECT_EQ(button.buttonImage->sprite, panel.buttonImages.At("重置")) << "a finger: giving up is the panel's reset";
}

TEST_F(TouchTest, EveryScenesJoinPromptsStartTheCycleAsTheFirstScenesDid) {
    using enum GlyphFamily;
    // The touch controller is taken, so a join prompt offers the pads in turn, a second each.
    touch.AddPlayer(1);
    const Ref<MultiControllerUIManager> manager = MultiControllerUIManager::Instance();
    const auto after = [&](double seconds) {
        RunSeconds(seconds);
        EXPECT_TRUE(manager) << "the manager outlives the scene";
        return manager ? manager->currentControllerTypeJoinIndicator : KeyboardAndMouse;
    };
    // Sampling at three quarters of a second keeps clear of the moment when the indicator changes.
    EXPECT_EQ(after(1.75), Xbox);
    EXPECT_EQ(after(1), DualShock4);
    Scenes::Register("Next", [] {});
    EnterScene("Next");
    // Had the cycle run on, it would stand at about 4.5 seconds and show DualShock4, so Xbox
    // proves a fresh start.
    EXPECT_EQ(after(1.75), Xbox) << "the last scene's place in the cycle is forgotten";
}

TEST_F(ControllerTest, AConsolesOwnPadSendsNothingHereAndAResetForgetsItsPlayers) {
    // The console's controller type can be created on any platform, but here it reports no stick
    // movement and no pointer position.
    auto& pad = GameObject::Create("Console Pad").AddComponent<SwitchController>();
    EXPECT_EQ(pad.GetControllerType(), Controller::ControllerType::SwitchFull);
    EXPECT_EQ(pad.GetVector(), Vec2(0, 0));
    EXPECT_FALSE(pad.IsUsingPosition());
    pad.AddPlayer(2);
    pad.AssociateCharacter(Animals::SHEEP, 2);
    pad.AssumeUser(true);
    // The mask, the characters and the assumed user are separate state, so each is set first and
    // then checked after the reset.
    pad.Reset();
    EXPECT_EQ(pad.GetControlMask(), 0);
    EXPECT_EQ(pad.GetFirstAssociatedCharacter(), Animals::NONE);
    EXPECT_FALSE(pad.IsAssumingUser());
}

}  // namespace
}  // namespace tarnwick
