#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(Log, ColourTagsBecomeTheTerminalsColoursOrGo) {
    struct Case {
        const char* written;
        const char* plain;
        const char* coloured;
    };
    const Case cases[] = {
        {"<color=#00FF00FF>ready</color>", "ready", "\x1b[38;2;0;255;0mready\x1b[0m"},
        // Nested tags go back to the colour outside; one left open is closed at the line's end.
        {"<color=#ff0000>a<color=#0000ff>b</color>c</color>d", "abcd",
         "\x1b[38;2;255;0;0ma\x1b[38;2;0;0;255mb\x1b[38;2;255;0;0mc\x1b[0md"},
        {"<color=#808080>open", "open", "\x1b[38;2;128;128;128mopen\x1b[0m"},
        // What is not a whole tag stays as it was written, such as a player's words.
        {"<color=#12>x</color> a<b>", "<color=#12>x</color> a<b>", "<color=#12>x</color> a<b>"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Log::ForConsole(each.written, false), each.plain) << each.written;
        EXPECT_EQ(Log::ForConsole(each.written, true), each.coloured) << each.written;
    }
}

}  // namespace
}  // namespace tarnwick
