/*
 * Checks how a character looks and sounds as its animal, outfit and state change. The fixture
 * stands a raccoon on a floor, and the tests put pieces on it, run frames or steps, and read back
 * the renderers, the outfit array and the sound names. Whether a piece is worn, unlocked and drawn
 * are three separate things, and many tests set one and watch another. Players added later serve
 * for comparison: a sheep, or a copy owned by another machine.
 */
#include "engine/audio/audio.h"
#include "engine/net/net_identity.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "game/character/animal_figure.h"
#include "game/character/art_matcher.h"
#include "game/character/character_audio_trigger.h"
#include "game/character/character_opacity_controller.h"
#include "game/character/onlooker.h"
#include "game/character/outfit_manager.h"
#include "game/core/character_sprite_manager.h"
#include "game/core/events/progress_events.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/net/game_player.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "support/character_fixture.h"

namespace tarnwick {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHead = static_cast<int>(Outfit::OutfitType::Head);
// Each place stands for a kind of piece and holds an index into the drawer's outfits, with -1 for
// nothing. The 1 in the third place is the piece that HatOf returns.
const std::vector<int> kWearingHat{-1, -1, 1, -1};

class LooksTest : public CharacterTest {
public:
    // Looks the hat up anew on each call, because a change of animal replaces the drawer and a
    // kept reference would be left behind.
    static Outfit& HatOf(const Character& character) { return *character.outfitArt->outfits.at(1); }
    // A piece may have no renderer at all, so that is tested first.
    static bool IsDrawn(const Outfit& outfit) {
        return outfit.outputSpriteRenderer && outfit.outputSpriteRenderer->IsActiveAndEnabled();
    }
    /// A copy that this machine has no authority over.
    Character& AddStranger(Vec2 feet) {
        Character& stranger = AddPlayer(feet);
        NetIdentity::Of(stranger.SceneObject()).owner = 7;
        return stranger;
    }

    // The order of these three counts: the floor is there before the raccoon, and the figure is
    // found through the raccoon's sprite.
    GameObject& floor = AddFloor();
    Character& raccoon = AddPlayer();
    AnimalFigure& figure = *raccoon.sprite->GetComponent<AnimalFigure>();
};

TEST_F(LooksTest, AWornPieceGoesWithTheBodysFrameTintAndOrder) {
    const Outfit& crown = HatOf(raccoon);
    raccoon.SetOutfitsFromArray(kWearingHat);
    EXPECT_THAT(raccoon.GetOutfitsAsArray(), ElementsAre(-1, -1, 1, -1, -1, -1));
    EXPECT_EQ(raccoon.GetOutfits(), static_cast<int>(Outfit::Raccoon::Crown));

    // Being hovered gives the body its negative tint. The crown must take that on, while the scarf
    // keeps the player's colour.
    raccoon.hoveredCursors.emplace_back();
    Press(raccoon, InputKey::Right);
    // Walking moves the body through several frames, and the crown has to match in each one, not
    // just at the end.
    for (int i = 0; i < 20; ++i) {
        RunFrames();
        ASSERT_TRUE(IsDrawn(crown));
        ASSERT_EQ(crown.outputSpriteRenderer->sprite, crown.outputSprites[figure.frame]);
    }
    EXPECT_EQ(crown.outputSpriteRenderer->color, GameTuning::Instance().characterNegativeColor);
    EXPECT_GT(crown.outputSpriteRenderer->sortingOrder, figure.scarf->sortingOrder);
    EXPECT_EQ(figure.scarf->color, GameTuning::Instance().playerColors[0]);

    raccoon.visible = false;
    RunFrames();
    EXPECT_FALSE(IsDrawn(crown));
    EXPECT_FALSE(figure.scarf->sprite);
}

// A host draws nobody, so its drawers carry no frames; what each animal wears still counts and still travels.
TEST_F(LooksTest, WhereNobodyWatchesAPieceIsWornAndReportedButNeverDrawn) {
    // Has to come before AddPlayer, as the new character's drawer is expected to have no frames.
    // The fixture's raccoon was made while still watched and would not do.
    Ui::SetWatched(false);
    // Puts the shared setting back however the test ends, so that later tests are watched again.
    struct Watched {
        ~Watched() { Ui::SetWatched(true); }
    } restore;
    Character& unseen = AddPlayer({5, 0});
    Outfit& crown = HatOf(unseen);
    EXPECT_THAT(crown.outputSprites, IsEmpty());

    unseen.SetOutfitsFromArray(kWearingHat);
    Press(unseen, InputKey::Right);
    for (int i = 0; i < 20; ++i) RunFrames();
    EXPECT_TRUE(crown.on);
    EXPECT_FALSE(crown.outputSpriteRenderer);
    EXPECT_THAT(unseen.GetOutfitsAsArray(), ElementsAre(-1, -1, 1, -1, -1, -1));
    EXPECT_EQ(unseen.GetOutfits(), static_cast<int>(Outfit::Raccoon::Crown));
}

TEST_F(LooksTest, APeersShortOrWildArrayWearsNothing) {
    // The first three are too short. The six-entry one names the hat in places that are not the
    // head's, and the last two hold indices outside the drawer.
    const std::vector<int> arrays[] = {{}, {1}, {1, 1}, {1, 1, 0, 1, 1, 0}, {-1, -1, 99, -1}, {-1, -1, -7, -1}};
    for (const std::vector<int>& array : arrays) {
        // Puts the hat on first, so a bad array has to clear what was worn and not merely add
        // nothing.
        raccoon.SetOutfitsFromArray(kWearingHat);
        raccoon.SetOutfitsFromArray(array);
        EXPECT_THAT(raccoon.GetOutfitsAsArray(), Each(-1)) << testing::PrintToString(array);
    }
}

TEST_F(LooksTest, ALockedPieceShowsOnOthersButNotOnOnesOwnCharacter) {
    const Character& stranger = AddStranger({5, 0});
    // Sets the flag directly on both, which leaves ownership of the character as the difference
    // between them.
    HatOf(raccoon).on = HatOf(stranger).on = true;
    RunFrames();
    EXPECT_FALSE(IsDrawn(HatOf(raccoon)));
    EXPECT_TRUE(IsDrawn(HatOf(stranger)));

    GameEventManager::SendEvent(CheatUnlockOutFitEvent());
    RunFrames();
    EXPECT_TRUE(IsDrawn(HatOf(raccoon)));
}

TEST_F(LooksTest, AnotherAnimalBringsItsOwnDrawerAndUnlocksAndTheSameOneKeepsThem) {
    SaveFileData& save = StatTracker::Instance().GetSaveFileDataForMainUser();
    // Only the sheep gets an unlock, so the raccoon's hat stays locked until the animal changes.
    save.GetStat<StatCountArray>("OutfitsUnlocked")->Set(Animals::SHEEP, 1);
    raccoon.SetOutfitsFromArray(kWearingHat);
    RunFrames();
    // Setting the same animal again must not rebuild the drawer, or the worn hat would be lost.
    raccoon.SetSprites(Animals::RACCOON);
    EXPECT_TRUE(HatOf(raccoon).on);
    EXPECT_FALSE(HatOf(raccoon).unlocked);
    const Ref<SpriteRenderer> crownPicture = HatOf(raccoon).outputSpriteRenderer;

    raccoon.SetSprites(Animals::SHEEP);
    EXPECT_TRUE(HatOf(raccoon).unlocked);
    // The reference turns empty once its renderer is destroyed, which shows that the old drawer's
    // pictures went with it.
    EXPECT_FALSE(crownPicture);
    EXPECT_EQ(raccoon.GetComponentsInChildren<ArtMatcher>().size(), 1u);
}

TEST_F(LooksTest, OnlySomeAnimalsMirrorTheirPiecesWhileSitting) {
    Character& sheep = AddPlayer({5, 0});
    for (Character* character : {&raccoon, &sheep}) {
        character->SetOutfitsFromArray(kWearingHat);
        character->sitting = true;
    }
    RunFrames();
    EXPECT_TRUE(HatOf(raccoon).outputSpriteRenderer->flipX);
    EXPECT_FALSE(HatOf(sheep).outputSpriteRenderer->flipX);
}

TEST_F(LooksTest, PiecesGoToTheSpectatorImageAndBackWithoutTheZombieLook) {
    raccoon.SetOutfitsFromArray(kWearingHat);
    raccoon.EnableZombieOutfit(true);
    RunFrames();
    // The last place is the zombie look, where 0 means on and -1 off.
    EXPECT_THAT(raccoon.GetOutfitsAsArray(), ElementsAre(-1, -1, 1, -1, -1, 0));
    GameObject& image = raccoon.spectatorImage->SceneObject();
    image.SetActive(true);
    // Under the floor, the image is no longer a child of the raccoon, which is disabled next.
    image.SetParent(floor);

    raccoon.Disable(true);
    raccoon.outfitArt->SwitchToSpectator();
    RunFrames();
    EXPECT_THAT(raccoon.GetOutfitsAsArray(), ElementsAre(-1, -1, 1, -1, -1, -1));
    EXPECT_TRUE(IsDrawn(HatOf(raccoon)));
    EXPECT_EQ(HatOf(raccoon).outputSpriteRenderer->SceneObject().Position(), image.Position());

    raccoon.outfitArt->SwitchToCharacter();
    RunFrames();
    // The raccoon is still disabled, so the hat is back in its place but not visible.
    EXPECT_FALSE(IsDrawn(HatOf(raccoon)));
    EXPECT_EQ(HatOf(raccoon).outputSpriteRenderer->SceneObject().Position(), raccoon.sprite->SceneObject().Position());
}

TEST_F(LooksTest, TheWardrobeListsOwnedPiecesAndLendsForcedOnes) {
    const Character& sheep = AddPlayer({5, 0});
    // The third place forces the hat on the sheep, which does not own it. The raccoon has no such
    // default and shows the ordinary case.
    sheep.outfitArt->defaultOutfits = {nullptr, nullptr, HatOf(sheep), nullptr};
    auto& wardrobe = Spawn<OutfitManager>();
    wardrobe.RebuildDatabase();
    RunFrames();
    EXPECT_EQ(wardrobe.characterOutfitsAll.at(raccoon)[kHead].size(), 1u);
    EXPECT_THAT(wardrobe.characterOutfitsUnlocked.at(raccoon)[kHead], IsEmpty());
    EXPECT_EQ(wardrobe.characterOutfitsUnlocked.at(sheep.outfitArt->character)[kHead].size(), 1u);
    EXPECT_TRUE(IsDrawn(HatOf(sheep)));

    GameEventManager::SendEvent(CheatUnlockOutFitEvent());
    RunFrames(2);
    EXPECT_EQ(wardrobe.characterOutfitsUnlocked.at(raccoon)[kHead].size(), 1u);
    // Once the hat is truly unlocked, the loan is over.
    EXPECT_FALSE(HatOf(sheep).tempUnlocked);
}

TEST_F(LooksTest, InvisibilitySetsInAfterThreeFramesAndNotAtTheStartOfARun) {
    Rules().invisibilityMode = 3;
    RunSteps(3);
    EXPECT_EQ(raccoon.sprite->color.a, 1);
    RunSteps(5);
    // The alpha lost 0.4 in five steps, 0.08 a step on average. At that pace the remaining 0.6
    // takes 7.5 steps, so the ten below are enough.
    EXPECT_NEAR(raccoon.sprite->color.a, 0.6f, 1e-4f);
    RunSteps(10);
    EXPECT_EQ(figure.scarf->color.a, 0);

    // Starting a run makes the raccoon fully visible again and holds off the fade: nothing after
    // 25 steps, complete by 45.
    raccoon.opacityController->OnStartPlayPhase();
    RunSteps(25);
    EXPECT_EQ(raccoon.sprite->color.a, 1);
    RunSteps(20);
    EXPECT_EQ(raccoon.sprite->color.a, 0);
}

TEST_F(LooksTest, AGhostIsFaintAZombieTintedAndTheHostsPlaceholderUnseen) {
    raccoon.isGhost = true;
    RunSteps(15);
    EXPECT_FLOAT_EQ(raccoon.sprite->color.a, 0.45f);
    EXPECT_TRUE(figure.ghost->sprite);

    // The ghost flag is still set, so this also shows that the zombie look wins over the ghost's.
    raccoon.isZombie = true;
    RunSteps(15);
    EXPECT_EQ(raccoon.sprite->color, CharacterSpriteManager::Instance()->GetZombieColour(Animals::RACCOON));
    EXPECT_FALSE(figure.ghost->sprite);

    raccoon.SetSprites(Animals::HostUse);
    RunSteps(15);
    EXPECT_EQ(raccoon.sprite->color.a, 0);
}

TEST_F(LooksTest, ASkinChangesTheNameAndSometimesTheVoice) {
    raccoon.SetSprites(Animals::ROBOT);
    EXPECT_EQ(raccoon.CharacterSFXName(), "Robot");
    EXPECT_EQ(raccoon.LocalizedName(), "Robot Bunny");
    // The robot's skin is read from the player's list, whereas the snake's below comes from the
    // array set on the character itself.
    for (const int piece : {-1, -1, -1, 4}) raccoon.associatedGamePlayer->characterOutfitsList.Add(piece);
    EXPECT_EQ(raccoon.CharacterSFXName(), "RegularBunny");
    EXPECT_EQ(raccoon.LocalizedName(), "Bunny");

    raccoon.SetSprites(Animals::SNAKE);
    // The list still holds the robot's piece, which must not change the snake's voice.
    EXPECT_EQ(raccoon.CharacterSFXName(), "Snake");
    raccoon.SetOutfitsFromArray({3, -1, -1, -1});  // the hoverboard
    EXPECT_EQ(raccoon.CharacterSFXName(), "HoverboardSnake");
    EXPECT_EQ(raccoon.CharacterSFXNameNoCustom(), "Snake");

    raccoon.SetSprites(Animals{77});
    EXPECT_EQ(raccoon.CharacterSFXName(), "");
    EXPECT_EQ(raccoon.LocalizedName(), "");
}

TEST_F(LooksTest, ASoundAreaPlaysOnlyForCharactersOfThisMachine) {
    // Stands inside the area, so its silence comes from its owner and not from its distance.
    AddStranger({1, 0});
    GameObject& area = AddBlock({{-2, 0.1f}, {3, 2}}, Tag{});
    area.AddComponent<CharacterAudioTrigger>().sfxEnterEventName = "_Lookup";
    raccoon.isGhost = true;
    RunSteps(3);
    // The area supplies just the ending of the name and the character the rest. The raccoon is a
    // ghost here, yet the plain name is expected.
    EXPECT_GT(Audio::TimesPosted("SFX_Raccoon_Lookup"), 0);
    EXPECT_EQ(Audio::TimesPosted("SFX_Sheep_Lookup"), 0);
}

}  // namespace
}  // namespace tarnwick
