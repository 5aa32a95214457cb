/*
 * Checks two text helpers against tables of inputs and results: one turns a wanted save path into
 * a free one by raising a count, the other reads a decimal number or throws.
 */
#include "game/core/parsing.h"
#include "game/core/save_folders.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

TEST(FileHelpersTest, ATakenNameIsCountedUpBeforeItsSuffix) {
    struct Case {
        std::string wanted;
        std::vector<std::string> existing;
        std::string given;
    };
    // Names clash when they match up to the first dot after the last slash, so Hill.c blocks
    // Hill.v. A count in the form " (n)" is raised: with 12 and 13 taken, 14 is given. 2147483647
    // cannot rise within an int, so a new count goes behind it.
    const Case cases[] = {
        {"/a.c/Hill.v.snapshot", {"/a.c/Hill.c.snapshot"}, "/a.c/Hill (1).v.snapshot"},
        {"/Hill.snapshot", {"/Hill.c.snapshot"}, "/Hill (1).snapshot"},
        {"/Hill.c.snapshot", {"/Hill.snapshot"}, "/Hill (1).c.snapshot"},
        {"/Hill (12).x", {"/Hill (12).x", "/Hill (13).x"}, "/Hill (14).x"},
        {"/Hill(2).x", {"/Hill(2).x"}, "/Hill(2) (1).x"},
        {"/Hill ().x", {"/Hill ().x"}, "/Hill () (1).x"},
        {"/Hill (2147483647).x", {"/Hill (2147483647).x"}, "/Hill (2147483647) (1).x"},
    };
    for (const Case& c : cases) EXPECT_EQ(SaveFolders::EnsureUniqueFilename(c.wanted, 0, &c.existing), c.given);

    // After (100) the next call returns no path, which ends the loop.
    std::vector<std::string> existing;
    while (const auto path = SaveFolders::EnsureUniqueFilename("/Hill.x", 0, &existing)) existing.push_back(*path);
    EXPECT_EQ(existing.back(), "/Hill (100).x");
}

TEST(FileHelpersTest, DecimalsAllowGroupsAndExponentsAndNothingElse) {
    EXPECT_EQ(Parsing::ParseFloat(" 1,234.5 "), 1234.5f);
    EXPECT_EQ(Parsing::ParseFloat("1E-05"), 1e-5f);
    // A comma after the point is refused, and 1e99 lies beyond a float's largest value, about
    // 3.4e38.
    for (const char* malformed : {"", "1.2,3", "12 s", "NaN", "Infinity", "1e99"}) {
        EXPECT_THROW(Parsing::ParseFloat(malformed), Parsing::FormatError) << malformed;
    }
}

}  // namespace
}  // namespace tarnwick
