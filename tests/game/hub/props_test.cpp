#include "hub_fixture.h"

#include <algorithm>
#include <array>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/enum_names.h"
#include "game/frame/modifiers.h"
#include "game/hub/button_slide.h"
#include "game/hub/cellar_trigger.h"
#include "game/hub/credit_button.h"
#include "game/hub/credit_mover.h"
#include "game/hub/level_portal.h"
#include "game/hub/party_mode_toggle.h"
#include "game/hub/tree_house_render_control.h"
#include "game/hub/treehouse_grow.h"
#include "game/input/zoom_camera.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

class Props : public HubTest {};

TEST_F(Props, PreviewedModifiersResizeTheAnimalsAndSetTheClocksSpeedInTheTreeHouse) {
    EnterHub(1);
    Modifiers& mods = Modifiers::Instance();
    mods.characterSizeMode = 1;
    mods.gameSpeedMode = 1;
    mods.modsPreview = true;
    mods.OnModifiersDynamicChange();
    EXPECT_TRUE(mods.ModsApplied());
    ASSERT_NE(mods.CharacterScale(), 1);
    for (const Ref<Character>& character : hub->EnumerateCharacters()) {
        EXPECT_FLOAT_EQ(character->SceneObject().LocalScale().x, mods.CharacterScale());
    }
    EXPECT_NE(mods.GameSpeed(), 1);
    EXPECT_FLOAT_EQ(Time::Scale(), mods.GameSpeed());
}

TEST_F(Props, TheSwitchAlternatesTheModesOnEveryMachineAndIgnoresPressesDuringAVote) {
    EnterHub(1);
    const auto press = [&] {
        hub->partyModeButton->SimulatePress(true);
        RunFrames(5);
        return RoomRules::Instance().gameMode;
    };
    EXPECT_EQ(press(), GameMode::CREATIVE);
    EXPECT_EQ(press(), GameMode::PARTY);
    lobby->GetLobbyPlayer(1)->lockedForLoad = true;
    EXPECT_EQ(press(), GameMode::PARTY);
    EXPECT_EQ(Logged("Ignored button press - we are locked for load!"), 1);
}

// A player points at an animal that the view shows and clicks a moment later: were the view still moving, the click
// would land on the neighbour. The first view holds the four animals that everybody has, and stays put while one
// player picks and the other is still pointing.
TEST_F(Props, TheHouseOpensOnItsStartViewAndHoldsItWhileTheAnimalsArePicked) {
    EnterHub(2);
    const Camera& camera = *hub->mainCamera->useCamera;
    const auto onScreen = [&](Animals animal) {
        return XY(camera.WorldToScreenPoint(hub->GetCharacterFromAnimal(animal)->SceneObject().Position()));
    };
    for (const Animals animal : {Animals::RACCOON, Animals::QUANDOR, Animals::SHEEP, Animals::BRIMBLE}) {
        const Vec2 point = onScreen(animal);
        EXPECT_TRUE(point.x > 0 && point.x < Screen::Size().x && point.y > 0 && point.y < Screen::Size().y)
            << EnumName(animal) << " at " << point.x << ", " << point.y;
    }
    const Vec2 sheep = onScreen(Animals::SHEEP);
    RunFrames(60);
    EXPECT_LT(Distance(onScreen(Animals::SHEEP), sheep), 1.0f) << "the view glides on after the house opened";
    Pick(1, Animals::RACCOON);
    RunFrames(60);
    EXPECT_LT(Distance(onScreen(Animals::SHEEP), sheep), 1.0f) << "another's pick moves the view";
}

// Until every player of this machine has an animal, the free ones wear the tag that offers them.
TEST_F(Props, TheFreeAnimalsWearTheGuideTagUntilEveryPlayerHereHasPicked) {
    EnterHub(2);
    const auto tagged = [&](Animals animal) {
        return hub->GetCharacterFromAnimal(animal)->guideSelectTag->ActiveSelf();
    };
    EXPECT_TRUE(tagged(Animals::SHEEP));
    Pick(1, Animals::RACCOON);
    EXPECT_FALSE(tagged(Animals::RACCOON));
    EXPECT_TRUE(tagged(Animals::SHEEP));
    Pick(2, Animals::QUANDOR);
    EXPECT_FALSE(tagged(Animals::SHEEP));
}

// The tablet's key stands in the screen's top right corner, down to 16 % of its height: a lettered door that the view
// following an animal leaves at that edge must keep its name below it, for as long as the animal stands still.
TEST_F(Props, TheNamesOverTheLetteredDoorsStandBelowTheCornerKeysWhileAnAnimalStandsStill) {
    EnterHub(1);
    const Ref<Character> sheep = Pick(1, Animals::SHEEP);
    StandAt(*sheep, -19);
    RunFrames(900);
    const Rect view = hub->mainCamera->GetCameraView();
    int named = 0;
    for (const auto& text : GameObject::FindAllOfType<Text>(Search::IncludeInactive)) {
        const Ref<GameObject> holder = text->SceneObject().Parent();
        const Ref<GameObject> door = holder ? holder->Parent() : nullptr;
        if (!door || holder->Name() != "Name" || !door->Name().starts_with("Custom Portal")) continue;
        const Rect name = UiRect::Of(text->SceneObject()).WorldRect();
        ++named;
        EXPECT_LT(name.max.y, view.max.y - 0.16f * view.Height())
            << door->Name() << "'s name reaches " << name.max.y << " in a view up to " << view.max.y;
    }
    EXPECT_EQ(named, 4);
}

// A door's mark of a box still to be won lies clear of the door's title, whose words it would otherwise cover, at
// either end of its bob.
TEST_F(Props, ADoorsUnlockMarkKeepsClearOfItsTitle) {
    EnterHub(1);
    int doors = 0;
    for (const Ref<LevelPortal>& portal : GameObject::FindAllOfType<LevelPortal>(Search::IncludeInactive)) {
        if (!portal->exclamationPoint) continue;
        const Ref<Text> title = portal->SceneObject().FindChild("Label")
                                    ? portal->SceneObject().FindChild("Label")->GetComponentInChildren<Text>()
                                    : nullptr;
        if (!title) continue;
        ++doors;
        portal->exclamationPoint->SetActive(true);
        const Rect words = UiRect::Of(title->SceneObject()).WorldRect();
        for (int frame = 0; frame < 60; frame += 6) {
            RunFrames(6);
            const Rect mark = portal->exclamationPoint->GetComponentInChildren<SpriteRenderer>()->WorldBounds();
            const bool apart = mark.max.y < words.min.y || mark.min.y > words.max.y || mark.max.x < words.min.x ||
                               mark.min.x > words.max.x;
            EXPECT_TRUE(apart) << portal->SceneObject().Name() << "'s mark lies on its title";
        }
    }
    EXPECT_GE(doors, 4);
}

// The first view's edges at the three shapes of screen that the game is made for: a prop there is either whole on
// the screen or not on it at all, never cut in two (a seat of the couch, half a door, the end of a sign).
class FirstView : public HubTest, public testing::WithParamInterface<Int2> {
public:
    ~FirstView() override { Screen::SetResolution(1280, 720, false); }

protected:
    void ExpectNoPropCutOnceSettled(bool grown);
};

// As a player sees it, once the camera has come to rest: the least height of its frame grows for a while after the
// house opens. A young tree, and one whose crown has grown every door, whose names make the view taller.
TEST_P(FirstView, CutsNoPropAtEitherEdge) { ExpectNoPropCutOnceSettled(false); }

TEST_P(FirstView, CutsNoPropAtEitherEdgeOnceTheCrownHasGrown) { ExpectNoPropCutOnceSettled(true); }

void FirstView::ExpectNoPropCutOnceSettled(bool grown) {
    Screen::SetResolution(GetParam().x, GetParam().y, false);
    EnterHub(1, [grown] {
        for (int level = 0; grown && level < SaveFileData::numLevels; ++level) {
            MainSave().Stat<StatBoolArray>("LevelsUnlocked").Set(level, true);
        }
    });
    RunFrames(600);
    const Rect view = hub->mainCamera->GetCameraView();
    constexpr std::array kProps{"Rule Book/", "Wardrobe/",    "Couch/",           "Sign/",       "Level Counter/",
                                "hatch",      "Mode Switch/", "Handicap/",        "Portal",      "Flash Arrow",
                                "Farm/",      "Rooftops/",    "CrumblingBridge/", "BlankLevel/", "deck"};
    int seen = 0;
    for (const auto& sprite : GameObject::FindAllOfType<SpriteRenderer>()) {
        const std::string path = sprite->SceneObject().Path();
        if (std::ranges::none_of(kProps, [&](const char* prop) { return path.find(prop) != std::string::npos; }))
            continue;
        // Soft light has no edge of its own, and the cellar's floor runs on under the house's.
        if (path.find("glow") != std::string::npos || path.find("Cellar/deck") != std::string::npos) continue;
        const Rect art = sprite->WorldBounds();
        if (art.max.y < view.min.y || art.min.y > view.max.y) continue;
        seen += art.min.x > view.min.x && art.max.x < view.max.x;
        for (const float edge : {view.min.x, view.max.x}) {
            EXPECT_FALSE(art.min.x < edge - 0.01f && art.max.x > edge + 0.01f)
                << path << " from " << art.min.x << " to " << art.max.x << " is cut at " << edge;
        }
    }
    EXPECT_GT(seen, 20) << "the props in view";
    // The words on the props too: a sign's line cut at the edge reads as another sentence.
    for (const auto& text : GameObject::FindAllOfType<Text>()) {
        const Ref<Canvas> canvas = text->GetComponentInParent<Canvas>();
        if (!canvas || canvas->mode != Canvas::Mode::World || text->text.empty()) continue;
        const std::string path = text->SceneObject().Path();
        if (std::ranges::none_of(kProps, [&](const char* prop) { return path.find(prop) != std::string::npos; }))
            continue;
        const Rect words = UiRect::Of(text->SceneObject()).WorldRect();
        if (words.max.y < view.min.y || words.min.y > view.max.y) continue;
        for (const float edge : {view.min.x, view.max.x}) {
            EXPECT_FALSE(words.min.x < edge - 0.01f && words.max.x > edge + 0.01f)
                << path << " from " << words.min.x << " to " << words.max.x << " is cut at " << edge;
        }
    }
    for (const Animals animal : {Animals::RACCOON, Animals::QUANDOR, Animals::SHEEP, Animals::BRIMBLE}) {
        EXPECT_TRUE(view.Contains(hub->GetCharacterFromAnimal(animal)->SceneObject().Position2D())) << EnumName(animal);
    }
    if (Screen::Aspect() > 1.5f) {
        EXPECT_TRUE(view.Contains(Vec2(21, 1))) << "the first level's door from 16:9 on";
    }
}

// Once every player has chosen (as on the way back from a match), the view follows the animals where they stand in
// their row. At every shape it still shows the crown's doors with their names below the corner keys (the chat's and
// the tablet's, down to 16 % of the screen's height), and the lettered doors whole.
TEST_P(FirstView, FollowingTheChosenAnimalsKeepsTheDoorsAndTheirNamesClearOfTheCornerKeys) {
    Screen::SetResolution(GetParam().x, GetParam().y, false);
    EnterHub(2, [] {  // every level open, so that the tree has grown its crown
        for (int level = 0; level < SaveFileData::numLevels; ++level) {
            MainSave().Stat<StatBoolArray>("LevelsUnlocked").Set(level, true);
        }
    });
    Pick(1, Animals::RACCOON);
    Pick(2, Animals::SHEEP);
    RunFrames(900);
    const Rect view = hub->mainCamera->GetCameraView();
    int crown = 0, lettered = 0;
    for (const auto& text : GameObject::FindAllOfType<Text>(Search::IncludeInactive)) {
        const Ref<GameObject> holder = text->SceneObject().Parent();
        const Ref<GameObject> door = holder ? holder->Parent() : nullptr;
        if (!door || !text->SceneObject().ActiveInHierarchy()) continue;
        const std::string path = door->Path();
        // A crown door's title is its label; a lettered door's is the name of the level in it.
        const bool isCrown = holder->Name() == "Label" &&
                             std::ranges::any_of(std::array{"OldMansion", "Waterfall", "Pyramid", "WindMill"},
                                                 [&](const char* name) { return door->Name() == name; });
        const bool isLettered = holder->Name() == "Name" && door->Name().starts_with("Custom Portal");
        if (!isCrown && !isLettered) continue;
        const Rect name = UiRect::Of(text->SceneObject()).WorldRect();
        crown += isCrown;
        lettered += isLettered;
        EXPECT_TRUE(view.Contains(name.min) && view.Contains(name.max)) << path << "'s name is cut by the view";
        EXPECT_LT(name.max.y, view.max.y - 0.16f * view.Height()) << path << "'s name under the corner keys";
    }
    EXPECT_EQ(crown, 4);
    EXPECT_EQ(lettered, 4);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FirstView, testing::Values(Int2{960, 720}, Int2{1280, 720}, Int2{1680, 720}),
                         [](const auto& shape) {
                             return std::to_string(shape.param.x) + "x" + std::to_string(shape.param.y);
                         });

TEST_F(Props, HandicapPadsStepByTenWithinTenAndAHundredAndOnlyForALanding) {
    EnterHub(1);
    const Ref<Character> raccoon = Pick(1, Animals::RACCOON);
    const Ref<LobbyPlayer> player = lobby->GetLobbyPlayer(1);
    const auto land = [&](const char* pad) {
        const Vec3 at = GameObject::Find(std::string("TreeHouseStates/Below/Level0/Handicap/Pad ") + pad)->Position();
        raccoon->PositionCharacter(at + Vec3(0, 2.5f, 0));
        RunFrames(60);
        raccoon->PositionCharacter(Vec3(0, 0.45f, 0));
        RunFrames(30);
        return player->handicap.Get();
    };
    EXPECT_EQ(land("plus"), 100);
    EXPECT_EQ(land("minus"), 90);
    for (int i = 0; i < 9; ++i) land("minus");
    EXPECT_EQ(player->handicap.Get(), 10);
    EXPECT_EQ(land("reset"), 100);
}

TEST_F(Props, ATreeTooBigForItsStagesShowsItsLastOne) {
    EnterHub(1);
    TreehouseGrow& tree = *hub->treehouseGrower;
    const int last = static_cast<int>(tree.enableBelow.size()) - 1;
    tree.SetNewState(99);
    EXPECT_EQ(tree.treeState, last);
    EXPECT_EQ(Logged("treehouse state that is too large"), 1);
    tree.SetNewState(2);
    EXPECT_TRUE(tree.enableBelow[2]->ActiveSelf() && tree.enableExact[2]->ActiveSelf());
    EXPECT_FALSE(tree.enableBelow[3]->ActiveSelf() || tree.enableExact[1]->ActiveSelf());
}

TEST_F(Props, TheCellarOpensWhileSomebodyIsDownThereAndClosesBehindTheLast) {
    EnterHub(1);
    const Ref<Character> raccoon = Pick(1, Animals::RACCOON);
    const auto& cellar = *hub->treehouseRenderControl;
    const CellarTrigger& zone = *cellar.groundHider;
    const auto earthAlpha = [&] { return cellar.earthShapes.front()->topColor.a; };
    ASSERT_EQ(earthAlpha(), 1);

    raccoon->PositionCharacter(Vec3(-15, -3.05f, 0));
    RunFrames(6);
    EXPECT_TRUE(zone.AudioUnderground());
    EXPECT_GT(zone.alpha, 0);
    EXPECT_LT(zone.alpha, 1);
    RunFrames(60);
    EXPECT_EQ(zone.alpha, 1);
    EXPECT_EQ(earthAlpha(), 0);

    raccoon->PositionCharacter(Vec3(0, 0.45f, 0));
    RunFrames(60);
    EXPECT_FALSE(zone.AudioUnderground());
    EXPECT_EQ(zone.alpha, 0);
    EXPECT_EQ(earthAlpha(), 1);
}

TEST_F(Props, ACharacterOnTheCreditButtonStartsOneRollWhoseLinesWakeAndFadeAsTheyRise) {
    EnterHub(1);
    const Ref<Character> raccoon = Pick(1, Animals::RACCOON);
    RunFrames(180);  // the roll is switched on a moment after the hub starts
    const CreditButton& button = *GameObject::FindFirstOfType<CreditButton>();
    CreditMover& roll = *button.creditMover;
    const Vec3 onButton = button.SceneObject().Position() + Vec3(0, 0.45f, 0);
    ASSERT_FALSE(roll.movementActivated);

    raccoon->PositionCharacter(onButton);
    RunFrames(10);
    EXPECT_TRUE(roll.movementActivated);
    const auto woken = [&] {
        return std::count_if(roll.allCreditTexts.begin(), roll.allCreditTexts.end(),
                             [](const Ref<Text>& text) { return text->IsEnabled(); });
    };
    EXPECT_EQ(woken(), 0);
    RunFrames(240);
    EXPECT_GE(woken(), 1);

    // Off and on again while it rolls: the roll goes on from where it was.
    const float risen = roll.SceneObject().Position().y;
    raccoon->PositionCharacter(Vec3(0, 0.45f, 0));
    RunFrames(10);
    raccoon->PositionCharacter(onButton);
    RunFrames(10);
    EXPECT_GT(roll.SceneObject().Position().y, risen);
    EXPECT_GE(woken(), 1);

    ASSERT_TRUE(RunUntil([&] { return !roll.movementActivated; }, 60));
    EXPECT_TRUE(roll.allCreditTexts.empty());
}

}  // namespace
}  // namespace tarnwick
