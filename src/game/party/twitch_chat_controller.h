#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/math.h"
#include "engine/core/resets.h"
#include "engine/input/key_code.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/game_event.h"
#include "game/tablet/twitch_chat_link.h"

namespace tarnwick {

class Animator;
class ChatClient;
class Text;
class TwitchChatClientState;
class TwitchVoteListCanvasLogic;
struct ChatMessage;
struct HttpResponse;

/// Lets the viewers of a streamer's channel vote items into the party box. One for the whole run: it joins the
/// channel of this machine's settings, counts one vote a viewer, and on the host publishes the leading items through
/// `TwitchChatClientState` and hands the winners to the party box at each placement phase.
class TwitchChatController : public Component, public IGameEventListener, public TwitchChatLink {
public:
    static constexpr int numVoteDisplayWidgets = 8;
    static Ref<TwitchChatController> Instance() { return instance; }
    static inline Ref<TwitchChatController> instance;
    static inline std::vector<std::string> itemShortNames;
    static inline bool isInGame = false;
    // The short names follow the block table, which a new engine makes again.
    static inline const bool forgetsShortNames = Resets::Add(Resets::Engine, [] {
        itemShortNames.clear();
        isInGame = false;
    });
    /// This build has the streaming features.
    static constexpr bool platformHasTwitchIntegration = true;

    // Set by the builder.
    Template chatClientTemplate;
    Template twitchChatClientStatePrefab;
    Template twitchNameFireworksPrefab;
    Ref<Text> userVotedText;
    Ref<Animator> userVotedAnimator;
    Ref<TwitchVoteListCanvasLogic> voteListCanvasLogic;

    KeyCode debugPrintChannelsKeyCode = KeyCode::F7;
    KeyCode debugFakeVoteKeyCode = KeyCode::F8;
    KeyCode debugFakeVote100KeyCode = KeyCode::F6;
    KeyCode debugPrintVotesKeyCode = KeyCode::F9;
    KeyCode debugTestFireworksKeyCode = KeyCode::F10;

    Ref<ChatClient> chatClient;
    Ref<TwitchChatClientState> twitchChatClientState;
    std::string currentChannel;
    bool currentChannelConnected = false;
    bool tryingToConnect = false;
    bool invalidChannelFlag = false;
    /// The chat's connection dropped while the channel was joined; the chat client joins again once it is back.
    bool chatLost = false;

    bool ChannelJoined() const override { return currentChannelConnected; }
    bool JoiningChannel() const override { return tryingToConnect; }
    bool ChatWentAway() const override { return chatLost; }
    bool ChannelNameRefused() const override { return invalidChannelFlag; }
    void SetChannelNameRefused(bool refused) override { invalidChannelFlag = refused; }
    bool joinedInLobby = false;
    std::set<std::string> joinedChannels;
    bool twitchChatShown = true;
    float currentTimestamp = 0;

    // The votes; every key is a short name.
    std::set<std::string> validItemNames;
    std::map<std::string, std::vector<int>> itemGroups;
    std::set<std::string> allowedItems;
    std::map<std::string, std::string> userVotes;  // viewer to short name
    OrderedMap<std::string, int> voteTally;        // in order of first appearance in the block list
    std::map<std::string, float> firstVoteTimestamps;
    std::vector<std::string> newVoteForAnimation;
    bool mustSendUpdate = false;
    std::map<int, std::vector<std::string>> votedItemUserNames;
    std::map<std::string, int> pickableNameToIndex;

    // The voter line.
    std::deque<std::string> votedUsernames;
    /// Those whom the line names now.
    std::vector<std::string> lineUsernames;
    float lastUsernameDisplayTime = 0;

    void SetShowTwitchChat(bool show);
    void LeaveCurrentChannel();
    void InitializeTwitchChatClientState();
    bool ShouldDisplayWidget() const;
    bool ShouldTallyTwitchVotes() const;
    void OnReceiveServerMessage(const std::string& line);
    void OnReceiveChatMessage(const ChatMessage& message);
    void StartChannelCheck(const std::string& channelName);
    static bool UserWasFound(const std::string& channelName, const std::string& jsonResponse);
    static void OnSceneChanged(const std::string& newScene);

    void AddVote(const std::string& username, const std::string& localizedToken);
    void ClearVotes();
    void ClearVotesForItem(int pickableIndex);
    void UpdateAllowedItems();
    void EndAnimation() { ClearVotes(); }
    void AddFakeVote();
    static std::string GetRandomFakeUsername();
    /// The leading items, most votes first, ties to the later first vote; at most eight.
    std::vector<std::pair<int, std::string>> TopList() const;
    /// The winners of a placement phase with `b` drawn: the first b + 1 items that have votes.
    std::vector<std::string> ChooseWinners(int b) const;

    void EnqueueVotedUsername(const std::string& username) { votedUsernames.push_back(username); }
    void ClearVotedUsernames();
    void DistributeVotes(int numberToPutIntoPartyBox);
    void SpawnNameFireworks(const std::vector<std::string>& names, Vec3 position);
    static void OnLocalizationLanguageChange();

    void HandleEvent(GameEvent& e) override;

    /// The number of voters.
    int NumberOfVoters() const { return static_cast<int>(userVotes.size()); }

    /// "ann has voted", "ann, bob and cid have voted", or with more the first three and how many besides.
    static std::string VoterLine(const std::vector<std::string>& names);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildVoteTables();
    void UpdateAsHost();
    void UpdateAsGuest();
    void PublishTopList();
    void AdvanceVoterLine();
    void ReadDebugKeys();
    void ChooseWinnersForPlacement();
    void WriteVoterCount();
    void JoinChannel(const std::string& name);

    std::string checkedChannel;
};

}  // namespace tarnwick
