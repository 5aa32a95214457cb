/*
 * Checks parts that change with the game mode or with the exhibition build, and a light that
 * follows two markers. Each test makes its own objects in an empty scene, sets the shared rules or
 * tuning, and runs a set number of frames before it looks. The order counts: a mode or build flag
 * set before an object's first frame tests its start, and one set later tests its reaction.
 */
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/light_gradient_control.h"
#include "game/blocks/mode_dependent_color.h"
#include "game/character/character.h"
#include "game/core/events/network_events.h"
#include "game/core/game_event_manager.h"
#include "game/frame/game_tuning.h"
#include "game/hub/exhibition_build_switches.h"
#include "game/hub/lobby_start_point.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_tracker.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

// Compares the largest difference among red, green and blue and leaves alpha out. One frame of a
// fade lasting 60 changes a channel by up to 1 / 60, about 0.017, so 0.03 forgives being a frame
// off but not two.
MATCHER_P(About, wanted, "") {
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) < 0.03f;
}

// Party, creative and challenge each own one channel, so a blend shows which modes it was mixed
// from.
constexpr Color kParty = Color::Hex(0xff0000), kCreative = Color::Hex(0x00ff00), kChallenge = Color::Hex(0x0000ff),
                kFreePlay = Color::Hex(0xffffff);

class ModeSwitches : public GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        BootToEmptyScene();
    }
    void TearDown() override {
        // The flag sits in a shared instance and would otherwise stay set for the next test.
        GameTuning::Instance().exhibitionBuild = false;
        GameTest::TearDown();
    }

    ModeDependentColor& Coloured(GameObject& object) {
        object.AddComponent<SpriteRenderer>().sprite = "hub/treehouse#lamp";
        // The size check on sRs in the colour test relies on this second sprite being there to be
        // left out.
        AddSprite(object, "hub/treehouse#lamp");  // a child's, which the colour leaves alone
        auto& colour = object.AddComponent<ModeDependentColor>();
        colour.partyModeColor = kParty;
        colour.creativeModeColor = kCreative;
        colour.challengeModeColor = kChallenge;
        colour.freeplayModeColor = kFreePlay;
        return colour;
    }
    static void Switch(GameMode mode) {
        const MsgSwitchToMode message{mode};
        GameEventManager::SendEvent(NetworkMessageReceivedEvent({MsgSwitchToMode::kId}, message));
    }
};

TEST_F(ModeSwitches, ModeColoursStartInTheCurrentModeAndFadeToTheNextInASecond) {
    // Set before the object exists, so that its first frame already sees this mode.
    RoomRules::Instance().gameMode = GameMode::CHALLENGE;
    auto& colour = Coloured(GameObject::Create("Board"));
    RunFrames(1);
    const auto sprite = colour.SceneObject().GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->color, kChallenge) << "no fade from the free-play colour at the start";
    ASSERT_EQ(colour.sRs.size(), 1u) << "only the sprites of its own object";

    Switch(GameMode::PARTY);
    RunFrames(30);
    // Half of the 60 frames have passed, so blue to red stands at about (0.5, 0, 0.5).
    EXPECT_THAT(sprite->color, About(Lerp(kChallenge, kParty, 0.5f)));
    // A switch during a change blends from the mode before it, as the change had not happened.
    Switch(GameMode::CREATIVE);
    RunFrames(30);
    // The expected colour is (0, 0.5, 0.5): no red may remain from the fade that was broken off.
    EXPECT_THAT(sprite->color, About(Lerp(kChallenge, kCreative, 0.5f)));
    // Together with the 30 before, 62 frames pass, just beyond the full second, so the colour can
    // be compared exactly.
    RunFrames(32);
    EXPECT_EQ(sprite->color, kCreative);
    EXPECT_EQ(colour.previousGameMode, GameMode::CREATIVE);

    // A value outside the known modes falls back to cyan.
    EXPECT_EQ(colour.GetColor(static_cast<GameMode>(9)), (Color{0, 1, 1, 1}));
}

TEST_F(ModeSwitches, TheExhibitionBuildKeepsOnlyWhatBelongsToIt) {
    GameObject& shown = GameObject::Create("For the fair");
    shown.AddComponent<ExhibitionBuildIncluder>();
    GameObject& hidden = GameObject::Create("Not for the fair");
    hidden.AddComponent<ExhibitionBuildExcluder>();
    GameObject& marker = GameObject::Create("Marker");
    auto& picture = AddSprite(marker, "hub/treehouse#lamp");
    picture.SceneObject().AddComponent<Invisible>();
    RunFrames(1);
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_TRUE(hidden.ActiveSelf());
    // Here the object stays and its renderer alone is switched off.
    EXPECT_FALSE(picture.IsEnabled());

    GameTuning::Instance().exhibitionBuild = true;
    // A fresh pair is made so that both components have their first frame under the exhibition
    // flag; the earlier pair is not checked again.
    GameObject& shownNow = GameObject::Create("For the fair");
    shownNow.AddComponent<ExhibitionBuildIncluder>();
    GameObject& hiddenNow = GameObject::Create("Not for the fair");
    hiddenNow.AddComponent<ExhibitionBuildExcluder>();
    RunFrames(1);
    EXPECT_TRUE(shownNow.ActiveSelf());
    EXPECT_FALSE(hiddenNow.ActiveSelf());
}

TEST_F(ModeSwitches, AtTheFairAnEarnedAnimalIsLockedAgainOnlyWhereItsStartPointSaysSo) {
    auto& unlocked = StatTracker::Instance().GetSaveFileDataForMainUser().Stat<StatBoolArray>("CharactersUnlocked");
    unlocked.Set(Animals::SNAKE, true);
    GameObject& spot = GameObject::Create("Start SNAKE");
    auto& point = spot.AddComponent<LobbyStartPoint>();
    // This field tells which animal is to be locked again.
    point.associatedCharacter = Animals::SNAKE;
    spot.AddComponent<ExhibitionBuildCharacterExcluder>();
    RunFrames(2);
    EXPECT_TRUE(unlocked.At(Animals::SNAKE)) << "outside the exhibition build nothing changes";

    // The same object is kept this time: the lock has to take effect although the flag changes
    // after its first frames.
    GameTuning::Instance().exhibitionBuild = true;
    RunFrames(2);
    EXPECT_FALSE(unlocked.At(Animals::SNAKE));
}

TEST_F(ModeSwitches, TheBallsLightFollowsItsMarkersTwoFramesAfterItStartsAndWheneverOneMoves) {
    GameObject& top = GameObject::Create("Ball");
    top.SetPosition(Vec2(0, 10));
    GameObject& bottom = GameObject::Create("Deck");
    bottom.SetPosition(Vec2(0, 4));
    auto& control = GameObject::Create("Light").AddComponent<LightGradientControl>();
    control.lightGradientTint = kParty;
    control.gradientTop = top;
    control.gradientBottom = bottom;
    std::vector<Ref<SpriteLitMaterial>> materials;
    for (const char* name : {"Beam", "Glow"}) {
        GameObject& object = GameObject::Create(name);
        auto& material = object.AddComponent<SpriteLitMaterial>();
        // The triangle lies between heights 0 and 1, so the heights of 7.5 and 4 found later can
        // come only from the control.
        material.wash = AddShape(object, {{0, 0}, {1, 0}, {1, 1}}, colors::kWhite);
        materials.emplace_back(material);
    }
    control.spriteLitmaterial = materials[0];
    control.spriteLitmaterialHSV = materials[1];

    // After two frames the tint must still be missing, and after the third it must be there.
    RunFrames(2);
    EXPECT_NE(materials[0]->GradientColor(), kParty) << "not before its second frame";
    RunFrames(1);
    for (const auto& material : materials) {
        EXPECT_EQ(material->GradientColor(), kParty);
        EXPECT_EQ(material->GradientTop(), 10);
        EXPECT_EQ(material->GradientBottom(), 4);
    }
    // The ball drops: the light follows it at the next frame, and its cone runs from the ball to the deck.
    top.SetPosition(Vec2(0, 7.5f));
    RunFrames(1);
    for (const auto& material : materials) EXPECT_EQ(material->GradientTop(), 7.5f);
    // The shape's own points are searched for their extremes, as the cone has to be reshaped and
    // not just given new gradient values.
    float highest = -INFINITY, lowest = INFINITY;
    for (const Vec2 point : materials[1]->wash->Points()) {
        highest = std::max(highest, point.y);
        lowest = std::min(lowest, point.y);
    }
    EXPECT_EQ(highest, 7.5f);
    EXPECT_EQ(lowest, 4);
    EXPECT_EQ(materials[1]->wash->bottomColor.a, 0) << "it fades out at the deck";
}

}  // namespace
}  // namespace tarnwick
