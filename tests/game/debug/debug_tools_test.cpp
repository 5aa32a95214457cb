/*
 * Checks two diagnostic tools against real pieces and real files. The group test stacks two crates
 * on a carrier, compares the text dump with the live ids, then breaks two references by hand to
 * see each mismatch reported. The log tests create Debugger components, send lines through the
 * global Log and read the files back from disk. A debugger takes lines while it is enabled, so a
 * test disables one before it hands over to the next or reads a finished file.
 */
#include <fstream>
#include <regex>
#include <sstream>

#include "content/items/piece_builder.h"
#include "engine/core/paths.h"
#include "game/blocks/attachment_group.h"
#include "game/debug/debugger.h"
#include "game/debug/group_debug_print.h"
#include "support/piece_fixture.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;

// Both getters give the same list, so the carrying modifier is found whichever of them is asked.
struct Carrier : Placeable {
    ModifierList GetPhysicsModifier() override { return {PhysicsModifier::Carrying({1, 0}, SceneObject())}; }
    ModifierList GetPhysicsModifiers() override { return GetPhysicsModifier(); }
};

const Template kCarrier("Carrier", [](GameObject& root) {
    AddSolidPiece<Carrier>(root, "Carrier", Cells(3, 1), "items/platforms#Crate");
});

const Template kCrate("Stacked Crate", [](GameObject& root) {
    // The probe sits half a unit down, at the lower edge of a crate one cell high, where it meets
    // the piece below.
    AddSupportProbe(AddSolidPiece(root, "Crate", Cells(1, 1), "items/platforms#Crate"), {0, -0.5f});
});

std::string Read(const std::filesystem::path& file) {
    // Binary mode keeps each "\r\n" as written, which the trace test searches for. A file that
    // can't be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using DebugTools = PieceTest;

TEST_F(DebugTools, TheGroupDumpListsEveryGroupWithItsLinksAndWarnsOfWhatDisagrees) {
    // The carrier goes down first and each crate one cell higher, so every piece has its support
    // in place when it is put. All three end up in a single group.
    Placeable& carrier = Put(Hold(kCarrier, {5, 5}));
    Placeable& lower = Put(Hold(kCrate, {5, 6}));
    Placeable& upper = Put(Hold(kCrate, {5, 7}));
    const auto group = carrier.attachmentGroup;
    std::string dump = GroupDebugPrint::Dump();
    EXPECT_THAT(dump, HasSubstr("Dumping groups... (Total: 1)\n\nPlaceables with groups:\n"));
    EXPECT_THAT(dump, HasSubstr(fmt::format("Group {} of [{}] Carrier\n", group->id, carrier.id)));
    EXPECT_THAT(dump, HasSubstr(fmt::format("\tLink:\t[{}] Crate / [{}] Crate\n", lower.id, upper.id)));
    EXPECT_THAT(dump, HasSubstr("Per-node links:\n\tNode Carrier\n"));
    EXPECT_EQ(GroupDebugPrint::SanityCheck(), 0);

    // A top that has left its group is named, and the group's links are listed all the same.
    carrier.attachmentGroup = nullptr;
    // Only the parent's side of the link is cut: the upper crate still names the lower one as its
    // parent, and that is the disagreement the check reports.
    lower.childPieces.clear();
    dump = GroupDebugPrint::Dump();
    EXPECT_THAT(dump,
                HasSubstr(fmt::format("WARNING: Group {}'s top parent is not in the group! (Carrier)", group->id)));
    EXPECT_THAT(dump, HasSubstr(fmt::format("\tLink:\t[{}] Crate / [{}] Crate\n", lower.id, upper.id)));
    // One warning for the carrier's lost group and one for the missing child entry; the two log
    // checks below account for both.
    EXPECT_EQ(GroupDebugPrint::SanityCheck(), 2);
    EXPECT_EQ(Logged(fmt::format("Sanity Check Warning: [{}] Crate has parent [{}] Crate but parent has no child "
                                 "entry for it",
                                 upper.id, lower.id)),
              1);
    EXPECT_EQ(Logged(fmt::format("Sanity Check Warning: [{}] Carrier is in links for group {} but has its group set "
                                 "to: null",
                                 carrier.id, group->id)),
              1);
    // Both references go back before the test ends, so the pieces agree again when they are taken
    // down.
    carrier.attachmentGroup = group;
    lower.childPieces.push_back(upper);
}

TEST_F(DebugTools, TheLogFileLiesInTheDataFolderTakesEveryLineAndIsAppendedToWithinASecond) {
    // One fixed moment serves all the formatting checks, which therefore don't depend on the clock
    // moving on.
    const Debugger::Clock::time_point when = Debugger::Clock::now();
    // The time in the file name is written with dots, since Windows allows no colons there; the
    // stamp inside a line keeps its colons.
    EXPECT_TRUE(
        std::regex_match(Debugger::FileNameFor(when), std::regex(R"(Log \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d\.txt)")));
    EXPECT_TRUE(std::regex_match(Debugger::LineFor(Log::Level::Warning, "Low on logs", when),
                                 std::regex(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\]  Warning: Low on logs\r\n)")));
    EXPECT_THAT(Debugger::LineFor(Log::Level::Info, "x", when), HasSubstr("]  Log: x"));
    EXPECT_THAT(Debugger::LineFor(Log::Level::Error, "x", when), HasSubstr("]  Error: x"));

    auto& first = GameObject::Create("First").AddComponent<Debugger>();
    const std::filesystem::path file = first.Path();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.parent_path(), Paths::Data());
    Log::Info("the first line");
    // From here the first debugger takes no more lines, so the error can only be written by the
    // second.
    first.SetEnabled(false);
    auto& second = GameObject::Create("Second").AddComponent<Debugger>();
    Log::Error("the second line");
    // The second debugger is still enabled during this read, so its line must reach the disk
    // without waiting for the file to be closed.
    const std::string written = Read(file);
    // File names go down to the second. Usually both debuggers share one, but the clock may tick
    // over between them, and then the error is in a file of its own.
    if (second.Path() == file.string()) {
        // The same second: the second one goes on after the first.
        EXPECT_LT(written.find("Log: the first line"), written.find("Error: the second line"));
    } else {
        EXPECT_THAT(Read(second.Path()), HasSubstr("Error: the second line"));
    }
}

TEST_F(DebugTools, AnErrorInTheLogFileIsFollowedByTheCallsThatLedToIt) {
    auto& debugger = GameObject::Create("Debugger").AddComponent<Debugger>();
    const std::filesystem::path file = debugger.Path();
    Log::Warning("a warning");
    Log::Error("an error");
    // This line marks where the trace ends, as the trace itself has no fixed length.
    Log::Info("after");
    debugger.SetEnabled(false);
    const std::string written = Read(file);

    const auto warning = written.find("Warning: a warning\r\n");
    ASSERT_NE(warning, std::string::npos);
    // "Warning: a warning" is 18 characters and the line break 2, so 20 further on the next line
    // must open with the bracket of its time stamp.
    EXPECT_EQ(written.compare(warning + 20, 1, "["), 0) << "a warning has no trace: " << written.substr(warning);

    const std::string header = "Error: an error\r\n\t Stack trace: \r\n\t";
    const auto error = written.find(header);
    ASSERT_NE(error, std::string::npos) << written;
    const auto end = written.find("]  Log: after", error);
    ASSERT_NE(end, std::string::npos);
    // The end found above lies behind the next line's stamp, so the search goes back to the line
    // break before that stamp. This leaves the trace without its last line break.
    const std::string trace = written.substr(error + header.size(), written.rfind("\r\n", end) - error - header.size());
    // Every line of the trace is indented, and the trace reaches up to the test's runner, which exports its names.
    EXPECT_GT(std::count(trace.begin(), trace.end(), '\n'), 2) << trace;
    EXPECT_EQ(trace.find("\r\n["), std::string::npos) << trace;
    // Looks at the character after each line break in turn; a line without its tab would look like
    // a log entry of its own.
    for (std::size_t at = trace.find('\n'); at != std::string::npos; at = trace.find('\n', at + 1))
        EXPECT_EQ(trace.compare(at + 1, 1, "\t"), 0) << trace;
    EXPECT_THAT(trace, HasSubstr("testing::Test::Run()"));
}

}  // namespace
}  // namespace tarnwick
