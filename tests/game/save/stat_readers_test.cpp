/*
 * Tests the objects that show a player's statistics and let them be edited. A reader takes a
 * figure from the main user's save on Reload, puts it in its text field and changes the save
 * itself when clicked. Add builds a reader with a text of its own and lets it start, and Shown
 * gives the text back. The remaining tests cover the guess at the next unlock, the panel that
 * edits an outfit mask, and the buttons that write and read a save file.
 */
#include "content/save/unlock_library.h"
#include "engine/storage/encoding.h"
#include "engine/storage/file.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/frame/game_tuning.h"
#include "game/save/sfr_outfit_select_logic.h"
#include "game/save/stat_figures.h"
#include "game/save/stat_reader.h"
#include "game/save/stat_tracker.h"
#include "game/save/stats_next_unlock.h"
#include "game/save/stats_save_game.h"
#include "game/tablet/pickable_stat_buttons.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

class StatReaders : public GameTest {
public:
    // The unlock library goes in after booting, and the frames let it start before any reader asks
    // for records.
    StatReaders() {
        BootToEmptyScene();
        AddUnlockLibrary();
        RunFrames();
    }

    SaveFileData& Main() { return StatTracker::Instance().GetSaveFileDataForMainUser(); }

    /// A reader on a text of its own, started.
    template <class Reader>
    Reader& Add() {
        auto& reader = Spawn<Reader>();
        // The text is attached and assigned before the frames run, so the reader already has its
        // field when it starts.
        AddText(reader.SceneObject(), "Text", "", 20);
        // The reader's type depends on the template parameter, so the compiler needs the word
        // template to parse this call.
        reader.textField = reader.SceneObject().template GetComponentInChildren<Text>();
        RunFrames();
        return reader;
    }

    static std::string Shown(const StatReader& reader) { return reader.textField->text; }
};

// A misspelt name shows 0 for ever, on the statistics screen and in the book alike.
TEST_F(StatReaders, EveryFigureShownIsAStatisticOfTheSave) {
    const SaveFileData save;
    // Naming the first element's type settles it for the whole list, so arrays of different
    // lengths can be walked together.
    for (const auto& names : {std::span<const char* const>(StatFigures::kGamesPlayed),
                              {StatFigures::kDeaths},
                              {StatFigures::kPieces},
                              {StatFigures::kActions},
                              {StatFigures::kDistances},
                              {StatFigures::kPoints}}) {
        // Asked for without a kind, GetStat gives null for an unknown name, which is the mistake
        // this catches.
        for (const char* name : names) EXPECT_TRUE(save.GetStat(name)) << name;
    }
    for (const auto& line : PickableItemStatButton::Lines()) EXPECT_TRUE(save.GetStat(line.stat)) << line.stat;
}

TEST_F(StatReaders, ShowTheirFiguresAsTheSaveHoldsThem) {
    constexpr int kFarm = static_cast<int>(LevelName::FARM);
    auto& time = Add<StatReaderLevels>();
    time.statToTrack = StatReaderLevels::StatToTrackKind::Time;
    auto& distance = Add<StatReaderPlayerActions>();
    distance.statToTrack = StatReaderPlayerActions::StatToTrackKind::DistanceRun;
    // Minutes and seconds of two digits; distances to the nearest whole, halves to the even one.
    const std::tuple<float, float, std::string, std::string> cases[] = {
        {125.7f, 2.5f, "2:05", "2"},
        {59.9f, 3.5f, "0:59", "4"},
        {3725, 0.49f, "62:05", "0"},
    };
    // Time is cut, not rounded: 125.7 seconds is 2:05 and 59.9 stays 0:59. Minutes do not roll
    // over into hours, so 3725 seconds is 62:05.
    for (const auto& [seconds, run, shownTime, shownDistance] : cases) {
        Main().Stat<StatFloatArray>("TotalLevelTime").Set(kFarm, seconds);
        Main().Stat<StatFloat>("DistanceRun").Set(run);
        // The stats were set directly, so the readers are told to fetch them again.
        time.Reload();
        distance.Reload();
        EXPECT_EQ(Shown(time), shownTime) << seconds;
        EXPECT_EQ(Shown(distance), shownDistance) << run;
    }

    auto& outOfRange = Add<StatReaderDeaths>();
    // A kind with the number 40 must give a plain zero instead of reading past the names.
    outOfRange.statToRead = static_cast<StatReaderDeaths::StatToReadKind>(40);
    outOfRange.Reload();
    EXPECT_EQ(Shown(outOfRange), "0");

    auto& outfits = Add<StatReaderCharacter>();
    outfits.animal = Animals::SHEEP;
    outfits.statToTrack = StatReaderCharacter::StatToTrackKind::Outfits;
    // Five bits are set but only four outfits count, so the text must not become 5/4.
    Main().Stat<StatCountArray>("OutfitsUnlocked").Set(static_cast<int>(Animals::SHEEP), 0b11111);
    outfits.Reload();
    EXPECT_EQ(Shown(outfits), "4/4") << "the zombie's bit has no record of its own";
}

TEST_F(StatReaders, ClicksCountUpAndDownAndSwitch) {
    auto& games = Add<StatReaderGamesPlayed>();
    // Counting down has no floor at zero: the first click gives -1, and two primary clicks bring
    // it to 1.
    games.OnClick(StatReader::kSecondary);
    EXPECT_EQ(Shown(games), "-1");
    games.OnClick(StatReader::kPrimary);
    games.OnClick(StatReader::kPrimary);
    EXPECT_EQ(Shown(games), "1");

    auto& open = Add<StatReaderLevels>();
    open.level = LevelName::PYRAMID;
    open.statToTrack = StatReaderLevels::StatToTrackKind::Unlocked;
    open.Reload();
    EXPECT_EQ(Shown(open), "N");
    open.OnClick(StatReader::kSecondary);
    EXPECT_EQ(Shown(open), "N") << "only the primary button switches";
    open.OnClick(StatReader::kPrimary);
    EXPECT_EQ(Shown(open), "Y");
    // The click has to change the save, not just the letter shown.
    EXPECT_TRUE(Main().Stat<StatBoolArray>("LevelsUnlocked").At(static_cast<int>(LevelName::PYRAMID)));

    auto& cheater = Add<StatReaderCheater>();
    cheater.OnClick(StatReader::kPrimary);
    EXPECT_EQ(Shown(cheater), "Y");
    EXPECT_TRUE(Main().IsCheater());
}

TEST_F(StatReaders, TheNextUnlockIsGuessedInOrder) {
    auto& next = Add<StatsNextUnlock>();
    EXPECT_EQ(Shown(next), "") << "the first guess waits an interval";
    // Enough frames for the interval to pass. With a new save nothing is due, so the guess is
    // "None".
    RunFrames(70);
    EXPECT_EQ(Shown(next), "None");

    auto& played = Main().Stat<StatCountArray>("LevelsPlayed");
    auto& levels = Main().Stat<StatBoolArray>("LevelsUnlocked");
    // Three games without a new level make a level due, and the rooftops being open and played
    // decide which one.
    Main().Stat<StatCount>("GamesSinceLastLevelUnlocked").Set(3);
    played.Set(static_cast<int>(LevelName::ROOFTOPS), 1);
    levels.Set(static_cast<int>(LevelName::ROOFTOPS), true);
    EXPECT_EQ(next.GetValue(), "OLDMANSION") << "the rooftops lead on to the manor";
    played.Set(static_cast<int>(LevelName::FARM), 1);
    // The count is taken back to zero, so the same answer now has to come from the farm and the
    // rooftops both having been played.
    Main().Stat<StatCount>("GamesSinceLastLevelUnlocked").Set(0);
    EXPECT_EQ(next.GetValue(), "OLDMANSION") << "both first levels played open the manor, whatever the counts";

    levels.Set(static_cast<int>(LevelName::OLDMANSION), true);
    // With the mansion open and no level due, the separate count for characters gets its turn.
    Main().Stat<StatCount>("GamesSinceLastCharacterLevelUnlocked").Set(3);
    EXPECT_EQ(next.GetValue(), "Squirrel");
    // Cleared again, or the character would still be the answer when the level below is asked for.
    Main().Stat<StatCount>("GamesSinceLastCharacterLevelUnlocked").Set(0);
    levels.Set(static_cast<int>(LevelName::PIER), true);
    played.Set(static_cast<int>(LevelName::PIER), 1);
    Main().Stat<StatCount>("GamesSinceLastLevelUnlocked").Set(3);
    EXPECT_EQ(next.GetValue(), "JUNGLETEMPLE") << "the blank level is passed over";
}

TEST_F(StatReaders, TheOutfitPanelWritesBackTheRowsThatAreOn) {
    GameObject& holder = GameObject::Create("Panel");
    auto& panel = holder.AddComponent<SFROutfitSelectLogic>();
    // The panel is put together by hand, and its parts are set before the frames let it start.
    panel.titleName = AddText(holder, "Title", "", 20);
    panel.outfitToggleContainer = holder.AddChild("Rows");
    panel.outfitTogglePrefab = Templates::Find("UI/StatsOutfitToggle");
    ASSERT_TRUE(panel.outfitTogglePrefab);
    RunFrames();
    auto& reader = Add<StatReaderCharacter>();
    reader.animal = Animals::SHEEP;
    reader.statToTrack = StatReaderCharacter::StatToTrackKind::Outfits;

    auto& mask = Main().Stat<StatCountArray>("OutfitsUnlocked");
    constexpr int kSheep = static_cast<int>(Animals::SHEEP);
    // Gives one digit per row from the top, so the lowest bit comes first and a mask of 5 reads
    // "1010". A length of four on the second opening also shows that no earlier rows were left
    // behind.
    const auto rowsOn = [&] {
        std::string on;
        for (const auto& row : panel.outfitToggleContainer->GetComponentsInChildren<SFROutfitToggle>()) {
            on += row->toggle->IsOn() ? '1' : '0';
        }
        return on;
    };
    // OK builds the mask from the rows alone. 5 comes back as 5, but 16 is a bit without a row, so
    // nothing is shown as on and 0 is written.
    for (const auto& [before, shown, after] : {std::tuple{5, "1010", 5}, {16, "0000", 0}}) {
        mask.Set(kSheep, before);
        // For outfits a primary click opens the panel instead of counting up.
        reader.OnClick(StatReader::kPrimary);
        EXPECT_EQ(panel.titleName->text, "Select outfits for SHEEP");
        EXPECT_EQ(rowsOn(), shown);
        panel.OnClickOK();
        EXPECT_EQ(mask.At(kSheep), after) << before;
        EXPECT_FALSE(holder.ActiveSelf());
    }
    mask.Set(kSheep, 0);
    reader.OnClick(StatReader::kPrimary);
    // Row index 3 stands for bit 3, so switching it on alone gives a mask of 8 and a text of 1/4.
    panel.outfitToggleContainer->GetComponentsInChildren<SFROutfitToggle>()[3]->toggle->SetOn(true);
    panel.OnClickOK();
    EXPECT_EQ(mask.At(kSheep), 8);
    EXPECT_EQ(Shown(reader), "1/4");
}

TEST_F(StatReaders, TheSaveButtonsUseTheirFileAndALoadThatFailsLeavesTheSave) {
    auto& beta = Spawn<StatsSaveGame>();
    beta.useSecondarySave = true;
    Main().Stat<StatCount>("Jumps").Set(7);
    beta.OnPointerClick({});
    EXPECT_TRUE(File::Exists(dataFolder / "saveData-Beta.twk"));
    // The button switches the game to the other file only while it works, so later saves of the
    // game do not land there.
    EXPECT_FALSE(GameTuning::Instance().useSecondarySaveFile) << "the game's own choice is given back";

    auto& jumps = Add<StatReaderPlayerActions>();
    beta.save = false;
    // Set away from the saved 7, so a 7 afterwards can only have come from the file.
    Main().Stat<StatCount>("Jumps").Set(1);
    beta.OnPointerClick({});
    EXPECT_EQ(Main().Stat<StatCount>("Jumps").count, 7);
    // The test does not call Reload here, so the load itself must have refreshed the reader.
    EXPECT_EQ(Shown(jumps), "7") << "the readers show what was read";

    File::Write(dataFolder / "saveData-Beta.twk",
                ToBase64("<TWKSave><stats><playerActions><jumps>9</jumps><wallJumps>?</wallJumps></"
                         "playerActions></stats></TWKSave>"));
    // 3 matches neither the earlier 7 nor the 9 in the file, so any partial load would be noticed.
    Main().Stat<StatCount>("Jumps").Set(3);
    beta.OnPointerClick({});
    EXPECT_EQ(Logged("Could not load save file: ("), 1);
    EXPECT_EQ(Main().Stat<StatCount>("Jumps").count, 3) << "a document refused halfway changes nothing";
}

}  // namespace
}  // namespace tarnwick
