/*
 * Drives the level terminal, first as a component in a running room and then through its static
 * text and mode helpers. The room tests join a scripted host, set fields on the touch panel or the
 * terminal, run a few frames and then read back events, sent messages and widget states. The
 * search test builds filters and inspects the request made from them, without sending it. The
 * build menu's state and the quick-play mode are static, so the tests that change them set them
 * again before they end.
 */
#include "engine/net/net_client.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/browser/level_terminal.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_state.h"
#include "game/input/touch_panel.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

using TerminalTest = HostedTest;

TEST_F(TerminalTest, ARoomThatThisDeviceCreatedStartsInItsModeOnceTheHostCanHearIt) {
    const auto host = JoinScriptedHost();
    Instantiate(Templates::Get("TouchPanel"));
    // The panel can be reached through Instance only once it has registered itself, so some frames
    // run before the check.
    RunFrames(3);
    ASSERT_TRUE(TouchPanel::Instance());
    TouchPanel& panel = *TouchPanel::Instance();
    EventLog<GameModeSetEvent> modes;
    GameObject::Create("Terminal").AddComponent<LevelTerminal>();

    // Both fields are written before the next frame runs, so the terminal finds the flag and its
    // mode together.
    panel.creatRoomMode = GameMode::CREATIVE;
    panel.isCreatedRoom = true;
    RunFrames(3);
    // Three frames ran but one event came: the request is used up the first time it is handled,
    // which the cleared flag below confirms.
    ASSERT_EQ(modes.events.size(), 1u);
    EXPECT_EQ(modes.events[0].mode, GameMode::CREATIVE);
    EXPECT_FALSE(panel.isCreatedRoom);
    const auto sent = TakeMessages<MsgSwitchToMode>(*host);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].toMode, GameMode::CREATIVE);

    // Until this device reaches the room's host, the mode waits.
    NetClient::Stop();
    panel.creatRoomMode = GameMode::PARTY;
    panel.isCreatedRoom = true;
    RunFrames(3);
    // The log has kept the event of the first half, so a count still at one means that nothing new
    // was announced. The flag stays set, which keeps the request for later.
    EXPECT_EQ(modes.events.size(), 1u);
    EXPECT_TRUE(panel.isCreatedRoom);
}

TEST_F(TerminalTest, TheHubsTerminalIsLockedForAGuest) {
    // Joining a scripted host makes this device the guest, which is what locks the terminal.
    const auto host = JoinScriptedHost();
    auto& terminal = Instantiate<LevelTerminal>(Templates::Get("SecondHubTerminal"));
    terminal.Initialize();
    RunFrames(2);
    EXPECT_TRUE(terminal.computerDisabled);
    EXPECT_FALSE(terminal.codeScreen->ActiveSelf());
    EXPECT_TRUE(terminal.lockedNotice->ActiveSelf());
    ASSERT_EQ(terminal.doors.slots.size(), 4u);
    EXPECT_EQ(terminal.doors.slots[0]->slotText->text, "Empty");
}

// Runs of blanks shrink to one space and the ends are trimmed before the length is judged. Length
// counts characters and not bytes: "桥" takes three bytes in UTF-8 but is one character, so it
// gives an empty search, while "长桥" has two and is kept.
TEST(TerminalTexts, SearchTextsAreTidiedAndTooShortOnesSearchForNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"  sky   crates ", "sky crates"}, {"a", ""}, {"   ", ""}, {"\tab\n", "ab"}, {"桥", ""}, {"长桥", "长桥"},
    };
    for (const auto& [typed, searched] : cases) {
        EXPECT_EQ(LevelTerminal::SanitizeSearchQuery(typed), searched) << typed;
    }
}

// The cases sit on both sides of each change of unit, and parts of a unit are dropped. 3599
// seconds are 59 whole minutes, one second more is an hour, and 3 * 86400 + 5 loses its five
// seconds. A count of one takes the singular.
TEST(TerminalTexts, AgesCountWholeMinutesHoursAndDays) {
    const std::pair<std::int64_t, std::string> cases[] = {
        {59, "Just now"},        {60, "1 minute ago"}, {3599, "59 minutes ago"},      {3600, "1 hour ago"},
        {86399, "23 hours ago"}, {86400, "1 day ago"}, {3 * 86400 + 5, "3 days ago"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(LevelTerminal::TimeToString(seconds), text) << seconds;
}

TEST_F(TerminalTest, AListAsksTheServiceForWhatItsFilterNarrowsBy) {
    auto& terminal = Instantiate<LevelTerminal>(Templates::Get("SecondHubTerminal"));
    terminal.Initialize();
    // This state is static and shared with whatever runs next in the process, so the last line of
    // the test moves it to another tab.
    PickableBuildButton::buildMenuCurrentState = BuildScreenStates::FeaturedLevelTab;
    using Types = SortingFilter::FilterTypes;
    struct Case {
        Types type;
        int showMods;
        std::string sortKey, modifier;
    };
    // Narrowed by modifiers, the two sorts of the ready-made lists change places.
    const Case cases[] = {{Types::Featured, 0, "SUBSCRIPTION_COUNT", ""},
                          {Types::Featured, 1, "LIKE_COUNT", "True"},
                          {Types::Trending, 0, "LIKE_COUNT", ""},
                          {Types::Trending, 2, "SUBSCRIPTION_COUNT", "False"},
                          {Types::Sorted, 0, "", ""}};
    // Each filter is built afresh so that nothing carries over from the case before. In showMods 0
    // sends no modifier property, 1 sends "True" and 2 sends "False".
    for (const auto& each : cases) {
        SortingFilter filter;
        filter.filterType = each.type;
        filter.showMods = each.showMods;
        filter.levelType = LevelTypes::Any;
        const UgcSdk::Search search = terminal.SearchFor(filter, 2);
        EXPECT_EQ(search.sortKey, each.sortKey);
        // Calling at() on a missing key throws, so absence is turned into an empty string that can
        // be compared with the table.
        EXPECT_EQ(search.properties.contains("Modifier") ? search.properties.at("Modifier") : "", each.modifier);
        EXPECT_FALSE(search.properties.contains("GameMode"));
        // The terminal counts pages from zero and the request from one, so page 2 is asked for as
        // 3.
        EXPECT_EQ(search.page, 3);
        EXPECT_EQ(search.perPage, 6);
    }
    SortingFilter narrow;
    narrow.levelType = LevelTypes::Challenge;
    narrow.cutoffDays = 7;
    narrow.lowerDifficultyBound = 0.3f;
    narrow.upperDifficultyBound = 0.7f;
    narrow.restrictToUserId = "ann01";
    narrow.searchTerms = "sky";
    const UgcSdk::Search search = terminal.SearchFor(narrow, 0);
    // A definite level type travels as a number in text form, whereas LevelTypes::Any above left
    // the property out altogether.
    EXPECT_EQ(search.properties.at("GameMode"), "1");
    EXPECT_EQ(search.cutoffDays, 7);
    EXPECT_FLOAT_EQ(search.lowestCompletionRate, 0.3f);
    EXPECT_FLOAT_EQ(search.highestCompletionRate, 0.7f);
    EXPECT_EQ(search.owner, "ann01");
    EXPECT_EQ(search.nameText, "sky");
    PickableBuildButton::buildMenuCurrentState = BuildScreenStates::LevelCodesTab;
}

// The game's state belongs to a running game: made without one, it would outlive this test.
using TerminalQuickPlay = GameTest;

// Forwards the order is free play, party, creative, challenge and round to free play again.
// Stepping back must undo each step, including the one that wraps.
TEST_F(TerminalQuickPlay, TheModesCycleBothWaysAndHotSeatOnlyBuilds) {
    using enum GameMode;
    const std::pair<GameMode, GameMode> forwards[] = {
        {FREEPLAY, PARTY}, {PARTY, CREATIVE}, {CREATIVE, CHALLENGE}, {CHALLENGE, FREEPLAY}};
    for (const auto& [from, to] : forwards) {
        // The mode is set directly for every pair, so one wrong step cannot spoil the pairs after
        // it.
        LevelTerminal::quickPlayMode = from;
        LevelTerminal::NextQuickPlayMode();
        EXPECT_EQ(LevelTerminal::quickPlayMode, to);
        LevelTerminal::PrevQuickPlayMode();
        EXPECT_EQ(LevelTerminal::quickPlayMode, from);
    }
    GameState::Instance().usingHotSeat = true;
    LevelTerminal::quickPlayMode = PARTY;
    // With a hot seat the suggestion is overruled: CHALLENGE is asked for, yet CREATIVE is chosen,
    // and stepping on from there stays put.
    LevelTerminal::SuggestQuickPlayMode(CHALLENGE);
    EXPECT_EQ(LevelTerminal::quickPlayMode, CREATIVE);
    LevelTerminal::NextQuickPlayMode();
    EXPECT_EQ(LevelTerminal::quickPlayMode, CREATIVE);
    GameState::Instance().usingHotSeat = false;
    LevelTerminal::SuggestQuickPlayMode(CHALLENGE);
    EXPECT_EQ(LevelTerminal::quickPlayMode, CHALLENGE);
    // The mode is static and would otherwise carry CHALLENGE into later tests.
    LevelTerminal::quickPlayMode = FREEPLAY;
}

}  // namespace
}  // namespace tarnwick
