/*
 * Turns one-word chat messages into votes for blocks and feeds the winning blocks into the party
 * box. Update keeps the joined channel in step with the settings; chat lines go through AddVote
 * into a tally per short name, and changes are published to the synced client state from the
 * host's update. When the placing phase starts, the winners are announced as events and their
 * voters remembered, so that a placed piece can show their names. The block number, which is also
 * the position in itemShortNames, ties these tables together.
 */
#include "game/party/twitch_chat_controller.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resets.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/net/net_client.h"
#include "engine/net/net_host.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/game_state.h"
#include "game/core/match_in_play.h"
#include "game/frame/game_tuning.h"
#include "game/frame/twitch_settings.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/party/twitch_chat_client_state.h"
#include "game/party/twitch_name_fireworks.h"
#include "game/party/twitch_term_mapper.h"
#include "game/party/twitch_vote_list.h"
#include "game/rules/room_rules.h"
#include "sdk/chat_client.h"
#include "sdk/launch.h"

namespace tarnwick {
namespace {

/// The names one burst carries, in bytes: well inside one message's payload.
constexpr std::size_t kFireworksBurstBytes = 32 * 1024;

bool IsHosting() { return LobbyManager::Instance() && LobbyManager::Instance()->isHost; }

// The controller lasts the whole run, but the viewers' votes belong to the session they were cast in.
const bool forgetsVotes = Resets::Add(Resets::Session, [] {
    if (const auto controller = TwitchChatController::Instance()) {
        controller->ClearVotes();
        // ClearVotes resets the tallies but leaves the names waiting for the voter line, so that
        // queue is emptied separately.
        controller->votedUsernames.clear();
    }
});

}  // namespace

void TwitchChatController::Awake() {
    // The first controller stays. A later one removes its own object and returns before it touches
    // the shared references or the term mapper.
    if (instance) {
        Destroy(SceneObject());
        return;
    }
    instance = *this;
    current = *this;
    if (itemShortNames.empty()) {
        if (const auto table = PlaceableMetadataList::Instance()) {
            for (int i = 0; i < table->AllBlockListLength(); ++i) {
                const auto placeable = table->GetPlaceableByIndex(i);
                // A block without a placeable still gets an entry, so that position i in the list
                // remains block number i.
                itemShortNames.push_back(placeable ? placeable->twitchShortName : "");
            }
        }
    }
    // The mapper needs the finished list, so this follows the filling above.
    TwitchTermMapper::Initialize(itemShortNames);
    Scenes::activeSceneChanged.Connect(*this,
                                       [](const std::string&, const std::string& next) { OnSceneChanged(next); });
    // The player's own streaming settings are this machine's, kept across starts.
    twitch_settings::Load();
}

void TwitchChatController::OnSceneChanged(const std::string& newScene) {
    isInGame =
        newScene != GameState::kHubScene && newScene != GameState::kMainMenuScene && newScene != GameState::kInitScene;
}

void TwitchChatController::Start() {
    BuildVoteTables();
    if (const auto table = PlaceableMetadataList::Instance()) {
        for (int i = 0; i < table->AllBlockListLength(); ++i) {
            const auto pickable = table->GetPickableByIndex(i);
            if (!pickable) continue;
            // emplace keeps the first number stored under a name; a second block with the same
            // name is logged and not entered.
            if (!pickableNameToIndex.emplace(pickable->SceneObject().Name(), i).second) {
                Log::Error("The pickable block {0} is used in multiple placeables.", pickable->SceneObject().Name());
            }
        }
    }
    GameEventManager::ChangeListener<StartPhaseEvent, PickBlockEvent, PiecePlacedEvent, NetworkMessageReceivedEvent,
                                     LanguageChangeEvent>(*this, true);
    SceneObject().MakePersistent();
    GameObject& client = chatClientTemplate ? Instantiate(chatClientTemplate, SceneObject())
                                            : SceneObject().AddChild("TwitchChatClient");
    chatClient = client.GetComponent<ChatClient>();
    // The template need not carry a ChatClient. One is added if it is missing, so the listeners
    // below have something to attach to.
    if (!chatClient) chatClient = client.AddComponent<ChatClient>();
    chatClient->chatListeners.push_back([this](const ChatMessage& message) { OnReceiveChatMessage(message); });
    chatClient->serverListeners.push_back([this](const std::string& line) { OnReceiveServerMessage(line); });
    SetShowTwitchChat(false);
    if (voteListCanvasLogic) voteListCanvasLogic->SceneObject().SetActive(false);
    if (twitchChatClientStatePrefab) NetClient::RegisterSpawnable(twitchChatClientStatePrefab);
}

void TwitchChatController::OnDestroy() {
    // A duplicate that removed itself in Awake also ends up here and must leave the real
    // controller registered.
    if (instance.Get() != this) return;
    instance = nullptr;
    current = nullptr;
}

void TwitchChatController::BuildVoteTables() {
    for (std::size_t i = 0; i < itemShortNames.size(); ++i) {
        const std::string& name = itemShortNames[i];
        validItemNames.insert(name);
        voteTally[name] = 0;
        // Blocks may share a short name, and then share one tally. If blocks 3 and 7 have the same
        // name, its group is {3, 7}: viewers vote for the name, and a block is picked from the
        // group once the name has won.
        itemGroups[name].push_back(static_cast<int>(i));
    }
    UpdateAllowedItems();
}

void TwitchChatController::SetShowTwitchChat(bool show) {
    twitchChatShown = show;
    if (!chatClient) return;
    GameObject& client = chatClient->SceneObject();
    // Only the client's first child is switched, not the object that holds the ChatClient, so
    // hiding the chat doesn't deactivate the client itself.
    if (client.ChildCount() > 0) client.Child(0).SetActive(show);
}

bool TwitchChatController::ShouldDisplayWidget() const {
    return IsHosting() && GameTuning::Instance().enableTwitchVoting && currentChannelConnected;
}

// HandleEvent asks this before it reacts to phases and picks. AddVote doesn't, so votes are also
// counted while this is false.
bool TwitchChatController::ShouldTallyTwitchVotes() const {
    const RoomRules& rules = RoomRules::Instance();
    return IsHosting() && GameTuning::Instance().enableTwitchVoting && rules.gameMode == GameMode::PARTY &&
           rules.partyBoxMode != PartyBoxMode::Disabled;
}

void TwitchChatController::Update() {
    // Unscaled time keeps the vote clock independent of the game's time scale.
    currentTimestamp += Time::UnscaledDelta();
    if (IsHosting()) {
        // The host deals with switched-off voting itself, because it also has to remove the client
        // state it spawned.
        UpdateAsHost();
    } else if (GameTuning::Instance().enableTwitchVoting) {
        UpdateAsGuest();
    } else {
        // Voting switched off anywhere, the main menu too, leaves the channel.
        LeaveCurrentChannel();
    }
    // A joined channel is joined only while the chat's connection stands; its room-state line on the way back says
    // when it is joined again.
    if (currentChannelConnected && chatClient && !chatClient->IsConnected()) {
        // currentChannel is kept here, since OnReceiveServerMessage compares the returning
        // room-state line with it.
        currentChannelConnected = false;
        tryingToConnect = true;
        chatLost = true;
    }
    if (twitchChatClientState) {
        // Only the side with authority writes the flag. Both host and guests then read the synced
        // value below, so their widgets follow the host's decision.
        if (twitchChatClientState->HasAuthority()) twitchChatClientState->showTwitchVoteWidget = ShouldDisplayWidget();
    }
    if (voteListCanvasLogic) {
        if (twitchChatClientState) {
            voteListCanvasLogic->SetVisible(twitchChatClientState->showTwitchVoteWidget,
                                            RoomRules::Instance().gameMode == GameMode::PARTY, isInGame);
            if (twitchChatClientState->showTwitchVoteWidget) {
                voteListCanvasLogic->UpdateVotesFromClientState(*twitchChatClientState);
            }
        } else {
            voteListCanvasLogic->SetVisible(false, false, false);
        }
    }
    AdvanceVoterLine();
}

void TwitchChatController::UpdateAsHost() {
    GameTuning& tuning = GameTuning::Instance();
    if (tuning.enableTwitchVoting) {
        InitializeTwitchChatClientState();
        const std::string wanted = twitch_settings::ChannelOf(tuning.twitchChannelName);
        // A channel joined as a guest is left and joined again after becoming host, even under the
        // same name, so that the host's setup below runs for it.
        if (wanted != currentChannel || joinedInLobby) {
            joinedInLobby = false;
            // Leaving uses the old name and then clears it, so the wanted name can only be stored
            // afterwards.
            LeaveCurrentChannel();
            currentChannel = wanted;
            if (twitchChatClientState) twitchChatClientState->channelName = currentChannel;
            if (!currentChannel.empty()) {
                JoinChannel(currentChannel);
                InitializeTwitchChatClientState();
            }
        }
    } else if (!currentChannel.empty()) {
        LeaveCurrentChannel();
        if (twitchChatClientState) Destroy(twitchChatClientState->SceneObject());
        twitchChatClientState = nullptr;
    }
    const bool showChat = tuning.showTwitchChat && tuning.enableTwitchVoting;
    if (showChat != twitchChatShown) SetShowTwitchChat(showChat);
    // Votes only mark the list as changed, so a burst of them within one frame costs one update.
    // The mark stays set while there is no client state, and the list goes out once one exists.
    if (mustSendUpdate && twitchChatClientState) PublishTopList();
    if (GameState::debugMode) ReadDebugKeys();
}

void TwitchChatController::UpdateAsGuest() {
    const std::string wanted = twitch_settings::ChannelOf(GameTuning::Instance().twitchChannelName);
    if (wanted == currentChannel) return;
    LeaveCurrentChannel();
    currentChannel = wanted;
    // Tells UpdateAsHost that this channel was joined as a guest.
    joinedInLobby = true;
    if (!currentChannel.empty()) JoinChannel(currentChannel);
}

void TwitchChatController::JoinChannel(const std::string& name) {
    // A name the chat cannot carry is refused here rather than written into the protocol.
    if (!chatClient || !chatClient->JoinChannel(name)) {
        // The refused name stays in currentChannel, so the update methods see no difference on the
        // next frame and don't try it again until the setting changes.
        invalidChannelFlag = true;
        return;
    }
    joinedChannels.insert(name);
    tryingToConnect = true;
    StartChannelCheck(name);
}

void TwitchChatController::InitializeTwitchChatClientState() {
    // Safe to call repeatedly: it does nothing if a state exists, if no host is active or if there
    // is no prefab.
    if (twitchChatClientState || !NetHost::IsActive() || !twitchChatClientStatePrefab) return;
    GameObject& object = Instantiate(twitchChatClientStatePrefab, SceneObject());
    auto state = object.GetComponent<TwitchChatClientState>();
    twitchChatClientState = state;
    // The empty rows are added up front because PublishTopList only overwrites existing rows and
    // adds none.
    for (int i = 0; i < TwitchChatClientState::kRows; ++i) state->syncListVoteStates.Add({});
    NetHost::Spawn(object);
    // Runs after twitchChatClientState has been assigned, so that the reset voter count can reach
    // the new object. It also marks the list for publishing.
    ClearVotes();
    state->channelName = currentChannel;
}

void TwitchChatController::LeaveCurrentChannel() {
    // With no channel this returns at once, which lets Update call it on each frame while voting
    // is off.
    if (currentChannel.empty()) return;
    if (chatClient) chatClient->LeaveChannel(currentChannel);
    joinedChannels.erase(currentChannel);
    currentChannel.clear();
    currentChannelConnected = false;
    tryingToConnect = false;
    chatLost = false;
}

void TwitchChatController::OnReceiveServerMessage(const std::string& line) {
    constexpr std::string_view kRoomState = "ROOMSTATE ";
    const std::size_t at = line.find(kRoomState);
    if (at == std::string::npos) return;
    if (GameState::debugMode) Log::Info("Received ROOMSTATE from server.");
    // The whole rest of the line must match. With currentChannel "birdhouse", a line ending in
    // "ROOMSTATE #birdhouse" confirms the join, while a late one for a channel already left is
    // ignored.
    if (currentChannel.empty() || line.substr(at + kRoomState.size()) != "#" + currentChannel) return;
    if (GameState::debugMode) Log::Info("Channel {0} connected successfully.", currentChannel);
    currentChannelConnected = true;
    tryingToConnect = false;
    chatLost = false;
}

void TwitchChatController::StartChannelCheck(const std::string& channelName) {
    // The users endpoint is a setting; without one there is nothing to ask, and the room-state line alone decides.
    const std::string endpoint = SettingsFile::Text("chat.usersEndpoint");
    if (endpoint.empty()) return;
    checkedChannel = channelName;
    Http::Send({.url = endpoint + "/helix/users?login=" + Http::Escape(channelName),
                .headers = {{"Client-ID", SettingsFile::Text("chat.clientId")}}},
               [self = Ref<TwitchChatController>(*this), channelName](const HttpResponse& response) {
                   // The answer comes later, when the controller may be gone or the channel
                   // changed, so a stale one is dropped. A failed request proves nothing about the
                   // name and leaves the wait as it is.
                   if (!self || self->currentChannel != channelName || !response.error.empty()) return;
                   // A channel that does not exist ends the wait and shows the cross.
                   if (!UserWasFound(channelName, response.body)) {
                       self->invalidChannelFlag = true;
                       self->tryingToConnect = false;
                   }
               });
}

bool TwitchChatController::UserWasFound(const std::string& channelName, const std::string& jsonResponse) {
    // With exceptions turned off, malformed text yields a discarded value. That is not an object,
    // so the next check returns false for it.
    const nlohmann::json body = nlohmann::json::parse(jsonResponse, nullptr, false);
    if (!body.is_object() || !body.contains("data") || !body["data"].is_array() || body["data"].empty()) return false;
    const nlohmann::json& first = body["data"].front();
    return first.is_object() && first.contains("login") && first["login"].is_string() &&
           first["login"].get<std::string>() == channelName;
}

void TwitchChatController::OnReceiveChatMessage(const ChatMessage& message) {
    std::string text = message.text;
    // The unsigned char parameter matters: chat text may hold bytes above 127, and passing isspace
    // a negative value is undefined.
    const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notBlank));
    // base() of the reverse iterator points just past the last non-blank character, so only the
    // trailing blanks are erased.
    text.erase(std::find_if(text.rbegin(), text.rend(), notBlank).base(), text.end());
    // Split at single blanks: two blanks in a row make an empty piece, and the message more than one word.
    if (text.empty() || text.find(' ') != std::string::npos) return;
    // "  Crate " arrives here as "Crate" and is looked up as "crate"; "big crate" has been dropped
    // above.
    AddVote(message.sender, ToLower(text));
}

// Each user holds one vote, which a later message moves. If someone votes for a crate and then a
// spring, the crate goes from 1 to 0 and the spring from 0 to 1, while the number of voters stays
// the same. Repeating the same vote changes nothing.
void TwitchChatController::AddVote(const std::string& username, const std::string& localizedToken) {
    // The viewer's word is mapped to the master term first, so words from different languages
    // count towards the same tally.
    const auto term = TwitchTermMapper::GetMasterTerm(localizedToken);
    if (!term || !validItemNames.contains(*term)) return;
    const std::string& item = *term;
    if (!allowedItems.contains(item)) {
        if (GameState::debugMode)
            Log::Info("(Twitch) User {0} voted for disallowed item: {1} (ignored)", username, item);
        return;
    }
    const auto previous = userVotes.find(username);
    const bool firstVote = previous == userVotes.end();
    bool changed = false;
    const auto markNew = [this](const std::string& name) {
        if (std::ranges::find(newVoteForAnimation, name) == newVoteForAnimation.end())
            newVoteForAnimation.push_back(name);
    };
    if (firstVote) {
        userVotes[username] = item;
        voteTally[item] += 1;
        // Written after the user has been stored, so that the count includes this voter. A changed
        // vote doesn't alter it.
        WriteVoterCount();
        markNew(item);
        changed = true;
    } else if (previous->second != item) {
        voteTally[previous->second] -= 1;
        previous->second = item;
        voteTally[item] += 1;
        markNew(item);
        changed = true;
    }
    // Only the first time is kept. It survives the item's votes moving away and coming back, until
    // the votes are cleared.
    if (voteTally[item] > 0 && !firstVoteTimestamps.contains(item)) firstVoteTimestamps[item] = currentTimestamp;
    if (GameState::debugMode) Log::Info("(Twitch) User {0} voted for: {1}", username, item);
    // Sent only for a user's first vote, so changing it doesn't announce the name again.
    if (firstVote && twitchChatClientState && twitchChatClientState->HasAuthority()) {
        twitchChatClientState->rpcUserVotedMessage(username);
    }
    if (changed) mustSendUpdate = true;
}

void TwitchChatController::WriteVoterCount() {
    if (twitchChatClientState && twitchChatClientState->HasAuthority()) {
        twitchChatClientState->numberOfVotes = NumberOfVoters();
    }
}

void TwitchChatController::ClearVotes() {
    // The clock and the recorded times are reset together, because TopList compares times that
    // must share one starting point.
    currentTimestamp = 0;
    firstVoteTimestamps.clear();
    userVotes.clear();
    // The names stay in the tally with zero votes. TopList and ChooseWinners both pass over such
    // entries.
    for (auto& [name, votes] : voteTally) votes = 0;
    WriteVoterCount();
    UpdateAllowedItems();
    mustSendUpdate = true;
}

void TwitchChatController::ClearVotesForItem(int pickableIndex) {
    if (pickableIndex < 0 || pickableIndex >= static_cast<int>(itemShortNames.size())) return;
    const std::string& item = itemShortNames[static_cast<std::size_t>(pickableIndex)];
    // Removing the users' entries, not just the tally, means that their next vote counts as a
    // first vote again.
    const std::size_t removed = std::erase_if(userVotes, [&](const auto& vote) { return vote.second == item; });
    if (removed == 0) return;
    voteTally[item] = 0;
    WriteVoterCount();
    firstVoteTimestamps.erase(item);
    mustSendUpdate = true;
}

void TwitchChatController::UpdateAllowedItems() {
    const auto table = PlaceableMetadataList::Instance();
    // Without a table the count is taken from the name list itself, so the warning below stays
    // quiet, and each grouped name is allowed.
    const int count = table ? table->AllBlockListLength() : static_cast<int>(itemShortNames.size());
    if (count != static_cast<int>(itemShortNames.size())) {
        Log::Warning(
            "Twitch Chat Controller: The short item name list is not the same size as allPickableBlocks!! This is now "
            "coming up as some pickable blocks aren't twitch votable (the set pieces)");
    }
    const RoomRules& rules = RoomRules::Instance();
    allowedItems.clear();
    for (const auto& [name, group] : itemGroups) {
        // One enabled block is enough for a shared name. With a group {3, 7} and frequencies 0 and
        // 2, viewers may still vote for the name.
        const bool anyEnabled =
            std::ranges::any_of(group, [&](int index) { return !table || rules.GetBlockFrequency(index) > 0; });
        if (anyEnabled) allowedItems.insert(name);
    }
    mustSendUpdate = true;
}

std::vector<std::pair<int, std::string>> TwitchChatController::TopList() const {
    std::vector<std::pair<int, std::string>> list;
    for (const auto& [name, votes] : voteTally) {
        if (votes != 0) list.emplace_back(votes, name);
    }
    const auto firstVote = [this](const std::string& name) {
        const auto found = firstVoteTimestamps.find(name);
        return found == firstVoteTimestamps.end() ? 0.0f : found->second;
    };
    // More votes come first; among equals, the later first vote leads. If A has 3 votes and B and
    // C have 5 each, first voted for at 2 and 9 seconds, the order is C, B, A.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return firstVote(a.second) > firstVote(b.second);
    });
    if (list.size() > numVoteDisplayWidgets) list.resize(numVoteDisplayWidgets);
    return list;
}

void TwitchChatController::PublishTopList() {
    const auto list = TopList();
    if (GameState::debugMode) {
        std::string text;
        for (const auto& [votes, name] : list) text += std::to_string(votes) + ": " + name + "\n";
        Log::Info(text);
    }
    auto& rows = twitchChatClientState->syncListVoteStates;
    for (int r = 0; r < std::min(rows.Count(), static_cast<int>(TwitchChatClientState::kRows)); ++r) {
        const VoteState& row = rows[r];
        if (r < static_cast<int>(list.size())) {
            const auto& [votes, name] = list[static_cast<std::size_t>(r)];
            const auto group = itemGroups.find(name);
            // The first block of the group stands for the shared name on the list, whichever block
            // is drawn later.
            const int index = group == itemGroups.end() || group->second.empty() ? -1 : group->second.front();
            // A row that already shows this block and count isn't written, so the synced list
            // changes only where something differs.
            if (votes == row.votes && index == row.pickableIndex) continue;
            const bool isNew = std::ranges::find(newVoteForAnimation, name) != newVoteForAnimation.end();
            // Comparing with isNew flips the flag on a new vote and otherwise keeps it: false
            // becomes true, the next vote turns true back to false. Receivers must therefore look
            // for a change, not for the value true.
            rows.Set(r, {index, votes, row.newVotes != isNew});
        } else if (row.pickableIndex != -1 || row.votes != 0) {
            rows.Set(r, {});
        }
    }
    // Cleared only after all rows are done, because each row looks its name up in this list.
    newVoteForAnimation.clear();
    mustSendUpdate = false;
}

// Sorts the tally by votes and takes names from the top, leaving out those without votes. The
// stable sort keeps equal counts in the tally's own order. Position b itself is included: with b =
// 1 and votes of 4, 2, 1 and 0, the first two names are returned.
std::vector<std::string> TwitchChatController::ChooseWinners(int b) const {
    std::vector<std::pair<std::string, int>> ordered(voteTally.begin(), voteTally.end());
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& c) { return a.second > c.second; });
    std::vector<std::string> winners;
    for (int position = 0; position <= b && position < static_cast<int>(ordered.size()); ++position) {
        if (ordered[static_cast<std::size_t>(position)].second < 1) {
            ++b;
            continue;
        }
        winners.push_back(ordered[static_cast<std::size_t>(position)].first);
    }
    return winners;
}

void TwitchChatController::ChooseWinnersForPlacement() {
    InitializeTwitchChatClientState();
    if (userVotes.empty()) {
        if (GameState::debugMode) Log::Info("(Twitch) No Twitch-selected block this round.");
        return;
    }
    const RoomRules& rules = RoomRules::Instance();
    int b = Random::Range(1, 5);
    if (rules.partyBoxMode == PartyBoxMode::AutoRandom) {
        const auto match = MatchInPlay::Current();
        // In this mode the amount follows the number of players in the turn order. Two players
        // with the TwoPlayers setting give 2 and then 4; three players with Always give 6.
        b = match ? static_cast<int>(match->TurnOrder().size()) : 1;
        if (rules.doublePartyBox == DoublePartyBox::Always ||
            (rules.doublePartyBox == DoublePartyBox::TwoPlayers && b == 2)) {
            b *= 2;
        }
    }
    const std::vector<std::string> winners = ChooseWinners(b);
    // Sends the number of names actually chosen, which can be smaller than b when few items have
    // votes.
    if (twitchChatClientState) twitchChatClientState->rpcDistributeVoteIntoPartyBox(static_cast<int>(winners.size()));
    votedItemUserNames.clear();
    for (const std::string& winner : winners) {
        const auto group = itemGroups.find(winner);
        if (group == itemGroups.end() || group->second.empty()) continue;
        // The drawn block number is used both as the key for the voters and in the event, so that
        // the piece placed later leads back to the same names.
        const int number = Random::Pick(group->second);
        std::vector<std::string>& voters = votedItemUserNames[number];
        for (const auto& [user, vote] : userVotes) {
            if (vote == winner) voters.push_back(user);
        }
        GameEventManager::SendEvent(TwitchItemVoteEvent(number));
    }
}

// Network messages, language changes and placed pieces are handled before the
// ShouldTallyTwitchVotes test, so they work regardless of it; phases and picks come after. New
// event types belong on the side that matches their need.
void TwitchChatController::HandleEvent(GameEvent& e) {
    if (const auto* message = e.As<NetworkMessageReceivedEvent>()) {
        // The pointer form of any_cast gives null for another type instead of throwing, which
        // allows this chain of attempts.
        if (const auto* one = std::any_cast<MsgSetBlockFrequency>(&message->readMessage)) {
            // Votes for the disabled block go first; UpdateAllowedItems only decides which votes
            // are accepted and removes none.
            if (one->frequency == 0) ClearVotesForItem(one->blockIndex);
            UpdateAllowedItems();
        } else if (const auto* all = std::any_cast<MsgSetAllBlockFrequencies>(&message->readMessage)) {
            if (all->frequency == 0) ClearVotes();
        } else if (const auto* sent = std::any_cast<MsgSendAllBlockFrequencies>(&message->readMessage)) {
            for (std::size_t i = 0; i < sent->frequencies.size(); ++i) {
                if (sent->frequencies[i] == 0) ClearVotesForItem(static_cast<int>(i));
            }
            ClearVotes();
        } else if (std::any_cast<MsgApplyRuleset>(&message->readMessage)) {
            ClearVotes();
        }
    } else if (e.As<LanguageChangeEvent>()) {
        OnLocalizationLanguageChange();
    } else if (const auto* placed = e.As<PiecePlacedEvent>()) {
        if (!twitchChatClientState || !twitchChatClientState->HasAuthority() || !placed->placedBlock) return;
        // The player must have picked a voted item this round. The block number alone isn't
        // enough, since another player may place the same kind of block from an ordinary pick.
        if (!twitchChatClientState->HasPlayerWithTwitchItem(placed->playerNumber)) return;
        const auto table = PlaceableMetadataList::Instance();
        const int number = table ? table->GetIndexForPlaceable(placed->placedBlock->name) : -1;
        const auto voters = votedItemUserNames.find(number);
        if (voters == votedItemUserNames.end()) return;
        // Each call is one message: a crowd of voters goes out in as many bursts as it takes.
        const Vec3 position = placed->placedBlock->SceneObject().Position();
        std::vector<std::string> burst;
        std::size_t bytes = 0;
        for (const std::string& voter : voters->second) {
            std::string name = Utf8::Truncate(voter, TwitchNameFireworks::kMaxNameCharacters);
            // Each name counts as its bytes plus two against a limit of 32768. Names of 10 bytes
            // count 12, so 2730 of them make 32760 and the next one starts a new burst. The empty
            // test keeps an empty burst from being sent.
            if (!burst.empty() && bytes + name.size() + 2 > kFireworksBurstBytes) {
                // exchange hands over the full list and leaves an empty one behind, ready for the
                // name that didn't fit.
                twitchChatClientState->rpcUserPlacedTwitchPiece(std::exchange(burst, {}), position);
                bytes = 0;
            }
            bytes += name.size() + 2;
            burst.push_back(std::move(name));
        }
        if (!burst.empty()) twitchChatClientState->rpcUserPlacedTwitchPiece(burst, position);
    } else if (!ShouldTallyTwitchVotes()) {
        return;
    } else if (const auto* phase = e.As<StartPhaseEvent>()) {
        if (phase->phase == GamePhase::PLACE) ChooseWinnersForPlacement();
        if (phase->phase == GamePhase::PLAY && twitchChatClientState) {
            // The list covers a single round, so it is emptied once placing is over and play
            // begins.
            twitchChatClientState->playersWithTwitchItem.Clear();
            twitchChatClientState->rpcClearUserVotedMessages();
        }
    } else if (const auto* picked = e.As<PickBlockEvent>()) {
        if (!picked->pickablePiece || !twitchChatClientState) return;
        const bool voted = picked->pickablePiece->isTwitchItem;
        if (GameState::debugMode) {
            Log::Info("Player {0} picked {1} item", picked->playerNumber, voted ? "twitch" : "non-twitch");
        }
        if (voted) twitchChatClientState->AddPlayerWithTwitchItem(picked->playerNumber);
    }
}

void TwitchChatController::AdvanceVoterLine() {
    lastUsernameDisplayTime += Time::UnscaledDelta();
    // Names that arrive while the widget is hidden stay in the queue, and the timer above keeps
    // running.
    if (votedUsernames.empty() || !twitchChatClientState || !twitchChatClientState->showTwitchVoteWidget) return;
    // Viewers who vote while the line shows join it, so that a name is never replaced before it could be read.
    constexpr float kLineShowSeconds = 1.4f;  // while the line's card is fully shown
    // Within 1.4 seconds of the last update the old names stay and the new ones are added to them.
    // A second voter after one second gives a line with both names and starts the time again.
    if (lastUsernameDisplayTime >= kLineShowSeconds) lineUsernames.clear();
    for (; !votedUsernames.empty(); votedUsernames.pop_front()) {
        // A name already on the line isn't added twice, but it still leaves the queue.
        if (std::ranges::find(lineUsernames, votedUsernames.front()) == lineUsernames.end()) {
            lineUsernames.push_back(votedUsernames.front());
        }
    }
    if (userVotedText) userVotedText->text = VoterLine(lineUsernames);
    if (userVotedAnimator) userVotedAnimator->Play(AnimatorId("UserVotedShow"));
    lastUsernameDisplayTime = 0;
}

// Chooses the sentence by the number of names. One name stands alone; with two or three, the last
// is passed separately from the joined ones; with five, three are named and the other 2 counted.
std::string TwitchChatController::VoterLine(const std::vector<std::string>& names) {
    constexpr std::size_t kNamed = 3;  // names on a line; the others are counted
    if (names.empty()) return "";
    if (names.size() == 1) return Translate("Twitch Voting/User Voted", names.front());
    const std::string separator = Translate("Twitch Voting/Name Separator");
    const auto joined = [&](std::size_t count) {
        // Starts from the first name, so callers need a non-empty list and a count of at least 1.
        std::string text = names.front();
        for (std::size_t index = 1; index < count; ++index) text += separator + names[index];
        return text;
    };
    if (names.size() <= kNamed) return Translate("Twitch Voting/Users Voted", joined(names.size() - 1), names.back());
    return Translate("Twitch Voting/Users And Others Voted", joined(kNamed), names.size() - kNamed);
}

void TwitchChatController::ClearVotedUsernames() {
    votedUsernames.clear();
    // Both lists must go: names left on the line would otherwise return beside the next voter.
    lineUsernames.clear();
    if (userVotedAnimator) userVotedAnimator->Play(AnimatorId("UserVotedShow"), 1);
}

void TwitchChatController::DistributeVotes(int numberToPutIntoPartyBox) {
    if (voteListCanvasLogic) voteListCanvasLogic->DistributeVotes(numberToPutIntoPartyBox);
}

void TwitchChatController::SpawnNameFireworks(const std::vector<std::string>& names, Vec3 position) {
    if (!twitchNameFireworksPrefab) return;
    Instantiate(twitchNameFireworksPrefab, position).GetComponent<TwitchNameFireworks>()->Initialize(names);
}

void TwitchChatController::OnLocalizationLanguageChange() {
    if (instance && instance->voteListCanvasLogic) instance->voteListCanvasLogic->OnLocalizationLanguageChange();
}

std::string TwitchChatController::GetRandomFakeUsername() {
    // Numbers can repeat. A repeated name is treated as the same viewer, so its vote may move
    // instead of adding one.
    return "FakeUser" + std::to_string(Random::Range(9999, 99999));
}

// Takes a random word of the current language and sends it through AddVote, so test votes meet the
// same checks as real ones and may be refused for a disabled item.
void TwitchChatController::AddFakeVote() {
    std::vector<std::string> words;
    const auto list = TwitchTermMapper::allLanguageShortNames.find(LocalizationManager::CurrentLanguage());
    if (list == TwitchTermMapper::allLanguageShortNames.end()) return;
    for (const auto& word : list->second) {
        // Entries can be unset or blank, and neither could stand for an item.
        if (word && !word->empty()) words.push_back(*word);
    }
    if (!words.empty()) AddVote(GetRandomFakeUsername(), ToLower(Random::Pick(words)));
}

void TwitchChatController::ReadDebugKeys() {
    if (Input::GetKeyUp(debugPrintChannelsKeyCode)) {
        std::string text = "Joined channels:\n";
        for (const std::string& channel : joinedChannels) text += channel + "\n";
        Log::Info(text);
    }
    if (Input::GetKeyUp(debugFakeVoteKeyCode)) AddFakeVote();
    if (Input::GetKeyUp(debugFakeVote100KeyCode)) {
        // These votes come after this frame's PublishTopList call, so they go out together in a
        // later update.
        for (int i = 0; i < 100; ++i) AddFakeVote();
    }
    if (Input::GetKeyUp(debugPrintVotesKeyCode)) {
        std::string text = "Votes:\n";
        for (const auto& [user, item] : userVotes) text += user + " : " + item + "\n";
        Log::Info(text);
    }
    // Needs no votes or placed piece: the burst starts at the vote list with twenty made-up names.
    if (Input::GetKeyUp(debugTestFireworksKeyCode) && twitchNameFireworksPrefab && voteListCanvasLogic) {
        std::vector<std::string> names;
        for (int i = 0; i < 20; ++i) names.push_back(GetRandomFakeUsername());
        Instantiate(twitchNameFireworksPrefab, voteListCanvasLogic->SceneObject())
            .GetComponent<TwitchNameFireworks>()
            ->Initialize(names);
    }
}

}  // namespace tarnwick
