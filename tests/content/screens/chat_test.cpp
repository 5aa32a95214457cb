/*
 * Plays a hosted room and checks what reaches the chat box, its log and the network. Messages are
 * sent to everyone or typed and clicked as a player would, time is moved on with Play, and the
 * tests then read the lines, colours and fading that result. The chat and the lobby belong to the
 * game's shared state, so a fixture has to host before it can take references to them. The
 * connection warning and the text form of the placement list are checked here too.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/browser/user_reports.h"
#include "game/character/chat_button_panel.h"
#include "game/character/emote_system.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_state.h"
#include "game/input/touch_controller.h"
#include "game/input/touch_panel.h"
#include "game/net/all_placement_info.h"
#include "game/net/chat_display.h"
#include "game/net/chat_unit.h"
#include "game/net/connection_quality_indicator.h"
#include "game/net/ugc_name_tag.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_rules_screen.h"
#include "screens_fixture.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

using enum EmoteMeanings;

struct Chat : WithScreens<HostedTest> {
    Chat() {
        HostOnline();
        // Taken after hosting, because the references are to the chat and the player of the room
        // just opened.
        chat = GameState::chatSystem;
        me = lobby->GetLobbyPlayer(1);
    }
    // Oldest line first: the newest is at the back.
    std::vector<Ref<ChatUnit>> Lines() const { return chat->GetComponentsInChildren<ChatUnit>(); }
    // The default emote is deliberately not ChatText, since a message marked as free text is
    // dropped on arrival and no line would show.
    void Say(const std::string& text, EmoteMeanings emote = EmoteWow, int speaker = 1) {
        SendToAll(MsgChat{speaker, emote, text, true});
        Play(2);
    }
    // Opens the chat, types "hello" and holds `key` down for three steps before letting go. The
    // assertion inside ends only this method when it fails, so the calling test would still go on.
    void TypeAndPress(const char* key) {
        InputEvent open(1, InputKey::Chat, true, true);
        open.sender = GameState::Instance().touchController;
        chat->ReceiveEvent(open);
        sdl_events::Type("hello");
        Play(20);
        ASSERT_EQ(InputField::Focused()->Value(), "hello");
        sdl_events::Key(key, true);
        Play(3);
        sdl_events::Key(key, false);
        Play();
    }

    Ref<ChatDisplay> chat;
    Ref<LobbyPlayer> me;
};

/// What the rules screen writes in the chat when its rules change, the first of the presets loaded, and the default.
std::vector<std::string> RuleChangeLines(const Ref<ChatDisplay>& chat) {
    Tablet& tablet = Instantiate<Tablet>(Templates::Get("MainMenuTablet"));
    // Counts the lines already there, so that they can be cut from the front of the result. This
    // holds while the box has room: it keeps only eight lines, and once old ones drop out the
    // count would cut off new ones.
    const std::size_t before = chat->GetComponentsInChildren<ChatUnit>().size();
    tablet.rulesScreen->MarkRulesDirty(true);
    tablet.rulesScreen->LoadPreset(0, true, true, true, true);
    // Only the second flag is set, and the report then speaks of the points alone instead of every
    // rule.
    tablet.rulesScreen->LoadPreset(0, false, true, false, false);
    std::vector<std::string> lines;
    for (const auto& line : chat->GetComponentsInChildren<ChatUnit>()) lines.push_back(line->chatText->text);
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
    return lines;
}

TEST_F(Chat, AnOnlineRoomHearsWhatItsHostDidToTheRules) {
    // This machine's tablet makes the changes: it is told that it does, not that somebody else does.
    const std::string mine = "You are changing the rules: everybody in the room sees them";
    // Three calls give four lines, because the notice that rules are being changed is written
    // again before the second report.
    EXPECT_EQ(RuleChangeLines(chat), (std::vector<std::string>{mine, "The host put every rule back as it was", mine,
                                                               "The host put the points back as they were"}));
}

struct LocalChat : WithScreens<HostedTest> {
    LocalChat() { HostLocally(2); }
};

TEST_F(LocalChat, RulesChangedAtOneMachineWriteNothingAboutAHost) {
    // A local game has a chat as well, so the empty result below means that nothing was written,
    // not that there was nowhere to write it.
    ASSERT_TRUE(GameState::chatSystem);
    EXPECT_EQ(RuleChangeLines(GameState::chatSystem), std::vector<std::string>{});
}

TEST_F(Chat, TheBoxAndTheLogKeepTheirNewestLinesUntilCleared) {
    me->playerName = "Maren";
    for (int i = 0; i < 30; ++i) Say("line " + std::to_string(i));
    std::string tooLong;
    // The character takes three bytes in UTF-8, so a limit counted in bytes would show up as a
    // much shorter line.
    for (int i = 0; i < 141; ++i) tooLong += "字";
    Say(tooLong);

    ASSERT_EQ(Lines().size(), 8u);
    EXPECT_EQ(Lines().front()->chatText->text, "line 23");
    EXPECT_EQ(Lines().back()->chatText->text + "字", tooLong);
    const std::string log = ChatDisplay::GetChatLogAsString();
    EXPECT_THAT(log, testing::ContainsRegex("^1?[0-9]:[0-9]{2}:[0-9]{2} [AP]M <Maren> line 1\n"));
    EXPECT_TRUE(log.ends_with(tooLong + "\n"));

    me->playerName = "Renamed";
    Play(290);
    // The name tag follows the player's present name, even on a line that was written before the
    // change.
    EXPECT_EQ(Lines().front()->nameTag->usernameText->text, "Renamed");
    EXPECT_EQ(chat->chatCanvasGroup->alpha, 1);
    Play(80);
    EXPECT_EQ(chat->chatCanvasGroup->alpha, 0);

    // Reports the player first, so that clearing the chat has something to forget.
    UserReports::NotifyReportedUser(UserReports::PlayerKey(*me));
    GameEventManager::SendEvent(ClearChatEvent());
    EXPECT_TRUE(Lines().empty() && ChatDisplay::GetChatLogAsString().empty());
    EXPECT_FALSE(UserReports::PlayerReportedThisSession(*me)) << "a cleared chat forgets who was reported";
}

TEST_F(Chat, FreeTextStrangersAndTheMutedAreDroppedButSystemLinesShow) {
    Say("typed", ChatText);
    Say("stranger", EmoteWow, 4);
    me->muted = true;
    Say("muted");
    EXPECT_TRUE(Lines().empty() && ChatDisplay::GetChatLogAsString().empty());

    // Handed straight to the display, a line passes even as ChatText, the kind that is dropped
    // when a player sends it. With no animal and no name, only one text is left and the portrait
    // is hidden.
    chat->DisplayNewMessage({Animals::NONE, "", colors::kGreen, "The rules changed", ChatText, 0});
    const auto shown = Lines().at(0)->GetComponentsInChildren<Text>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->color, colors::kGreen);
    EXPECT_FALSE(Lines()[0]->chatPortrait->SceneObject().ActiveSelf());
}

TEST_F(Chat, TypedTextNeverLeavesTheDevice) {
    // Listens from before the first key press, so the loop at the end covers both the cancelled
    // text and the one confirmed with Return.
    EventLog<NetworkMessageReceivedEvent> received;
    TypeAndPress("Escape");
    EXPECT_FALSE(chat->chatMode || Controller::InputFieldIsActive());
    EXPECT_NEAR(chat->chatCanvasGroup->alpha, 0.2, 0.1);
    EXPECT_EQ(TextAt("RightCorner").text, "");

    TypeAndPress("Return");
    Play(2);
    EXPECT_FALSE(chat->chatMode || Controller::InputFieldIsActive() || InputField::Focused());
    EXPECT_EQ(TextAt("RightCorner").text, Translate("Network/Text Chat Disabled in options"));
    for (const auto& event : received.events) EXPECT_FALSE(event.Read<MsgChat>());
}

TEST_F(Chat, TheEmotePanelSaysWhatIsLeftOfTheAllowanceAndClosesOnAPressOutside) {
    if (!TouchPanel::Instance()) Instantiate(Templates::Get("TouchPanel"));
    auto& emotes = *Instantiate(Template("Emotes", [](GameObject& root) {
                        // The object starts inactive, and the test fills in the player, the emotes
                        // and the allowance itself.
                        root.AddComponent<EmoteSystem>();
                        root.SetActive(false);
                    })).GetComponent<EmoteSystem>();
    emotes.lobbyPlayer = me;
    emotes.leftContentEnums[1] = EmoteThanks;
    // With one emote left, the second of the two clicks below must send nothing, so exactly one
    // message is expected.
    emotes.emoteLimitRemaining = 1;
    TouchPanel::Instance()->chatButtonPanel->GetComponent<ChatButtonPanel>()->emoteSystem = emotes;
    EventLog<NetworkMessageReceivedEvent> received;

    Click("Chat");
    Click("EmotePanel/Emote13");
    Click("EmotePanel/Emote13");
    std::vector<EmoteMeanings> said;
    for (const auto& event : received.events) {
        if (const auto* message = event.Read<MsgChat>()) said.push_back(message->emoteType);
    }
    EXPECT_THAT(said, testing::ElementsAre(EmoteThanks));

    ClickAt({640, 700});
    EXPECT_FALSE(Shows("EmotePanel") || TouchPanel::Instance()->chatButtonHide);
}

TEST_F(Chat, TheConnectionWarningShowsForSlowAndPoorOnly) {
    auto& indicator = *GameObject::FindFirstOfType<ConnectionQualityIndicator>();
    const std::pair<int, std::optional<Color>> cases[] = {
        {150, std::nullopt}, {250, indicator.slowColour}, {350, indicator.poorColour}};
    for (const auto& [ping, color] : cases) {
        indicator.ShowQuality(LobbyManager::GradePing(ping));
        const Text& text = *indicator.qualityText;
        // A hidden text counts as no colour, so one comparison covers both whether the warning
        // shows and how it looks.
        EXPECT_EQ(text.IsEnabled() ? std::optional(text.color) : std::nullopt, color);
    }
    // The last case left the warning showing for a ping of 350, so the indicator's own update has
    // to switch it off.
    Play();
    EXPECT_FALSE(indicator.qualityText->IsEnabled()) << "a host alone has no delay";
}

TEST(PlacementList, HasAFixedTextFormAndRefusesOthers) {
    EXPECT_EQ(AllPlacementInfo().ToJson(), R"({"placementList":[]})");
    const AllPlacementInfo all{{{"Saw", 7, {1.5f, -2, 0}}}};
    // Whole numbers keep a decimal place, as in -2.0, and the comparison is exact, so spacing and
    // field order count too.
    EXPECT_EQ(all.ToJson(), R"({"placementList":[{"name":"Saw","id":7,"pos":{"x":1.5,"y":-2.0,"z":0.0}}]})");
    EXPECT_EQ(AllPlacementInfo::FromJson(all.ToJson())->placementList, all.placementList);
    // No text at all, a list where an object belongs, and an entry whose name is a number: each
    // gives no result instead of a partly filled one.
    for (const char* broken : {"", "[]", R"({"placementList":[{"name":3}]})"}) {
        EXPECT_FALSE(AllPlacementInfo::FromJson(broken));
    }
}

}  // namespace
}  // namespace tarnwick
