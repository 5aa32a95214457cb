/*
 * Checks how XMLSaver fills a SaveFileData from a save document and writes it out again. The first
 * two tests read a complete reference document from disk, while the others wrap short fragments in
 * the root element and load those. Two kinds of trouble are kept apart: an unknown field is only
 * logged and skipped, whereas a malformed value makes the load throw. Tests therefore look at the
 * resulting fields, the log and the exceptions.
 */
#include "engine/core/paths.h"
#include "engine/storage/file.h"
#include "engine/text/strings.h"
#include "game/core/parsing.h"
#include "game/frame/version.h"
#include "game/save/save_file_data.h"
#include "game/save/xml_saver.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

class SaveDocument : public EngineTest {
public:
    // Loads into the fixture's one save without resetting it, so values set earlier in a test are
    // still there unless the fragment names them.
    void Load(const std::string& content, char decimalPoint = '.') {
        XMLSaver::Load("<TWKSave>" + content + "</TWKSave>", save, decimalPoint);
    }

    /// A save in which nearly every value differs from its default and from the others, with line breaks added.
    const std::string full =
        File::ReadText(std::filesystem::canonical(Paths::Assets()).parent_path() / "tests/game/save/full_save.xml");
    SaveFileData save;
};

TEST_F(SaveDocument, IsWrittenBackExactlyAsItWasRead) {
    XMLSaver::Load(full, save);
    EXPECT_EQ(Logged("Unknown serialized field"), 0);
    // The text is made from a clone, so a value that Clone failed to copy would show up as a
    // difference too.
    const std::string written = XMLSaver::GetSaveText(*save.Clone());

    // Splitting at the quotes puts attribute values at the odd indexes, so index 5 is the value of
    // the third attribute.
    const std::string now = Split(written, '"').at(5);
    EXPECT_THAT(now, testing::MatchesRegex("[01][0-9]/[0-3][0-9]/2[0-9]{3} [0-9]{2}:[0-9]{2}:[0-9]{2}"));
    // The time and the version change from run to run or build to build, so the reference holds
    // placeholders. Its line breaks are only for reading and are taken out before the exact
    // comparison.
    const std::string expected = ReplaceAll(ReplaceAll(full, "\n", ""), "{now}", now);
    EXPECT_EQ(written, ReplaceAll(expected, "{version}", VersionNumber()));
}

TEST_F(SaveDocument, ValuesLandInTheirOwnPlaces) {
    XMLSaver::Load(full, save);
    EXPECT_EQ(save.soundVolume, 0.25f);
    EXPECT_EQ(save.GetKeyBinding(InputKey::Jump), KeyCode::X);
    EXPECT_EQ(save.GetAltKeyBinding(InputKey::Jump), KeyCode::None);
    EXPECT_EQ(save.Stat<StatCount>("OnlineGamesPlayed").count, 2);
    EXPECT_EQ(save.Stat<StatCountArray>("CharacterSuccess").At(Animals::SHEEP), 403);
    EXPECT_TRUE(save.IsCheater());
    // This name needs escaping in XML, so it also shows that entities and characters beyond ASCII
    // are decoded.
    EXPECT_EQ(save.recentSnapshotEntries.at(0).name, "R&D \"山\" <3");
    EXPECT_TRUE(save.IsFavorite("Mine", ""));
    EXPECT_TRUE(save.IsLocalSnapshotWithCode("Mine", "CD34"));
    EXPECT_EQ(save.portalSnapshotEntries.at(1).levelType, LevelTypes::Any);
}

TEST_F(SaveDocument, OtherSpellingsAreUnderstoodAndWhatIsMissingStays) {
    // The fragment below does not mention jumps, so the count of 1 expected later shows that
    // loading leaves absent values alone.
    save.IncrementStat("Jumps");
    // Keys and inputs may be given by number or by name: input 8 is Jump here, and LeftShift is
    // spelled out.
    Load(R"(<settings><vsync>2</vsync><keyboard><bindings>
                <b inputkey="8">LeftShift</b><b inputkey="OrthoUp">5</b><b inputkey="NoKey">?</b>
            </bindings></keyboard></settings>
            <stats><SkillMean>NaN</SkillMean><playerActions><distanceRun>Infinity</distanceRun></playerActions></stats>
            <portalSnapshotEntries><portalSnapshotEntry name="a" code="b" levelType="Challenge"/></portalSnapshotEntries>)");
    EXPECT_FALSE(save.vSync);
    EXPECT_EQ(save.GetKeyBinding(InputKey::Jump), KeyCode::LeftShift);
    // The 5 given for OrthoUp ends as no binding at all, and neither it nor the question mark
    // under NoKey fails the load.
    EXPECT_EQ(save.GetKeyBinding(InputKey::OrthoUp), std::nullopt);
    EXPECT_EQ(save.skillMean, 25);
    EXPECT_EQ(save.portalSnapshotEntries.at(0).levelType, LevelTypes::Challenge);
    EXPECT_EQ(save.Stat<StatCount>("Jumps").count, 1);
    EXPECT_EQ(save.creationDate, "Not set");

    // The separator is strict: with the default point "0,5" is a format error, and only with a
    // comma passed in does it read as 0.5.
    EXPECT_THROW(Load("<settings><music>0,5</music></settings>"), Parsing::FormatError);
    Load("<settings><music>0,5</music></settings>", ',');
    EXPECT_EQ(save.musicVolume, 0.5f);
}

TEST_F(SaveDocument, UnknownFieldsAreNamedAndSkipped) {
    // Each case pairs a fragment with the path expected in the log. Backslashes join elements and
    // a dot comes before an attribute, so x on levelCount ends in "levelCount.x".
    const std::pair<const char*, std::string> cases[]{
        {"<settings><x/></settings>", R"(settings\x)"},
        {"<settings><keyboard><altBindings><b x='1'/></altBindings></keyboard></settings>",
         R"(settings\keyboard\altBindings.x)"},
        {"<stats><deaths><deathsByBlackHole/></deaths></stats>", R"(stats\deaths\deathsByBlackHole)"},
        {"<stats><gamesPlayed><gamesPerLevel><levelCount x='1'/></gamesPerLevel></gamesPlayed></stats>",
         R"(stats\gamesPlayed\gamesPerLevel\levelCount.x)"},
        {"<stats><points><characterWins><charWins x='1'/></characterWins></points></stats>",
         R"(stats\points\charWins.x)"},
        {"<unlocks><levelsUnlocked><x/></levelsUnlocked></unlocks>", R"(unlocks\levelsUnlocked\x)"}};
    for (const auto& [content, path] : cases) {
        Load(content);
        EXPECT_EQ(Logged("Unknown serialized field: " + path), 1) << path;
    }
}

TEST_F(SaveDocument, BadValuesFailTheLoad) {
    // Each fragment has one thing wrong: an unclosed element, a 1 where a boolean is wanted, an
    // unknown input name, a comment among the bindings, a level index too high or negative, a
    // refused type, and the same filename twice.
    for (const char* content : {
             "<settings>",
             "<settings><hideVersion>1</hideVersion></settings>",
             "<settings><keyboard><bindings><b inputkey='Fly'>1</b></bindings></keyboard></settings>",
             "<settings><keyboard><bindings><!-- none --></bindings></keyboard></settings>",
             "<unlocks><levelsUnlocked><levelUnlock level='20'>True</levelUnlock></levelsUnlocked></unlocks>",
             "<unlocks><levelsUnlocked><levelUnlock level='-1'>True</levelUnlock></levelsUnlocked></unlocks>",
             "<snapshotCodeHistory><code value='a' type='0'/></snapshotCodeHistory>",
             // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one case, too long for a line
             "<localSnapshotCodes><localSnapshotCode filename='a' code='1'/><localSnapshotCode filename='a' "
             "code='2'/></localSnapshotCodes>",
         }) {
        EXPECT_ANY_THROW(Load(content)) << content;
    }
}

}  // namespace
}  // namespace tarnwick
