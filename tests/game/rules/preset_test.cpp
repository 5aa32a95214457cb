/*
 * Takes rule presets through saving, loading, parsing, sending and deleting, with real files in
 * the test's data folder. Saving reads the current room rules and modifiers, so tests set those
 * singletons first and then compare a preset with them. A save has finished when its call returns,
 * whereas a load only starts jobs, and the preset list may be read once FinishFileJobs has run.
 * Faulty input comes either as XML text parsed directly or as damaged files placed beside good
 * ones.
 */
#include <sys/resource.h>

#include <csignal>
#include <pugixml.hpp>

#include "engine/storage/file.h"
#include "game/core/game_xml.h"
#include "game/core/worker_thread_manager.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"
#include "game/tablet/rule_messages.h"
#include "support/game_fixture.h"
#include "support/sample_blocks.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Sets up three blocks and the folder where saved presets land as ".ruleset" files. The preset
// list is a singleton, reached here by reference, so tests see each change at once.
struct PresetTest : GameTest {
    RulePresets& presets = RulePresets::Instance();
    fs::path rules = dataFolder / "rules";

    /// Block 1 has no frequency of its own, so from there on numbers and places in the item filter differ.
    PresetTest() {
        const Template plank = SampleBlock("Plank");
        // The blocks get the numbers 0, 1 and 2 in this order. The long plank goes with the plank,
        // so a written preset lists blocks 0 and 2 only.
        UseBlocks({plank, SampleBlock("Long plank", Rarity::Normal, {plank}), SampleBlock("Saw", Rarity::Rare)});
        WorkerThreadManager::Instance().Initialize();
    }

    // Wraps the text in the root element, so a test writes only what goes inside. The text must be
    // well-formed XML; an attribute that cannot be accepted gives a null preset.
    static GameRulePreset::Ptr Parse(const std::string& inside) {
        return GameRulePreset::FromXml(*GameXml::GetXmlDocFromString("<Ruleset>" + inside + "</Ruleset>"));
    }

    // Relies on the callback running before SaveRules returns. A save that fails leaves the result
    // null.
    static GameRulePreset::Ptr Save(const std::string& name, const std::string& description = "") {
        GameRulePreset::Ptr created;
        GameRulePreset::SaveRules(name, description, {}, [&](GameRulePreset::Ptr preset) { created = preset; });
        return created;
    }

    // Leaves out the premade presets and keeps the order of the list, which the tests compare too.
    std::vector<std::string> SavedNames() const {
        std::vector<std::string> names;
        for (const auto& preset : presets.rulePresetList) {
            if (!preset->isPremade) names.push_back(preset->name);
        }
        return names;
    }
};

TEST_F(PresetTest, WritesExactlyItsFormatAndXzReadsIt) {
    GameRulePreset source;
    source.maxScore = 300;
    source.placeTime = 12.5f;
    source.numRespawns = 2;
    source.points = {{PointBlockType::Coin, {PointBlockType::Coin, true, 30, true, false, true}}};
    source.mods = {.sprintSpeedMode = 3, .frictionless = true};
    // Saving takes its values from the room rules, so the source has to be read into them first.
    // What it does not set is written with its default, such as 12 rounds.
    RoomRules::Instance().ReadAllSettings(source);
    // A frequency of 0 is written together with Enabled="False".
    RoomRules::Instance().SetBlockFrequency(2, 0);
    ASSERT_TRUE(Save("夜 & day", "\"<a/>\""));

    const fs::path unpacked = dataFolder / "unpacked";
    // An independent program unpacks the file, so a mistake shared by the game's own packing and
    // unpacking would still show. The quotes keep the shell from splitting the name at its blanks
    // and its "&".
    const auto command =
        fmt::format("xz --format=lzma -dc '{}' > '{}'", (rules / "夜 & day.ruleset").string(), unpacked.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(
        File::ReadText(unpacked),
        R"(<Ruleset Name="夜 &amp; day" Description="&quot;&lt;a/&gt;&quot;" Premade="False" saveFormatVersion="1">)"
        R"(<rules MaxScore="300" MaxRounds="12" MaxTime="60" PlaceTime="12.5" UsePlaceTimer="True" )"
        R"(GameLimitType="ROUNDS" DoublePartyBox="TwoPlayers" RunTimerLimit="0" CreativePiecesPerRound="1" )"
        R"(RespawnMode="Off" NumRespawns="2" PartyBoxMode="Standard" />)"
        R"(<points><point Type="coin" AlwaysAward="True" Enabled="True" HotseatAllowed="True" RequiresWin="False" )"
        R"(Value="30" /></points><blocks><block BlockID="0" Enabled="True" Frequency="5" />)"
        R"(<block BlockID="2" Enabled="False" Frequency="0" /></blocks>)"
        R"(<mods GravityMode="0" JumpSpeedMode="0" SprintSpeedMode="3" WallJumpsDisabled="False" )"
        R"(WallSlidesDisabled="False" GameSpeedMode="0" DanceInvincibility="False" InvisibilityMode="0" )"
        R"(MirrorControls="False" PlatformSpeedMode="0" RateOfFireMode="0" MultiJumpMode="0" )"
        R"(ProjectileExplosionMode="0" CharacterSizeMode="0" JetpackMode="False" PostDeathBehaviorMode="0" )"
        R"(CameraFlipMode="0" DoomsdayMeteorsMode="0" DoomsdayLavaMode="0" PlayerPlayerCollisions="False" )"
        R"(ProjectileSpeedMode="0" PreviewModsInTreehouse="False" ForceLobbyModifiers="False" Frictionless="True" />)"
        R"(</Ruleset>)");
}

TEST_F(PresetTest, ASavedPresetComesBackWholeFromItsFileAndFromAMessage) {
    RoomRules::Instance().SetMaxScore(400);
    RoomRules::Instance().respawnMode = RespawnMode::RespawnsPerMatch;
    RoomRules::Instance().SetPointTypeValue(PointBlockType::Trap, 70);
    RoomRules::Instance().SetBlockFrequency(2, 9);
    Modifiers::Instance().doomsdayLavaMode = 4;
    // The line break is there on purpose: XML turns a raw one inside an attribute into a blank, so
    // it survives only if written as an escape.
    const auto saved = Save("Mine", "two\nlines");

    GameRulePreset::LoadAllSavedRulesets(true);
    // Asked while the load is still pending, the third part does not match yet; once the jobs are
    // finished all four do.
    EXPECT_FALSE(saved->IsCurrentlyApplied(false, false, true, false));
    FinishFileJobs();
    EXPECT_EQ(presets.ToLastPreset()->description, "two\nlines");
    EXPECT_TRUE(saved->IsCurrentlyApplied(true, true, true, true));

    const MsgApplyRuleset message = rule_messages::ApplyRulesetMessage(*saved, true, true, true, true);
    // A saved preset has no premade index, so the message carries its whole XML. A premade one is
    // named by its index, as the last check shows.
    EXPECT_EQ(message.premadeIdx, -1);
    EXPECT_TRUE(GameRulePreset::FromXml(*GameXml::GetXmlDocFromString(message.rulesetXML))
                    ->IsCurrentlyApplied(true, true, true, true));
    EXPECT_EQ(rule_messages::ApplyRulesetMessage(*presets.premade[1], true, true, true, true).premadeIdx, 1);
}

TEST_F(PresetTest, ReadingClampsFillsInAndTakesTheFirstOfTwo) {
    const auto preset =
        Parse(R"(<rules MaxScore="0" MaxRounds="many" PlaceTime="1e9" DoublePartyBox="false" RespawnMode="2"/>
        <points><point Type="trap" Value="500"/><point Type="trap" Value="20"/></points>
        <blocks><block BlockID="2" Frequency="12"/><block BlockID="2" Frequency="1"/><block BlockID="3"/></blocks>
        <mods CharacterSizeMode="9" GravityMode="-3" JetpackMode="TRUE"/>)");
    ASSERT_TRUE(preset);
    // A number out of range moves to the nearest limit: the score of 0 goes up to the minimum and
    // the time of 1e9 down to 60. "many" is no number, so it is logged and the default of 12
    // rounds stays.
    EXPECT_EQ(preset->maxScore, GameTuning::Instance().minMaxScore);
    EXPECT_EQ(preset->maxRounds, 12);
    EXPECT_EQ(preset->placeTime, 60);
    EXPECT_EQ(preset->numRespawns, 1);
    EXPECT_EQ(preset->doublePartyBox, DoublePartyBox::Off);
    EXPECT_EQ(preset->respawnMode, RespawnMode::RespawnsPerRound);
    // The first trap entry wins, with its 500 cut to 100; the later 20 is ignored.
    EXPECT_EQ(preset->points.At(PointBlockType::Trap),
              (PointData{PointBlockType::Trap, true, 100, false, false, true}));
    EXPECT_EQ(preset->points.size(), 1u);
    ASSERT_EQ(preset->blocks.size(), 3u);
    EXPECT_EQ(preset->blocks[0].frequency, 5);
    // Block 2 asks for 12 and gets 9. Its second entry, asking for 1, is passed over and logged.
    EXPECT_EQ(preset->blocks[2].frequency, 9);
    // A mode of 9 comes down to 5 and -3 goes up to 0, the default. "TRUE" counts, so case does
    // not matter for booleans.
    EXPECT_EQ(preset->mods, (ModSource{.characterSizeMode = 5, .jetpackMode = true}));
    EXPECT_EQ(Logged("ParseAttrInt (many): "), 1);
    EXPECT_EQ(Logged("Duplicate entry in preset data for block ID 2"), 1);

    // Unlike the "many" above, each of these costs the whole preset: a time that is not a number,
    // a limit type in the wrong case and a word that is no boolean.
    for (const char* malformed :
         {R"(<rules PlaceTime="NaN"/>)", R"(<rules GameLimitType="rounds"/>)", R"(<mods Frictionless="yes"/>)"}) {
        EXPECT_FALSE(Parse(malformed)) << malformed;
    }
}

TEST_F(PresetTest, DamagedFilesAreLoggedAndTheOthersLoadNewestFirst) {
    const Bytes whole = File::ReadBytes(Save("Old")->pathToFile);
    // Files written within one test may have almost equal times; an hour's difference makes the
    // expected order certain.
    fs::last_write_time(rules / "Old.ruleset", fs::file_time_type::clock::now() - std::chrono::hours(1));
    Bytes noise(300);
    // A formula gives the same noise on every run, so the number of log lines does not vary.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 151 + 93);
    File::Write(rules / "Truncated.ruleset", ByteView(whole).first(whole.size() / 2));
    File::Write(rules / "Random.ruleset", noise);
    File::Write(rules / "Empty.ruleset", "");
    File::Write(rules / "Unclosed.ruleset", "<Ruleset><rules");
    File::Write(rules / "Malformed.ruleset", R"(<Ruleset Premade="perhaps"/>)");
    // This one is plain text, not compressed, and still has to load.
    File::Write(rules / "Plain.ruleset", R"(<Ruleset Name="Plain"/>)");

    GameRulePreset::LoadAllSavedRulesets(true);
    FinishFileJobs();
    EXPECT_THAT(SavedNames(), testing::ElementsAre("Plain", "Old"));
    // The three counts add up to five, the number of damaged files.
    EXPECT_EQ(Logged("Could not decompress ruleset"), 2);
    EXPECT_EQ(Logged("Error reading XML string: "), 2);
    EXPECT_EQ(Logged("Could not read ruleset"), 1);
}

TEST_F(PresetTest, ReloadingBeforeTheLastLoadFinishedListsEachPresetOnce) {
    Save("Mine");
    GameRulePreset::LoadAllSavedRulesets(true);
    // The second load starts before FinishFileJobs, so both find the same file, yet it may be
    // listed only once.
    GameRulePreset::LoadAllSavedRulesets(true);
    FinishFileJobs();
    EXPECT_THAT(SavedNames(), testing::ElementsAre("Mine"));
}

TEST_F(PresetTest, NamesAreTrimmedMadeUniqueOrRefused) {
    std::vector<std::string> reported;
    for (const char* name : {"Rules", " Rules ", "Rules", "", "  ", "../out", "a\\b", ".."}) {
        // The callback reports a name only when it differs from the one given, so the first
        // "Rules" is not reported. " Rules " is trimmed, found taken and becomes "Rules (1)".
        GameRulePreset::SaveRules(name, "", [&](const std::string& used) { reported.push_back(used); });
    }
    EXPECT_THAT(SavedNames(), testing::ElementsAre("Rules", "Rules (1)", "Rules (2)", "My rules"));
    EXPECT_THAT(reported, testing::ElementsAre("Rules (1)", "Rules (2)", "My rules"));
    EXPECT_EQ(File::List(rules).size(), 4u);
    // "../out" taken literally would land one folder above the presets, so that is where this
    // looks.
    EXPECT_FALSE(File::Exists(dataFolder / "out.ruleset"));
}

TEST_F(PresetTest, AWriteThatFailsHalfWayLeavesNeitherFileNorPreset) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 100 bytes. The hard limit stays, since an ordinary process
    // could not raise it again.
    const rlimit tiny{100, usual.rlim_max};
    // Going over the limit sends this signal, which by default ends the process. Ignored, it lets
    // the write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const auto preset = Save("Mine");
    // The limit holds for every file the process writes, so it is lifted before the checks.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(preset);
    EXPECT_EQ(Logged("Couldn't save file: "), 1);
    EXPECT_TRUE(fs::is_empty(rules));
    EXPECT_EQ(presets.rulePresetList, presets.premade);
    EXPECT_TRUE(presets.HasDirtyRuleset());
}

TEST_F(PresetTest, DeletingReportsWhetherTheFileWent) {
    std::vector<bool> outcomes;
    const auto present = Save("Present");
    const auto gone = Save("Gone");
    const auto stuck = Save("Stuck");
    fs::remove(gone->pathToFile);
    // Points the preset at the folder itself, which still holds a file and so cannot be removed.
    // The deletion fails and the preset stays in the list.
    stuck->pathToFile = rules;

    for (const auto& preset : {present, gone, stuck, presets.defaultRuleset}) {
        GameRulePreset::DeleteRuleset(preset, [&](bool success) { outcomes.push_back(success); });
    }
    // Four calls give three outcomes, because the default ruleset gets no callback. A file that
    // was already gone counts as deleted.
    EXPECT_THAT(outcomes, testing::ElementsAre(true, true, false));
    EXPECT_THAT(SavedNames(), testing::ElementsAre("Stuck"));
    EXPECT_FALSE(File::Exists(present->pathToFile));
}

}  // namespace
}  // namespace tarnwick
