/*
 * Exercises SaveFileData in memory, without any file. Stats are looked up by name and kind, and a
 * mismatch is logged and changes nothing, while a bad array index generally throws. The recent,
 * favourite and portal lists each have their own rules for duplicates, order and growth. The last
 * test runs the achievement check over such a save and records what it grants.
 */
#include "game/save/save_file_data.h"

#include "game/core/snapshot_info.h"
#include "game/save/achievement_checker.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum SaveFileData::RecentSnapshotEntry::SnapshotType;

class Profile : public EngineTest {
public:
    // Turns the flags into a rising list of set indexes, so a test can state the exact set and
    // catch an extra unlock as well as a missing one.
    std::vector<int> Unlocked(const char* name) const {
        std::vector<int> indexes;
        const auto& values = save.Stat<StatBoolArray>(name).values;
        for (int i = 0; i < std::ssize(values); ++i) {
            if (values[i]) indexes.push_back(i);
        }
        return indexes;
    }

    SaveFileData save;
};

TEST_F(Profile, ResettingLeavesANewPlayersUnlocksAndSparesAClone) {
    save.Stat<StatBoolArray>("LevelsUnlocked").SetAll(true);
    save.IncrementStat("CharacterWins", 13);
    // Cloned between the change and the reset, so the clone must own its stats to keep the win and
    // its dirty flag.
    const auto clone = save.Clone();
    save.ResetStats();

    // A reset does not clear every flag: levels 0, 1 and 10 and characters 1 to 4 stay open, which
    // is where a new player starts.
    EXPECT_THAT(Unlocked("LevelsUnlocked"), ElementsAre(0, 1, 10));
    EXPECT_THAT(Unlocked("CharactersUnlocked"), ElementsAre(1, 2, 3, 4));
    EXPECT_FALSE(save.GetStat("LevelsUnlocked")->dirty);
    EXPECT_EQ(save.Stat<StatCountArray>("CharacterWins").At(13), 0);
    EXPECT_EQ(clone->Stat<StatCountArray>("CharacterWins").At(13), 1);
    EXPECT_TRUE(clone->GetStat("CharacterWins")->dirty);
}

TEST_F(Profile, AWrongNameKindOrIndexChangesNothing) {
    // Index 100 is passed over without an exception, unlike 20 and -1 below. None of the three
    // calls may mark the stat dirty.
    save.IncrementStat("LevelsPlayed", 100);
    EXPECT_THROW(save.IncrementStat("LevelsPlayed", 20), std::out_of_range);
    EXPECT_THROW(save.DecrementStat("LevelsPlayed", -1), std::out_of_range);
    EXPECT_FALSE(save.GetStat("LevelsPlayed")->dirty);

    // Four mismatches in a row: counting up a float, an unknown name, adding a name that exists,
    // and asking for a count as a float. Each has to leave exactly one message.
    save.IncrementStat("DistanceRun");
    save.DecrementStat("Naps", 1);
    save.AddStatFloat("Jumps");
    EXPECT_EQ(save.GetStat<StatFloat>("Jumps"), nullptr);
    EXPECT_EQ(Logged("IncrementStat (name) error: Cannot increment stat of type: Float"), 1);
    EXPECT_EQ(Logged("DecrementStat (name, arrayIndex) error: Could not find stat \"Naps\""), 1);
    EXPECT_EQ(Logged("Stat not added: Jumps"), 1);
    EXPECT_EQ(Logged("WARNING: Could not cast stat \"Jumps\" to StatFloat"), 1);
}

TEST_F(Profile, RecentCodesAreUniqueNewestFirstAndCapped) {
    const auto& recent = save.recentSnapshotEntries;
    save.AddRecentSnapshotCode(Uploaded, "A", "first");
    save.AddRecentSnapshotCode(Uploaded, "B", "other");
    // "A" is second by now, so adding it again moves it to the front under its new name. The next
    // call finds it in front already and leaves the name alone.
    save.AddRecentSnapshotCode(Uploaded, "A", "moved");
    save.AddRecentSnapshotCode(Uploaded, "A", "ignored");
    EXPECT_EQ(recent.at(0).name, "moved");
    // The type differs this time, so even the front entry is replaced. The code alone identifies
    // an entry, which is why the size stays 2.
    save.AddRecentSnapshotCode(Downloaded, "A", "fetched");
    EXPECT_EQ(recent.at(0).name, "fetched");
    EXPECT_EQ(recent.size(), 2U);

    // 49 new codes on top of the two present would make 51. The cap of 50 drops the oldest, "B",
    // and leaves "A" at the back.
    for (int i = 0; i < 49; ++i) save.AddRecentSnapshotCode(Uploaded, std::to_string(i), "");
    EXPECT_EQ(recent.size(), 50U);
    EXPECT_EQ(recent.back().code, "A");
}

TEST_F(Profile, FavouritesMatchByNameAndCodeAndPortalsGrowOnDemand) {
    save.AddFavoriteSnapshotCode("Hill", "");
    save.AddFavoriteSnapshotCode("Hill", "A");
    save.AddFavoriteSnapshotCode("Hill", "");
    EXPECT_EQ(save.favoriteSnapshots.size(), 2U);
    // Gives the entry without a code the code "B". No local file is tied to that code here, so
    // asking for "Hill" with an empty code finds nothing afterwards.
    save.AddCodeToLocalFavorite("Hill", "B");
    save.RemoveFavoriteSnapshotCode("Hill", "A");
    EXPECT_FALSE(save.IsFavorite("Hill", ""));
    EXPECT_FALSE(save.IsFavorite("Hill", "A"));
    EXPECT_TRUE(save.IsFavorite("Hill", "B"));

    EXPECT_THROW(save.SetPortalInfo(-1, {}), std::out_of_range);
    // Setting slot 3 first makes the list long enough to reach it, and filling slot 0 later must
    // not disturb it.
    save.SetPortalInfo(3, {.code = "B", .snapshotName = "Hill"});
    save.SetPortalInfo(0, {});
    EXPECT_EQ(save.portalSnapshotEntries.at(3).name, "Hill");
}

TEST_F(Profile, ALocalFavouriteStaysOneOnceItIsSharedAskedForWithOrWithoutItsCode) {
    save.AddFavoriteSnapshotCode("Barn", "");
    save.AddFavoriteSnapshotCode("Barn", "OTHER");  // a stranger's level of the same name, starred on its board
    // The upload's order: the file learns its code, then its favourite does.
    save.AssociateLocalSnapshotCode("Barn", "K7Q2P");
    // Once the file's code is known, an empty code stands for that code. Asking, starring again
    // and removing by name alone then all reach the K7Q2P entry and leave OTHER untouched.
    save.AddCodeToLocalFavorite("Barn", "K7Q2P");
    EXPECT_TRUE(save.IsFavorite("Barn", ""));
    EXPECT_TRUE(save.IsFavorite("Barn", "K7Q2P"));
    EXPECT_TRUE(save.IsFavorite("Barn", "OTHER"));
    save.AddFavoriteSnapshotCode("Barn", "");
    EXPECT_EQ(save.favoriteSnapshots.size(), 2U) << "starred again, it is still one favourite";
    save.RemoveFavoriteSnapshotCode("Barn", "");
    EXPECT_FALSE(save.IsFavorite("Barn", "K7Q2P"));
    EXPECT_TRUE(save.IsFavorite("Barn", "OTHER"));
}

// The base class decides what is earned and reports it through SetAchievement. This one only notes
// the names, in the order in which they are granted.
struct RecordingChecker : AchievementChecker {
    void SetAchievement(const SaveFileData&, std::string_view achievement) override {
        granted.emplace_back(achievement);
    }

    std::vector<std::string> granted;
};

TEST_F(Profile, AchievementsComeAtTheirThresholdsButUnlockOnesNotToCheaters) {
    save.Stat<StatCount>("GamesPlayed").Set(30);
    save.Stat<StatCount>("WallJumps").Set(999);
    save.Stat<StatBoolArray>("CharactersUnlocked").Set(Animals::CHAMELEON, true);
    // 15 is 0b1111, so the four lowest outfit bits are set for each animal from 1 to 11.
    for (int animal = 1; animal <= 11; ++animal) save.Stat<StatCountArray>("OutfitsUnlocked").OrValue(animal, 15);

    RecordingChecker honest;
    honest.CheckAllAchievements(save);
    EXPECT_THAT(honest.granted, ElementsAre("Gettin_the_Hang_of_It", "Seasoned_Vet", "A_New_Friend_Appears",
                                            "Gettin_Fancy", "Full_Wardrobe"));

    save.Stat<StatBool>("Cheater").Set(true);
    // A new recorder starts with an empty list. The save differs only in its cheater flag, so the
    // three names that are gone were withheld because of it.
    RecordingChecker cheating;
    cheating.CheckAllAchievements(save);
    EXPECT_THAT(cheating.granted, UnorderedElementsAre("Gettin_the_Hang_of_It", "Seasoned_Vet"));
}

}  // namespace
}  // namespace tarnwick
