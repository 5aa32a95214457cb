/*
 * Drives the chat voting controller from a viewer's message to the rows the host publishes. Chat
 * and server lines go straight into the controller's receive methods, so votes can be tested with
 * no channel joined. A word is first resolved to a master term, which keys the tally and also
 * stands in the short name list, where its place is the item's number. Changes of tuning take
 * effect only as frames run, so those tests run a few frames before they look. The controller is a
 * singleton that outlasts a session, so what one session leaves behind matters to the next.
 */
#include <set>

#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "engine/text/utf8.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/core/events/network_events.h"
#include "game/core/game_event_manager.h"
#include "game/frame/game_tuning.h"
#include "game/net/messages.h"
#include "game/net/scene_manager_wrapper.h"
#include "game/net/session_supervisor.h"
#include "game/party/twitch_chat_client_state.h"
#include "game/party/twitch_chat_controller.h"
#include "game/party/twitch_name_fireworks.h"
#include "game/party/twitch_term_mapper.h"
#include "game/rules/room_rules.h"
#include "sdk/chat_client.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

struct VotingTest : HostedTest {
    VotingTest() {
        BootToEmptyScene();
        votes = TwitchChatController::Instance();
    }

    // Looks the count up under the master term, so a word of any language reads the same entry.
    // The result -1 means the word is unknown or its term has no entry, which keeps both apart
    // from a known term with 0 votes.
    int Tally(const std::string& word) const {
        const auto term = TwitchTermMapper::GetMasterTerm(word);
        const int* count = term ? votes->voteTally.Find(*term) : nullptr;
        return count ? *count : -1;
    }
    void Say(const std::string& viewer, const std::string& text) {
        votes->OnReceiveChatMessage({"stream", viewer, text});
    }
    // Gives the item's place in the short name list, the same number that block frequencies and
    // the published rows use. The word must be a known one, since the term is dereferenced
    // unchecked.
    static int Number(const std::string& word) {
        const auto term = TwitchTermMapper::GetMasterTerm(word);
        const auto& names = TwitchChatController::itemShortNames;
        return static_cast<int>(std::find(names.begin(), names.end(), *term) - names.begin());
    }

    Ref<TwitchChatController> votes;
};

TEST_F(VotingTest, EveryItemHasItsOwnWordsInEachLanguage) {
    ASSERT_FALSE(TwitchChatController::itemShortNames.empty());
    for (const std::string& language : LocalizationManager::GetAllLanguages()) {
        // The map starts empty for each language, but the term mapper takes no language. A word
        // that two languages give to different items therefore passes the duplicate check and
        // fails at the mapper check instead.
        std::map<std::string, std::string> owners;
        for (const std::string& item : TwitchChatController::itemShortNames) {
            // The "#" keeps an item's own name apart from a voting word spelled the same. Without
            // it the item "saw" would clash with its word "saw". Empty and repeated names in the
            // list are passed over.
            if (item.empty() || owners.contains("#" + item)) continue;
            owners["#" + item] = item;
            const std::string words = LocalizationManager::GetTranslationIn(language, "Twitch Voting/Terms/" + item);
            EXPECT_FALSE(words.empty()) << item << " has no words in " << language;
            std::string word;
            // The added bar closes the last word, which would otherwise never be checked. Blanks
            // split as well as bars, because a vote is a single word: "a b|c" gives a, b and c.
            for (const char c : words + "|") {
                if (c != '|' && c != ' ') {
                    word += c;
                    continue;
                }
                if (word.empty()) continue;
                EXPECT_EQ(word, ToLower(word)) << "a word with a capital can never match: " << word;
                // On a duplicate, emplace leaves the first entry in place, so the owner is the
                // earlier item and the message can name both.
                const auto [owner, added] = owners.emplace(word, item);
                EXPECT_TRUE(added) << word << " names both " << owner->second << " and " << item;
                EXPECT_EQ(TwitchTermMapper::GetMasterTerm(word), owner->second) << word;
                word.clear();
            }
        }
    }
}

TEST_F(VotingTest, OneWordFromEachViewerCountsAndCanMove) {
    Say("ann", "SAW");       // capitals count as the word in lower case
    Say("bob", "  saw  ");   // blanks around one word are trimmed
    Say("cid", "saw bomb");  // two words count nothing
    Say("dee", "saw  ");
    Say("eve", "a  b");  // two blanks make three pieces
    Say("fay", "弹簧");  // any language's word
    // Ann, Bob and Dee make three for the saw. Fay's word goes to the spring, so there are four
    // voters, and Cid and Eve are not among them.
    EXPECT_EQ(Tally("saw"), 3);
    EXPECT_EQ(Tally("spring"), 1);
    EXPECT_EQ(votes->NumberOfVoters(), 4);

    Say("ann", "saw");  // the same again changes nothing
    EXPECT_EQ(Tally("saw"), 3);
    // A viewer holds one vote, so the old term loses one as the new one gains it, and the number
    // of voters stays at four.
    Say("ann", "bomb");  // another moves the vote
    EXPECT_EQ(Tally("saw"), 2);
    EXPECT_EQ(Tally("bomb"), 1);
    EXPECT_EQ(votes->NumberOfVoters(), 4);

    // A word without a master term does not make its sender a voter.
    Say("gus", "nonsense");
    EXPECT_EQ(votes->NumberOfVoters(), 4);
}

TEST_F(VotingTest, TheTopListBreaksTiesByTheLaterFirstVoteAndWinnersByTheBlockList) {
    // Sets the controller's clock by hand, so the times of the first votes differ without running
    // frames. Each vote needs a viewer of its own, "bomb0" to "bomb4", or later ones would only
    // repeat the first.
    const auto vote = [&](const std::string& word, int count, float at) {
        votes->currentTimestamp = at;
        for (int i = 0; i < count; ++i) votes->AddVote(word + std::to_string(i), word);
    };
    vote("bomb", 5, 1);
    vote("spring", 5, 2);
    vote("saw", 2, 3);
    const auto top = votes->TopList();
    ASSERT_EQ(top.size(), 3u);
    // Both have five votes; the spring's first came at 2 and the bomb's at 1, so the spring leads.
    EXPECT_EQ(top[0].second, *TwitchTermMapper::GetMasterTerm("spring"));
    EXPECT_EQ(top[1].second, *TwitchTermMapper::GetMasterTerm("bomb"));

    // b + 1 winners, or as many as have votes; among equals the block list decides.
    const auto first = Number("bomb") < Number("spring") ? "bomb" : "spring";
    EXPECT_EQ(votes->ChooseWinners(1).size(), 2u);
    EXPECT_EQ(votes->ChooseWinners(1).front(), *TwitchTermMapper::GetMasterTerm(first));
    // An argument of 4 allows five winners, but only bomb, spring and saw have votes.
    EXPECT_EQ(votes->ChooseWinners(4).size(), 3u);
    votes->ClearVotes();
    EXPECT_TRUE(votes->ChooseWinners(4).empty());
    EXPECT_EQ(votes->NumberOfVoters(), 0);
    votes->AddVote("ann", "saw");
    EXPECT_EQ(votes->ChooseWinners(1).size(), 1u);
}

TEST_F(VotingTest, AnItemSwitchedOffLosesItsVotesAndTakesNoMore) {
    Say("ann", "saw");
    Say("bob", "saw");
    Say("cid", "bomb");
    RoomRules::Instance().SetBlockFrequency(Number("saw"), 0);
    // Raising the event by hand delivers the message as if it had come over the network. The
    // handler has done its work when the call returns, so no frames are needed.
    GameEventManager::SendEvent(
        NetworkMessageReceivedEvent({MsgSetBlockFrequency::kId}, MsgSetBlockFrequency{Number("saw"), 0}));
    // The tally is 0 and not -1: the term keeps its entry. Ann and Bob stop being voters, which
    // leaves only Cid.
    EXPECT_EQ(Tally("saw"), 0);
    EXPECT_EQ(votes->NumberOfVoters(), 1);
    Say("dee", "saw");
    EXPECT_EQ(Tally("saw"), 0);

    // A preset clears every vote.
    GameEventManager::SendEvent(NetworkMessageReceivedEvent({MsgApplyRuleset::kId}, MsgApplyRuleset{}));
    EXPECT_EQ(votes->NumberOfVoters(), 0);
}

TEST_F(VotingTest, TheHostPublishesEightRowsAndNamesTheVotersOnce) {
    HostLocally(2);
    GameTuning::Instance().enableTwitchVoting = true;
    RunFrames(2);
    const auto state = votes->twitchChatClientState;
    ASSERT_TRUE(state);
    // The list keeps eight rows whatever the number of items voted for; rows without an item hold
    // the default state.
    ASSERT_EQ(state->syncListVoteStates.Count(), 8);
    for (const VoteState& row : state->syncListVoteStates) EXPECT_EQ(row, VoteState{});

    Say("ann", "saw");
    Say("bob", "bomb");
    Say("cid", "bomb");
    RunFrames(2);
    EXPECT_EQ(state->numberOfVotes.Get(), 3);
    // Rows are ordered by votes: two for the bomb, then one for the saw. Two items leave the third
    // row at its default.
    EXPECT_EQ(state->syncListVoteStates[0].pickableIndex, Number("bomb"));
    EXPECT_EQ(state->syncListVoteStates[0].votes, 2);
    EXPECT_EQ(state->syncListVoteStates[1].pickableIndex, Number("saw"));
    EXPECT_EQ(state->syncListVoteStates[2], VoteState{});
    // Each first vote queues its voter for the line, once; the line waits while the list is not shown.
    Say("ann", "bomb");
    RunFrames(2);
    // Ann has voted twice by now but is queued once, so three voters make three names.
    EXPECT_EQ(votes->votedUsernames.size(), 3u);

    // Voting off with a channel joined removes the state; on again starts afresh.
    GameTuning::Instance().twitchChannelName = "mystream";
    RunFrames(2);
    GameTuning::Instance().enableTwitchVoting = false;
    RunFrames(2);
    EXPECT_FALSE(votes->twitchChatClientState);
    GameTuning::Instance().enableTwitchVoting = true;
    RunFrames(3);
    // The state is read from the controller again, because the reference taken above belongs to
    // the one that was removed.
    ASSERT_TRUE(votes->twitchChatClientState);
    EXPECT_EQ(votes->twitchChatClientState->numberOfVotes.Get(), 0);
    EXPECT_EQ(votes->NumberOfVoters(), 0);
}

TEST_F(VotingTest, TheVoterLineNamesThoseWhoVotedTogetherAndCountsTheRest) {
    using Names = std::vector<std::string>;
    const Names five{"ann", "bob", "cid", "dee", "eve"};
    const auto first = [&](std::size_t count) { return Names(five.begin(), five.begin() + count); };
    // The language is shared by the whole process, so it is put back at the end. The checks in the
    // loop are EXPECTs, which do not leave the test early and skip that.
    const std::string was = LocalizationManager::CurrentLanguage();
    for (const auto& [language, lines] : std::vector<std::pair<std::string, Names>>{
             {"English",
              {"ann has voted", "ann and bob have voted", "ann, bob and cid have voted",
               "ann, bob, cid and 1 more have voted", "ann, bob, cid and 2 more have voted"}},
             {"Chinese (Simplified)",
              {"ann 已投票", "ann和bob 已投票", "ann、bob和cid 已投票", "ann、bob、cid和另外 1 人已投票",
               "ann、bob、cid和另外 2 人已投票"}}}) {
        LocalizationManager::SetCurrentLanguage(language);
        // At most three names are written out: four voters give three names and "1 more", five
        // give "2 more".
        for (std::size_t count = 1; count <= five.size(); ++count) {
            EXPECT_EQ(TwitchChatController::VoterLine(first(count)), lines[count - 1]) << language;
        }
    }
    LocalizationManager::SetCurrentLanguage(was);
}

TEST_F(VotingTest, TheVotesOfASessionEndWithItAndTheNextCountsAsTheFirstDid) {
    const auto session = [&] {
        HostLocally(1);
        EXPECT_EQ(votes->NumberOfVoters(), 0);
        Say("ann", "saw");
        Say("bob", "saw");
        // Puts a name in the queue directly, so that the check for an empty queue after the
        // session has something to prove.
        votes->EnqueueVotedUsername("bob");
        EXPECT_EQ(Tally("saw"), 2);
        SessionSupervisor::Instance().AbortGameInProgress(std::nullopt);
        // A failed ASSERT leaves only this lambda, not the test, so the lines after the first
        // session still run.
        ASSERT_TRUE(RunUntil(SceneManagerWrapper::IsInMainMenu));
        EXPECT_EQ(Tally("saw"), 0);
        EXPECT_EQ(votes->NumberOfVoters(), 0);
        EXPECT_TRUE(votes->votedUsernames.empty());
    };
    session();
    // With a new controller the second round would say nothing about whether the votes had been
    // cleared.
    ASSERT_EQ(TwitchChatController::Instance(), votes) << "the controller lasts the whole run";
    session();
}

TEST_F(VotingTest, TheChannelNameIsCheckedBeforeItReachesTheChat) {
    HostLocally(1);
    GameTuning::Instance().enableTwitchVoting = true;
    GameTuning::Instance().twitchChannelName = "My Stream";
    RunFrames(2);
    // The blank makes the name invalid, and no attempt to connect is started.
    EXPECT_TRUE(votes->invalidChannelFlag);
    EXPECT_FALSE(votes->tryingToConnect);
    GameTuning::Instance().twitchChannelName = "MyStream";
    RunFrames(2);
    EXPECT_EQ(votes->currentChannel, "mystream");
    EXPECT_TRUE(votes->tryingToConnect);
    // The room must match as a whole name: "#mystream2" begins with the current channel but is
    // another one.
    votes->OnReceiveServerMessage(":chat ROOMSTATE #mystream2");
    EXPECT_FALSE(votes->currentChannelConnected);
    votes->OnReceiveServerMessage(":chat ROOMSTATE #mystream");
    EXPECT_TRUE(votes->currentChannelConnected);
    EXPECT_FALSE(votes->tryingToConnect);
}

TEST_F(VotingTest, AChannelTypedWithItsHashIsJoinedAndVotingOffLeavesItAnywhere) {
    GameTuning& tuning = GameTuning::Instance();
    // Not hosting, as in the main menu.
    tuning.enableTwitchVoting = true;
    tuning.twitchChannelName = "#MyStream";
    RunFrames(2);
    // The hash is dropped and the name put in lower case before it is compared or joined.
    EXPECT_EQ(votes->currentChannel, "mystream");
    EXPECT_FALSE(votes->invalidChannelFlag);
    tuning.enableTwitchVoting = false;
    RunFrames(2);
    EXPECT_EQ(votes->currentChannel, "");
    EXPECT_FALSE(votes->tryingToConnect);
    tuning.twitchChannelName.clear();
}

TEST_F(VotingTest, AChannelIsJoinedOnlyWhileTheChatsConnectionStands) {
    HostLocally(1);
    GameTuning& tuning = GameTuning::Instance();
    tuning.enableTwitchVoting = true;
    tuning.twitchChannelName = "mystream";
    RunFrames(2);
    // This line alone marks the channel as joined; the frames that follow then find no connection
    // behind it.
    votes->OnReceiveServerMessage(":chat ROOMSTATE #mystream");
    ASSERT_TRUE(votes->currentChannelConnected);
    // No chat server answers here: the joined channel is lost with the connection, and said to be.
    RunFrames(2);
    // Losing the connection clears the joined mark, raises the lost one, starts a new attempt and
    // hides the vote list from the players.
    EXPECT_FALSE(votes->currentChannelConnected);
    EXPECT_TRUE(votes->chatLost);
    EXPECT_TRUE(votes->tryingToConnect);
    EXPECT_FALSE(votes->twitchChatClientState->showTwitchVoteWidget.Get());
    tuning.twitchChannelName.clear();
    tuning.enableTwitchVoting = false;
}

TEST(NameFireworks, EveryVoterFliesAndALongNameIsCutBetweenCharacters) {
    TwitchNameFireworks burst;
    std::vector<std::string> voters;
    for (int i = 0; i < 80; ++i) voters.push_back("viewer" + std::to_string(i));
    std::string long_name;
    // Thirty characters make 90 bytes, so a limit counted in bytes would cut at a different place,
    // possibly inside a character.
    for (int i = 0; i < 30; ++i) long_name += "名";  // three bytes each
    voters.push_back(long_name);
    burst.Initialize(voters);
    ASSERT_EQ(burst.names.size(), 81u);
    EXPECT_EQ(burst.names[79], "viewer79");
    EXPECT_EQ(Utf8::Length(burst.names.back()), TwitchNameFireworks::kMaxNameCharacters);
    // Repair would change a text that ended in part of a character, so an unchanged result shows a
    // whole one.
    EXPECT_EQ(Utf8::Repair(burst.names.back()), burst.names.back()) << "no character is split";
}

}  // namespace
}  // namespace tarnwick
