/*
 * Checks how Tidy cleans up the white space in a display name and how Check accepts a name or
 * gives the reason for refusing it.
 */
#include "game/core/display_name.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using Problem = DisplayName::Problem;

TEST(DisplayName, WhiteSpaceGoesFromTheEndsAndFoldsInside) {
    EXPECT_EQ(DisplayName::Tidy("  Ann \t  Lee  "), "Ann Lee");
    // The wide ideographic space counts as white space as well.
    EXPECT_EQ(DisplayName::Tidy("\u3000安妮\u3000"), "安妮");
    EXPECT_EQ(DisplayName::Tidy(" \t "), "");
}

TEST(DisplayName, TakesWhatBothFacesDrawAndNothingBlankLongOrUnknown) {
    // Length is counted in characters, not bytes: 20 digits pass and 21 do not, while 20 Chinese
    // characters pass although they take 60 bytes in UTF-8.
    const std::pair<const char*, Problem> cases[] = {
        {"Ann", Problem::None},
        {"Zoë-Marie O'Neil", Problem::None},
        {"安妮", Problem::None},
        {"Łukasz", Problem::None},
        {"Ивана", Problem::None},
        {"12345678901234567890", Problem::None},
        {"123456789012345678901", Problem::TooLong},
        {"安妮安妮安妮安妮安妮安妮安妮安妮安妮安妮", Problem::None},
        {"", Problem::Blank},
        {"Ann \U0001F99D", Problem::Undrawable},  // a pictograph
        {"Ann\u200BLee", Problem::Undrawable},    // an invisible joiner
        {"Ann\x01", Problem::Undrawable},
        {"Ann\xff", Problem::Undrawable},  // a malformed byte
    };
    for (const auto& [name, problem] : cases) EXPECT_EQ(DisplayName::Check(name), problem) << name;
}

}  // namespace
}  // namespace tarnwick
