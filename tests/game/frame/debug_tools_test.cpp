/*
 * Tests the group dump and the log file of the debugging tools in game/frame. Pieces are really
 * placed, so the groups and links in the dump come from the game's own placing code, and the
 * expected text is built from the ids they were given. The log test goes through the global Log
 * and compares what arrives on disk. Its two debuggers run one after the other, because the point
 * is what the later one does with a file the earlier one may have begun.
 */
#include <fstream>
#include <regex>
#include <sstream>

#include "content/items/piece_builder.h"
#include "engine/core/paths.h"
#include "game/blocks/attachment_group.h"
#include "game/frame/debugger.h"
#include "game/frame/group_debug_print.h"
#include "support/piece_fixture.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;

struct Carrier : Placeable {
    ModifierList GetPhysicsModifier() override { return {PhysicsModifier::Carrying({1, 0}, SceneObject())}; }
    ModifierList GetPhysicsModifiers() override { return GetPhysicsModifier(); }
};

const Template kCarrier("Carrier", [](GameObject& root) {
    AddSolidPiece<Carrier>(root, "Carrier", Cells(3, 1), "items/platforms#Crate");
});

const Template kCrate("Stacked Crate", [](GameObject& root) {
    // The crate's support is looked for half a unit below its origin, so a crate placed one cell
    // above another piece rests on it.
    AddSupportProbe(AddSolidPiece(root, "Crate", Cells(1, 1), "items/platforms#Crate"), {0, -0.5f});
});

std::string Read(const std::filesystem::path& file) {
    // Without binary mode, Windows would turn "\r\n" into "\n" on reading. A missing file gives an
    // empty string, which fails the searches for text in it.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using DebugTools = PieceTest;

TEST_F(DebugTools, TheGroupDumpListsEveryGroupWithItsLinksAndWarnsOfWhatDisagrees) {
    Placeable& carrier = Put(Hold(kCarrier, {5, 5}));
    Placeable& lower = Put(Hold(kCrate, {5, 6}));
    Placeable& upper = Put(Hold(kCrate, {5, 7}));
    // The local copy keeps the group at hand after the carrier's own reference is set to null; its
    // id is needed for the messages and the group itself for the repair.
    const auto group = carrier.Group;
    std::string dump = GroupDebugPrint::Dump();
    EXPECT_THAT(dump, HasSubstr("Dumping groups... (Total: 1)\n\nPlaceables with groups:\n"));
    EXPECT_THAT(dump, HasSubstr(fmt::format("Group {} of [{}] Carrier\n", group->id, carrier.ID)));
    EXPECT_THAT(dump, HasSubstr(fmt::format("\tLink:\t[{}] Crate / [{}] Crate\n", lower.ID, upper.ID)));
    EXPECT_THAT(dump, HasSubstr("Per-node links:\n\tNode Carrier\n"));
    EXPECT_EQ(GroupDebugPrint::SanityCheck(), 0);

    // A top that has left its group is named, and the group's links are listed all the same.
    carrier.Group = nullptr;
    // The upper crate keeps its parent, so the link now holds in one direction only.
    lower.ChildPieces.clear();
    dump = GroupDebugPrint::Dump();
    EXPECT_THAT(dump, HasSubstr(fmt::format("WARNING: Group {}'s top parent is not in the group! (Carrier)", group->id)));
    EXPECT_THAT(dump, HasSubstr(fmt::format("\tLink:\t[{}] Crate / [{}] Crate\n", lower.ID, upper.ID)));
    // The check returns the number of disagreements, here the carrier without its group and the
    // crate its parent doesn't list.
    EXPECT_EQ(GroupDebugPrint::SanityCheck(), 2);
    EXPECT_EQ(Logged(fmt::format("Sanity Check Warning: [{}] Crate has parent [{}] Crate but parent has no child "
                                 "entry for it",
                                 upper.ID, lower.ID)),
              1);
    EXPECT_EQ(Logged(fmt::format("Sanity Check Warning: [{}] Carrier is in links for group {} but has its group set "
                                 "to: null",
                                 carrier.ID, group->id)),
              1);
    // Undoes both changes while the pieces are still in place.
    carrier.Group = group;
    lower.ChildPieces.push_back(upper);
}

TEST_F(DebugTools, TheLogFileLiesInTheDataFolderTakesEveryLineAndIsAppendedToWithinASecond) {
    const Debugger::Clock::time_point when = Debugger::Clock::now();
    // regex_match has to cover the whole string, so anything before or after the pattern fails,
    // including a second line break in the check below.
    EXPECT_TRUE(std::regex_match(Debugger::FileNameFor(when), std::regex(R"(Log \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d\.txt)")));
    EXPECT_TRUE(std::regex_match(Debugger::LineFor(Log::Level::Warning, "Low on logs", when),
                                 std::regex(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\]  Warning: Low on logs\r\n)")));
    EXPECT_THAT(Debugger::LineFor(Log::Level::Info, "x", when), HasSubstr("]  Log: x"));
    EXPECT_THAT(Debugger::LineFor(Log::Level::Error, "x", when), HasSubstr("]  Error: x"));

    auto& first = GameObject::Create("First").AddComponent<Debugger>();
    const std::filesystem::path file = first.Path();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.parent_path(), Paths::Data());
    Log::Info("the first line");
    // Disabling it ends its part in the log before the second debugger is created.
    first.SetEnabled(false);
    auto& second = GameObject::Create("Second").AddComponent<Debugger>();
    Log::Error("the second line");
    const std::string written = Read(file);
    // Equal paths mean that both were created within one second. Then the older line must still be
    // there, ahead of the newer one, which shows that the file was continued and not started
    // afresh.
    if (second.Path() == file.string()) {
        // The same second: the second one goes on after the first.
        EXPECT_LT(written.find("Log: the first line"), written.find("Error: the second line"));
    } else {
        EXPECT_THAT(Read(second.Path()), HasSubstr("Error: the second line"));
    }
}

}  // namespace
}  // namespace tarnwick
