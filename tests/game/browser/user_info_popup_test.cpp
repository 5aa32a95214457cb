/*
 * Follows the popup of player names from opening to closing, over a terminal and over a
 * scoreboard. A list of players becomes entries, one for each thing that can be done with a
 * player, and choosing an entry turns the terminal's list into that player's levels. While the
 * popup is open the terminal's page buttons are refused, and both ways of closing it must allow
 * them again. Opening and closing take effect over frames, so the tests run some before they look.
 */
#include "game/browser/user_info_popup.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/browser/level_terminal.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/net/ugc_name_tag.h"
#include "game/party/challenge_scoreboard.h"
#include "game/party/highscore_display_entry.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

using UserInfoPopupTest = HostedTest;

// Searches the scene anew on each call, so an empty result means that the popup's entries are
// gone.
std::vector<Ref<UserInfoPopupEntry>> EntriesOf(const LevelTerminal& terminal) {
    return terminal.SceneObject().GetComponentsInChildren<UserInfoPopupEntry>();
}

/// The popup holds each of its entries whole and leaves little room under the last: less than half an entry.
void ExpectSizedToEntries(const LevelTerminal& terminal) {
    const auto popup = terminal.SceneObject().GetComponentInChildren<UserInfoPopup>();
    // A fatal assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(popup);
    const Rect outer = UiRect::Of(popup->SceneObject()).WorldRect();
    // Starts at the popup's top edge and sinks to the bottom of the lowest entry. A popup without
    // entries leaves the height at zero, so the last check fails instead of passing unnoticed.
    float lowest = outer.max.y, entryHeight = 0;
    for (const auto& entry : EntriesOf(terminal)) {
        const Rect inner = UiRect::Of(entry->SceneObject()).WorldRect();
        // The rectangles are upright, so two opposite corners inside mean that the whole entry is
        // inside.
        EXPECT_TRUE(outer.Contains(inner.min) && outer.Contains(inner.max));
        lowest = std::min(lowest, inner.min.y);
        entryHeight = inner.Height();
    }
    EXPECT_LT(lowest - outer.min.y, entryHeight / 2);
}

TEST_F(UserInfoPopupTest, ANameOffersItsPlayersLevelsAndListsThemOnceChosen) {
    HostOnline();
    auto& terminal = Instantiate<LevelTerminal>(Templates::Get("SecondHubTerminal"));
    terminal.Initialize();
    RunFrames(2);
    const UserInfo ann{.username = "Ann", .accountId = "p-ann"};
    // Bo plays on this machine's platform, which earns him a profile entry as well. Ann has no
    // platform given and gets only the entry for her levels.
    const UserInfo bo{.username = "Bo", .accountId = "p-bo", .platform = LobbyPlayer::localMachinePlatform};
    // A run played together names Ann twice.
    terminal.PopupNameOptions({ann, bo, ann});
    RunFrames();
    const auto entries = EntriesOf(terminal);
    // Ann gives one entry, Bo gives two, and the second Ann gives none: 1 + 2 + 0 = 3. The order
    // of the players is kept.
    ASSERT_EQ(entries.size(), 3u);
    using Type = UserInfoPopupEntry::EntryType;
    EXPECT_EQ(entries[0]->entryType, Type::ShowLevelsBy);
    EXPECT_EQ(entries[1]->entryType, Type::ShowProfileFor);
    EXPECT_EQ(entries[2]->entryType, Type::ShowLevelsBy);
    EXPECT_EQ(entries[0]->headerText->text, "Show levels by");
    ExpectSizedToEntries(terminal);
    // The open popup blocks the terminal's own buttons but must leave its entries pressable, or it
    // could never be used.
    EXPECT_FALSE(terminal.prevButton->IsButtonAllowed());
    EXPECT_TRUE(entries[0]->button->IsButtonAllowed());

    // An entry can be chosen without a cursor, so null has to be accepted here.
    entries[0]->OnClickWithCursor(nullptr);
    RunFrames(2);
    EXPECT_TRUE(EntriesOf(terminal).empty());
    EXPECT_TRUE(terminal.prevButton->IsButtonAllowed());
    EXPECT_EQ(terminal.topPanelMode, LevelTerminal::FeaturedLevelTopPanelModes::PlayerLevels);
    ASSERT_TRUE(terminal.currentFilter);
    // The list is narrowed by account id, not by the name shown, and starts again from the first
    // page.
    EXPECT_EQ(terminal.currentFilter->restrictToUserId, "p-ann");
    EXPECT_EQ(terminal.currentFilter->levelType, LevelTypes::Any);
    EXPECT_EQ(terminal.CurrentPage(), 0);
    EXPECT_EQ(terminal.playerLevelsName->playerNameUncensored, "Ann");
    EXPECT_TRUE(terminal.playerLevelsHeader->ActiveSelf());
    EXPECT_FALSE(terminal.mainFilterContainer->ActiveSelf());
}

TEST_F(UserInfoPopupTest, APopupClosesOnTheBackgroundOrAtOnceWithNothingToOffer) {
    HostOnline();
    GameObject& canvas = GameObject::Create("Board");
    const UserInfo ann{.username = "Ann", .accountId = "p-ann"};

    // Without a terminal a board's players have nothing to offer; a board opens the popup as any name's popup.
    auto& lone = Instantiate<NamePopup>(Templates::Get("Browser/UserInfoPopup"), Ref<GameObject>(canvas));
    lone.ShowNames({ann});
    // Read before any frame runs, because the popup is gone afterwards. The flag is set though
    // nobody clicked, which marks a popup with nothing to offer as finished at once. The cast to a
    // reference throws if the template holds another kind of popup.
    EXPECT_TRUE(dynamic_cast<UserInfoPopup&>(lone).entryClicked);
    RunFrames();
    EXPECT_TRUE(canvas.GetComponentsInChildren<UserInfoPopup>().empty());

    auto& terminal = Instantiate<LevelTerminal>(Templates::Get("SecondHubTerminal"));
    terminal.Initialize();
    RunFrames(2);
    terminal.PopupNameOptions({ann});
    RunFrames();
    ASSERT_EQ(EntriesOf(terminal).size(), 1u);
    ExpectSizedToEntries(terminal);
    EXPECT_FALSE(terminal.nextButton->IsButtonAllowed());
    // A click on the background reaches the popup as an event, so no entry is chosen and the
    // terminal's list stays as it was.
    GameEventManager::SendEvent(PickCursorClickedBackgroundEvent{});
    RunFrames();
    EXPECT_TRUE(EntriesOf(terminal).empty());
    EXPECT_TRUE(terminal.nextButton->IsButtonAllowed());
}

TEST_F(UserInfoPopupTest, ANamePressedOnARowOfBestTimesOpensThePopupOverTheTerminalOrTheBoardThatHoldsIt) {
    HostOnline();
    auto& terminal = Instantiate<LevelTerminal>(Templates::Get("SecondHubTerminal"));
    terminal.Initialize();
    auto& board = Instantiate<ChallengeScoreboard>(Templates::Get("ChallengeScoreboardV2"));
    RunFrames(2);
    const UserInfo bo{.username = "Bo", .accountId = "p-bo", .platform = LobbyPlayer::localMachinePlatform};
    // The same row is placed under each holder in turn, and the entries are then sought under that
    // holder alone. A popup opened in the wrong place is therefore not found, and any_of over an
    // empty list is false.
    for (GameObject* holder : {&terminal.SceneObject(), &board.SceneObject()}) {
        auto& row =
            Instantiate<HighscoreDisplayEntry>(Templates::Get("HighscoreDisplayEntry"), Ref<GameObject>(holder));
        // The last argument is true only for the row inside the terminal.
        row.Initialize(1, "0:04.10", colors::kWhite, std::vector{bo}, holder == &terminal.SceneObject());
        row.OnClick();
        RunFrames();
        const auto entries = holder->GetComponentsInChildren<UserInfoPopupEntry>();
        EXPECT_TRUE(std::ranges::any_of(entries, [](const auto& entry) {
            return entry->entryType == UserInfoPopupEntry::EntryType::ShowProfileFor;
        })) << holder->Name();
    }
}

}  // namespace
}  // namespace tarnwick
