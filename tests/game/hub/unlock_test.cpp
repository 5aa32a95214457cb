/*
 * Follows an unlock from the save's counters to the mark on a hub door, through the scene change,
 * and on to the box that hands it out. The tests write play counts and flags into the main save,
 * let the hub make its offer, and read the result from the game state under the player's entry.
 * The counters must be written before the check, since the offer is made from them. The box tests
 * skip the doors: they set up a box directly, pop it, and watch the save, its movement and its
 * captions.
 */
#include "hub_fixture.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/blocks/un_lock_box.h"
#include "game/character/collision_tag.h"
#include "game/core/events/menu_events.h"
#include "game/hub/level_unlock_counter.h"
#include "game/save/unlock_info.h"
#include "game/save/unlock_info_library.h"

namespace tarnwick {
namespace {

class Unlocks : public HubTest {
public:
    void SetUp() override {
        EnterHub(1);
        // The player is the key under which offers and guaranteed unlocks are stored, so it can
        // only be fetched once the hub has been entered.
        player = lobby->GetLobbyPlayer(1);
    }

    // Sets the count instead of adding to it, so passing 0 wipes the games recorded earlier in a
    // test.
    void Played(LevelName level, int games = 1) {
        MainSave().Stat<StatCountArray>("LevelsPlayed").Set(static_cast<int>(level), games);
    }
    void Unlocked(LevelName level, bool unlocked = true) {
        MainSave().Stat<StatBoolArray>("LevelsUnlocked").Set(static_cast<int>(level), unlocked);
    }
    void Count(const char* stat, int value) { MainSave().Stat<StatCount>(stat).Set(value); }

    /// What the check offered, if anything, once the host has put up the mark.
    Ref<UnLockInfo> Check() {
        hub->unlocks.Offer();
        RunFrames(3);
        // `Find` gives null when the player has no entry, which becomes an empty Ref, so a test
        // can use the result as a yes or no.
        const Ref<UnLockInfo>* offered = GameState::Instance().nextUnlocks.Find(player);
        return offered ? *offered : nullptr;
    }

    Ref<LobbyPlayer> player;
};

TEST_F(Unlocks, TheOldHouseWaitsBehindTheRooftopsDoorOnceFarmAndRooftopsArePlayed) {
    Played(LevelName::FARM);
    // The farm alone is not enough; the offer needs both levels.
    EXPECT_FALSE(Check());
    Played(LevelName::ROOFTOPS);
    const auto offered = Check();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->unlockType, UnlockType::Level);
    EXPECT_EQ(offered->associatedLevel, LevelName::OLDMANSION);
    EXPECT_TRUE(PortalTo(LevelName::ROOFTOPS)->levelHasUnlock);
    // The mark belongs on the one door that hides the unlock, not on every level that helped to
    // earn it.
    EXPECT_FALSE(PortalTo(LevelName::FARM)->levelHasUnlock);
    EXPECT_EQ(hub->unlocks.WaitingIn(), LevelName::ROOFTOPS);
}

TEST_F(Unlocks, TheNextLevelIsOfferedBehindTheDoorOfTheLastOneOnlyWhenItHasADoorOfItsOwn) {
    // Rooftops leads to the old house, whose door hangs in the crown.
    Unlocked(LevelName::ROOFTOPS);
    Played(LevelName::ROOFTOPS);
    Count("GamesSinceLastLevelUnlocked", 2);
    // Two games since the last level are too few, and the third, set below, brings the offer.
    EXPECT_FALSE(Check());
    Count("GamesSinceLastLevelUnlocked", 3);
    auto offered = Check();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->associatedLevel, LevelName::OLDMANSION);
    EXPECT_EQ(hub->unlocks.WaitingIn(), LevelName::ROOFTOPS);

    // The windmill leads to a level that nobody can vote for: that is no offer, and the animal of the old house is.
    Unlocked(LevelName::OLDMANSION);
    // Takes back the games on Rooftops, which leaves the windmill as the only level this test
    // still marks as played.
    Played(LevelName::ROOFTOPS, 0);
    Unlocked(LevelName::WINDMILL);
    Played(LevelName::WINDMILL);
    Count("GamesSinceLastCharacterLevelUnlocked", 3);
    offered = Check();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->unlockType, UnlockType::Character);
    EXPECT_EQ(offered->associatedCharacter, Animals::SQUIRREL);
    EXPECT_EQ(hub->unlocks.WaitingIn(), LevelName::OLDMANSION);
    // The check returns one offer at most, so the log is where a level that was wrongly considered
    // ready would still show.
    EXPECT_EQ(Logged("METALPLANT ready to unlock"), 0);
}

TEST_F(Unlocks, TheSignCountsTheLevelsOpenToTheSaveOutOfAllThatOpen) {
    LevelUnlockCounter& counter = *hub->levelUnlockCounter;
    // Counts again before reading the text, so that each expectation sees the flags set just above
    // it.
    const auto sign = [&] {
        counter.CountLevels();
        return counter.levelUnlockSign->text;
    };
    EXPECT_EQ(sign(), "4/8") << "the four doors of the first day";
    Unlocked(LevelName::OLDMANSION);
    Unlocked(LevelName::METALPLANT);  // earned somehow, and without a door: no open level
    // The old house takes 4 to 5. The metal plant's flag is set too, yet neither number may move
    // for it.
    EXPECT_EQ(sign(), "5/8");
    // Three more doors take 5 to 8. Had the metal plant been counted, the sign would read 9/8.
    for (const LevelName level : {LevelName::WATERFALL, LevelName::PYRAMID, LevelName::WINDMILL}) Unlocked(level);
    EXPECT_EQ(sign(), "8/8");
}

TEST_F(Unlocks, TheSnakeIsEarnedOnTheBridgeWhoseDoorStandsFromTheFirstDayWithoutMarkingItUnlocked) {
    ASSERT_TRUE(PortalTo(LevelName::CRUMBLINGBRIDGE));
    Count("GamesSinceLastCharacterLevelUnlocked", 3);
    const auto offered = Check();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->unlockType, UnlockType::Character);
    EXPECT_EQ(offered->associatedCharacter, Animals::SNAKE);
    EXPECT_EQ(hub->unlocks.WaitingIn(), LevelName::CRUMBLINGBRIDGE);
    EXPECT_TRUE(PortalTo(LevelName::CRUMBLINGBRIDGE)->levelHasUnlock);
    // A door that stands from the start does not imply a set flag, and making the offer must not
    // write one.
    EXPECT_FALSE(MainSave().Stat<StatBoolArray>("LevelsUnlocked").At(static_cast<int>(LevelName::CRUMBLINGBRIDGE)));

    // A level earned later still has to be earned first.
    EXPECT_EQ(Logged("SQUIRREL ready to unlock"), 0);
    EXPECT_EQ(Logged("CHAMELEON ready to unlock"), 0);
}

/// The level the room chose as it left the hub (RANDOM: a scene change that chose none), and how many unlocks go along.
class LeavingTheHub : public Unlocks, public testing::WithParamInterface<std::pair<LevelName, std::size_t>> {};

// Each run starts from the same offer, the snake behind the bridge's door, and differs only in the
// level chosen before the scene changes.
TEST_P(LeavingTheHub, AnUnlockGoesIntoTheLevelOnlyWhenTheRoomChoseTheDoorThatShowedIt) {
    const auto [chosen, waiting] = GetParam();
    Count("GamesSinceLastCharacterLevelUnlocked", 3);
    ASSERT_TRUE(Check()) << "the snake waits behind the bridge's door";
    if (chosen != LevelName::RANDOM) {
        hub->rpcSetNextLevel(PlayedSnapshotInfo{.nextLevel = chosen});
        // The choice does not have to arrive at once, so frames run until it does. The capture
        // makes a copy under a new name because, before C++20, a lambda cannot capture a
        // structured binding directly.
        ASSERT_TRUE(RunUntil([level = chosen] { return GameState::Instance().selectedLevel == level; }));
    }
    EnterScene("Empty");
    // The hub has to be gone before the count below means anything: what is left in the game state
    // is then what really travels along.
    EXPECT_FALSE(hub);
    EXPECT_EQ(GameState::Instance().nextUnlocks.size(), waiting);
}

// Choosing the bridge keeps the one unlock. Choosing the farm, or nothing, drops it and leaves 0.
INSTANTIATE_TEST_SUITE_P(Doors, LeavingTheHub,
                         testing::Values(std::pair{LevelName::CRUMBLINGBRIDGE, std::size_t{1}},
                                         std::pair{LevelName::FARM, std::size_t{0}},
                                         std::pair{LevelName::RANDOM, std::size_t{0}}));

TEST_F(Unlocks, AnOfferedOutfitComesBackEveryTimeUntilItIsCollectedAndNoneIsOfferedWhenAllAreOwned) {
    Count("GamesPlayed", 3);
    GameState::Instance().guaranteedUnlocks[player] = true;
    const auto offered = Check();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->unlockType, UnlockType::Outfit);
    // The outfit must be for an animal that the save already owns.
    EXPECT_TRUE(
        MainSave().Stat<StatBoolArray>("CharactersUnlocked").At(static_cast<int>(offered->associatedCharacter)));
    EXPECT_TRUE(PortalTo(hub->unlocks.WaitingIn())->levelHasUnlock);
    // Nothing is collected between these checks, so the offer has to be made anew each time.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Check()) << "check " << i;

    auto& outfits = MainSave().Stat<StatCountArray>("OutfitsUnlocked");
    // Sets the low eight bits of each animal's entry, after which no outfit may be left to offer.
    for (std::size_t animal = 0; animal < outfits.values.size(); ++animal) outfits.Set(animal, 0xff);
    EXPECT_FALSE(Check());
    EXPECT_GE(Logged("All outfits already unlocked!"), 1);
}

TEST_F(Unlocks, AMarkStaysWhileAnyMachineThatAskedForItRemains) {
    const auto rooftops = PortalTo(LevelName::ROOFTOPS);
    const unsigned mine = player->playerNodeID;
    // Both entries carry node numbers other than this machine's, so neither has a player in the
    // lobby, and both point at the same door.
    hub->unlocks.questionMarks = {{mine + 1, LevelName::ROOFTOPS}, {mine + 2, LevelName::ROOFTOPS}};
    rooftops->levelHasUnlock = true;
    // One call drops one of the two entries. The door keeps its mark because the other still names
    // it, and loses it with the second call.
    hub->unlocks.RemoveWithNoPlayer();
    EXPECT_TRUE(rooftops->levelHasUnlock);
    EXPECT_EQ(hub->unlocks.questionMarks.size(), 1u);
    hub->unlocks.RemoveWithNoPlayer();
    EXPECT_FALSE(rooftops->levelHasUnlock);
    EXPECT_TRUE(hub->unlocks.questionMarks.empty());
}

TEST_F(Unlocks, TheRandomDoorDrawsOnlyFromOpenLevelsAndFromFarmWhenNoneIs) {
    auto& levels = MainSave().Stat<StatBoolArray>("LevelsUnlocked");
    // This closes the farm as well, and still the farm is the answer when nothing is open.
    levels.SetAll(false);
    EXPECT_EQ(LevelSelectController::DrawRandomLevel(), LevelName::FARM);
    levels.Set(static_cast<int>(LevelName::BLANKLEVEL), true);
    levels.Set(static_cast<int>(LevelName::WINDMILL), true);
    // The blank level is flagged too but must never be drawn. If it had an even chance, twenty
    // draws would miss it only about once in a million runs.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(LevelSelectController::DrawRandomLevel(), LevelName::WINDMILL);
}

/// A box in the hub's world, holding the Old Mansion for this machine's first player.
class Boxes : public Unlocks {
public:
    UnLockBox& AddBox(bool local) {
        UnLockInfo& unlock = *UnlockInfoLibrary::Instance()->GetLevelUnlock(LevelName::OLDMANSION);
        // Written through the pointer that the library returns, so both fields are set on every
        // call and not left over from an earlier box. It has to happen before the box is set up
        // from the entry.
        unlock.isLocal = local;
        unlock.forPlayerLocalNumber = 1;
        auto& box = *Instantiate(Templates::Get("UnLockBox"), Vec3(-20, 8, 0)).GetComponent<UnLockBox>();
        box.SetupUnlockTextAndImage(unlock);
        RunFrames(2);
        return box;
    }

    // The index is written as a bare number, so it has to stay in step with the place of
    // LevelName::OLDMANSION.
    bool OldMansionUnlocked() { return MainSave().Stat<StatBoolArray>("LevelsUnlocked").At(2); }

    int delays = 0;
};

TEST_F(Boxes, OnlyTheEarnersMachineWritesTheUnlockAndOnlyOnce) {
    Count("GamesSinceLastLevelUnlocked", 5);
    UnLockBox& theirs = AddBox(false);
    // Somebody else's box opens here like any other, but this machine's save must stay as it was.
    theirs.Pop();
    EXPECT_FALSE(OldMansionUnlocked());

    UnLockBox& mine = AddBox(true);
    mine.Pop();
    EXPECT_TRUE(OldMansionUnlocked());
    EXPECT_EQ(MainSave().Stat<StatCount>("GamesSinceLastLevelUnlocked").count, -1);
    // The first pop left -1. Putting 5 back makes a second write visible, which would otherwise
    // store the same -1 unnoticed.
    Count("GamesSinceLastLevelUnlocked", 5);
    mine.Pop();
    EXPECT_EQ(MainSave().Stat<StatCount>("GamesSinceLastLevelUnlocked").count, 5) << "a second pop wrote again";
}

// A saw that the run switches on may touch the box before the match wakes the box up.
TEST_F(Boxes, AHazardThatAlreadyTouchesTheBoxPopsItOnceTheBoxWakes) {
    UnLockBox& box = AddBox(true);
    GameObject& saw = GameObject::Create("Saw");
    // The saw sits on the box from the start, so no new contact begins when the box wakes; it has
    // to react to the one already there.
    saw.SetPosition(box.SceneObject().Position2D());
    SetCollisionTag(saw, Tag::Hazard);
    AddCircleTrigger(saw, 0.8f);
    RunFrames(5);
    EXPECT_FALSE(box.popped);
    box.SetActive(true);
    RunFrames(5);
    EXPECT_TRUE(box.popped);
    EXPECT_TRUE(OldMansionUnlocked());
}

TEST_F(Boxes, ABoxThatFallsIntoAPitAfterItsTimeRanOutFliesToTheMiddleOnce) {
    EventLog<SpecialUIEvent> heard;
    UnLockBox& box = AddBox(false);
    // A very short time lets the box run out of it and start moving within the ten frames below.
    box.poppedTimer = 0.05f;
    box.Pop();
    RunFrames(10);
    ASSERT_TRUE(box.moving);
    GameObject& pit = GameObject::Create("Pit");
    // The pit is put where the box already flies, so it gives a second reason to go to the middle.
    // One event in the log means that the second was ignored.
    pit.SetPosition(box.SceneObject().Position2D());
    SetCollisionTag(pit, Tag::Deathpit);
    AddBoxTrigger(pit, {4, 4});
    RunFrames(10);
    EXPECT_EQ(heard.events.size(), 1u);
}

TEST_F(Boxes, ABoxThatLandsIsOnShowForAWhileAndThenLeavesTheLevel) {
    UnLockBox& box = AddBox(false);
    GameObject& floor = GameObject::Create("Floor");
    floor.SetPosition(box.SceneObject().Position2D() - Vec2(0, 3));
    SetCollisionTag(floor, Tag::Solid);
    floor.AddComponent<BoxCollider>(Vec2(6, 1));
    // The box is gone by the end of the test. A plain reference would dangle then, while the Ref
    // can still be asked and turns false.
    const Ref<UnLockBox> watched = box;
    box.Pop();
    ASSERT_TRUE(RunUntil([&] { return watched->landed; }, 3));
    EXPECT_FALSE(watched->moving);
    // After 300 frames on the floor the box must still be there, and after 180 more, 480 in all,
    // it must have left.
    RunFrames(60 * 5);
    EXPECT_TRUE(watched) << "still on show";
    RunFrames(60 * 3);
    EXPECT_FALSE(watched);
}

TEST_F(Boxes, TheCaptionsKeepToTheirOwnBandsAndComeForwardWhenTheBoxIsOnShow) {
    UnLockInfo& unlock = *UnlockInfoLibrary::Instance()->GetLevelUnlock(LevelName::OLDMANSION);
    // The long name has to be in the entry before the box is set up, to put the widest caption to
    // the test.
    unlock.displayName = "Somebody With A Very Long Name Indeed";
    UnLockBox& box = AddBox(false);
    Ui::LayOut(box.SceneObject());
    const std::vector<Ref<Text>> captions{box.upperText, box.lowerText, box.steamNameText};
    // Bands of the one canvas that they share, which sways with the box.
    const auto band = [](const Ref<Text>& caption) {
        const Rect local = caption->GetComponent<UiRect>()->LocalRect();
        const Vec2 at = XY(caption->SceneObject().LocalPosition());
        return Rect{local.min + at, local.max + at};
    };
    for (std::size_t i = 0; i < captions.size(); ++i) {
        ASSERT_FALSE(captions[i]->text.empty()) << i;
        for (std::size_t j = i + 1; j < captions.size(); ++j) {
            // The bands are measured from the parent, so two of them can only be compared when the
            // captions share one.
            ASSERT_EQ(captions[i]->SceneObject().Parent(), captions[j]->SceneObject().Parent());
            EXPECT_FALSE(band(captions[i]).Overlaps(band(captions[j])))
                << captions[i]->text << " / " << captions[j]->text;
        }
    }

    const Canvas& canvas = *Canvas::RootOf(box.upperText->SceneObject());
    // Reads the canvas anew on each call, as the same canvas changes its layer and order at every
    // stage below.
    const auto sorted = [&] { return std::pair(std::string(canvas.sortingLayer.Name()), canvas.sortingOrder); };
    EXPECT_EQ(sorted(), std::pair(std::string("Effects"), 15)) << "in front of the hanging box";
    box.poppedTimer = 0.05f;
    box.Pop();
    RunFrames(2);
    EXPECT_EQ(sorted(), std::pair(std::string("Effects"), 0)) << "behind the falling box";
    RunFrames(60 * 3);
    ASSERT_TRUE(box.moving);
    EXPECT_EQ(sorted(), std::pair(std::string("UI 1"), 15)) << "over the level, in the middle of the screen";
}

TEST_F(Boxes, ThePrizesPictureIsOnTheCrateWhileItHangsAndClearOfEveryCaptionOnceOpen) {
    UnLockBox& box = AddBox(false);
    const SpriteRenderer& picture = *box.unlockImage;
    EXPECT_EQ(picture.sprite.Name(), box.currentUnLockInfo->itemSprite.Name());
    const Rect crate = box.SceneObject().FindChild("Art/gift_box")->GetComponent<SpriteRenderer>()->WorldBounds();
    // These bounds are a copy, kept to compare with the picture after it has grown, while
    // `picture` itself stays live.
    const Rect label = picture.WorldBounds();
    EXPECT_GT(label.Size().x, crate.Size().x * 0.4f) << "big enough to tell";
    EXPECT_TRUE(crate.Contains(label.min) && crate.Contains(label.max)) << "on the crate's front";

    GameObject& floor = GameObject::Create("Floor");
    floor.SetPosition(box.SceneObject().Position2D() - Vec2(0, 3));
    SetCollisionTag(floor, Tag::Solid);
    floor.AddComponent<BoxCollider>(Vec2(6, 1));
    box.Pop();
    ASSERT_TRUE(RunUntil([&] { return box.landed; }, 3));
    RunFrames(60);
    // The captions' rectangles are read in world space below, so the layout is brought up to date
    // after the box has moved.
    Ui::LayOut(box.SceneObject());
    const Rect shown = picture.WorldBounds();
    EXPECT_GT(shown.Size().x, label.Size().x * 1.5f) << "it grows as the box opens";
    for (const Ref<Text>& caption : {box.upperText, box.lowerText, box.steamNameText}) {
        EXPECT_FALSE(shown.Overlaps(caption->GetComponent<UiRect>()->WorldRect())) << caption->SceneObject().Name();
    }

    // An animal's portrait, drawn at another size, fills the frame of a level's picture along one side.
    UnLockBox& other = AddBox(false);
    other.SetupUnlockTextAndImage(*UnlockInfoLibrary::Instance()->GetCharacterUnlock(Animals::CHAMELEON));
    // The horizontal scale is applied to both sides, since the picture has to keep its
    // proportions.
    const Vec2 fitted = other.unlockImage->sprite.Size() * other.unlockImage->SceneObject().LocalScale().x;
    const Vec2 frame = other.pictureFrame;
    EXPECT_NE(other.unlockImage->sprite.Size(), frame) << "a portrait has a size of its own";
    // One side has to match the frame and neither may exceed it: a 200 x 100 picture in a 50 x 50
    // frame is scaled by 0.25 to 50 x 25.
    EXPECT_TRUE(std::abs(fitted.x - frame.x) < 0.01f || std::abs(fitted.y - frame.y) < 0.01f);
    EXPECT_TRUE(fitted.x <= frame.x + 0.01f && fitted.y <= frame.y + 0.01f) << fitted.x << " x " << fitted.y;
}

}  // namespace
}  // namespace tarnwick
