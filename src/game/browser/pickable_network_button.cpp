/*
 * Runs the buttons, text fields and room rows of the online sheet: hosting, finding rooms, joining
 * by list, code or address, regions and the streaming channel. A press passes through OnAccept to
 * DoJob, which mostly changes state; Update then applies the visibility rule each frame, so shown
 * buttons pick up the new state without being told. The current sub-page, the result page and the
 * flags for searching, joining and pinging are shared by the buttons, and the room list is shared
 * by the whole file. A join masks the buttons first; a failed one must leave through EndJoin,
 * which undoes the masks and flags, while a successful one keeps them until the main menu starts
 * again.
 */
#include "game/browser/pickable_network_button.h"

#include <cctype>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/input/desktop.h"
#include "engine/net/http.h"
#include "engine/net/net_component.h"
#include "engine/net/net_host.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/browser/switch_connect_button.h"
#include "game/core/enum_names.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_state.h"
#include "game/core/session_start.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/frame/game_entry.h"
#include "game/frame/game_tuning.h"
#include "game/frame/twitch_settings.h"
#include "game/frame/ui_extension.h"
#include "game/frame/version.h"
#include "game/input/controller.h"
#include "game/input/on_screen_keyboard.h"
#include "game/net/lobby_manager.h"
#include "game/net/user_message_manager.h"
#include "game/party/twitch_chat_controller.h"
#include "game/rules/room_rules.h"
#include "game/services/available_region.h"
#include "game/services/cloud_config.h"
#include "game/services/data_manager.h"
#include "game/services/room_data.h"
#include "game/services/room_manager.h"
#include "game/startup/room_dialogs.h"
#include "game/startup/ui_room_list_window.h"
#include "game/tablet/tablet_main_menu_home.h"
#include "sdk/chat_client.h"
#include "sdk/outside_links.h"
#include "sdk/relay/relay_service.h"

namespace tarnwick {
namespace {

using Job = PickableNetworkButton::NetworkButtonJobs;
using State = PickableNetworkButton::NetworkPageStates;
using Priority = UserMessageManager::UserMsgPriority;

/// What the last refresh of the list found, in the room list's order.
std::vector<RoomData> listedRooms;
// The list is file-wide state that outlives any one button, so it has to be emptied on an engine
// reset or rows of an earlier run could be shown and pressed.
const bool forgetsListedRooms = Resets::Add(Resets::Engine, [] { listedRooms.clear(); });

// Takes a localization term, not finished text, and translates it here. Without a message manager
// the notice is dropped silently, so callers must not depend on the player having seen it.
void Notice(const std::string& term, float seconds, bool tiedToScene) {
    if (const auto notices = UserMessageManager::Instance()) {
        notices->UserMessage(Translate(term), seconds, Priority::Hi, tiedToScene);
    }
}

bool UsesRelay() { return SessionStart::Instance().useEngineRelay; }

// With no lobby manager there is no lobby joined from elsewhere, so the player counts as host and
// the host's settings can be chosen beforehand.
bool HostsHere() { return !LobbyManager::Instance() || LobbyManager::Instance()->isHost; }

/// Regions come from the relay service's region store, which only some operators run.
bool RegionsOffered() { return !RelaySettings::RegionStore().empty(); }

// The index is a position in the relay's region list. Values outside it, such as the -1 that the
// filter button uses for no filter, read as "all", which also covers a stored index when the list
// is still empty.
std::string RegionName(int index) {
    const auto& regions = RelayConstants::AvailableRegions();
    if (index < 0 || index >= Count(regions)) return Translate("Network/All");
    return regions[index]->LocalizedName();
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void SetTextAlpha(const Ref<Text>& text, float alpha) {
    if (text) text->SetAlpha(alpha);
}

}  // namespace

// Class-wide

void PickableNetworkButton::BackToMainNetworkMenu() {
    networkMenuCurrentState = State::MainNetworkMenu;
    currentResultPage = 0;
}

// Returning to the main menu is where a join that went through gives the buttons back. The
// exchange reads and clears the flag in one step, so masks set for another reason are left alone
// when no join was under way.
void PickableNetworkButton::OnMainMenuStarted() {
    BackToMainNetworkMenu();
    if (std::exchange(joining, false)) PickableButton::ResetMasks();
}

// Keeps ASCII letters and digits, raises them to upper case and drops the rest, so "ab-1 2"
// becomes "AB12". The length is tested after the cleaning, so separators and spaces in a pasted
// code do no harm; a result that is too short or too long gives nullopt.
std::optional<std::string> PickableNetworkButton::CleanCode(const std::string& input) {
    std::string code;
    for (const char c : input) {
        const auto byte = static_cast<unsigned char>(c);
        // The test for ASCII comes first, so bytes of multi-byte characters are dropped whatever
        // the C locale says. The unsigned cast is needed because isalnum is undefined for negative
        // char values.
        if (byte < 0x80 && std::isalnum(byte)) code += static_cast<char>(std::toupper(byte));
    }
    if (code.size() != kLobbyCodeLength) return std::nullopt;
    return code;
}

// Text that is no number gives the fallback port. A number is returned as it was parsed, without a
// range test, so "0" comes back as 0 and is turned away later by JoinGameManual.
int PickableNetworkButton::ParsePort(const std::string& text) {
    const auto port = ParseInt(text);
    return port ? *port : kFallbackPort;
}

// Lifecycle

void PickableNetworkButton::Awake() {
    PickableButton::Awake();
    // The base already listens for the refresh event.
    if (job == Job::Back) InventoryPage::screenBackButton = *this;
}

// Fills the fields from the saved settings. Buttons without a field have nothing to prepare and
// leave early.
void PickableNetworkButton::Start() {
    PickableButton::Start();
    const GameTuning& tuning = GameTuning::Instance();
    if (!inputField) return;
    switch (job) {
        case Job::IpAddress:
            // An empty address or "localhost" is not written into the field, which then keeps its
            // placeholder.
            if (!tuning.networkAddress.empty() && tuning.networkAddress != "localhost") {
                inputField->SetValue(tuning.networkAddress, false);
            }
            break;
        case Job::Port:
            // The port is shown as the placeholder and not as the value, so the field still counts
            // as empty and typing starts from nothing.
            if (inputField->placeholder) inputField->placeholder->text = std::to_string(tuning.networkPort);
            break;
        case Job::TwitchChannelName: inputField->SetValue(tuning.twitchChannelName, false); break;
        default: break;
    }
}

// Applies the visibility rule every frame. That is why DoJob can change a static or a setting and
// return without refreshing any label itself.
void PickableNetworkButton::Update() {
    PickableButton::Update();
    if (!visible || !initialized) return;
    // Half transparency marks a button that is resting or a room that cannot be joined, as well as
    // a player who is away.
    SetAlpha(deactivatedInBook || isAFK ? 0.5f : 1);
    ApplyVisibilityRule();
}

void PickableNetworkButton::Enable(bool onOff) {
    PickableButton::Enable(onOff);
    // Opening the list starts a search by itself, but just from the refresh button and on the
    // book's current page; otherwise each button enabled with the sheet would ask for the list.
    if (onOff && job == Job::RefreshSearch && networkMenuCurrentState == State::FindMatch && OnCurrentPage()) {
        RefreshSearch();
    }
    if (inputField) inputField->SetEnabled(onOff);
    if (job == Job::TwitchChannelName && inputField) {
        // Enable can run many times in a button's life. Disconnecting first keeps one handler per
        // button instead of adding another each time. The handler takes back the mark of a refused
        // name as soon as the player edits it.
        inputField->onValueChanged.Disconnect(*this);
        inputField->onValueChanged.Connect(*this, [](const std::string&) {
            if (TwitchChatController::Instance()) TwitchChatController::Instance()->invalidChannelFlag = false;
        });
    }
}

void PickableNetworkButton::HandleEvent(GameEvent& e) {
    const auto* special = e.As<SpecialUIEvent>();
    // The event reaches every listening button, so the job is tested to let the refresh button
    // alone answer it.
    if (special && special->specialUiType == SpecialUIEvent::SpecialUI::REFRESHSEARCH && job == Job::RefreshSearch &&
        networkMenuCurrentState == State::FindMatch) {
        RefreshSearch();
    }
}

bool PickableNetworkButton::OnCurrentPage() const { return inventoryBook && Book()->currentPage == pageNumber; }

// Looks

void PickableNetworkButton::SetAlpha(float alpha) {
    PickableButton::SetAlpha(alpha);
    for (const auto& text : {numPlayersText, regionText, matchProgressText, gameModeText, lobbyTagText}) {
        SetTextAlpha(text, alpha);
    }
}

// A request to show is narrowed by the sub-page: the button appears if its page is the current one
// or AlwaysOn. Rules can therefore pass true without testing the page themselves.
void PickableNetworkButton::Show(bool show) {
    const bool visible = show && (networkPage == networkMenuCurrentState || networkPage == State::AlwaysOn);
    PickableButton::Show(visible);
    for (const auto& text : {numPlayersText, regionText, matchProgressText, gameModeText, lobbyTagText}) {
        if (text) text->SetEnabled(visible);
    }
    // The join button shows once its field holds a full code. If the field were hidden along with
    // the button, there would be nowhere to type the code that brings the button back.
    if (inputField && job != Job::JoinLobbyByCode) inputField->SceneObject().SetActive(visible);
    if (visible && inputField && inputField->placeholder) {
        inputField->placeholder->SetEnabled(inputField->Value().empty());
    }
}

// Decides for each job whether the button shows and what it says. It runs each frame, so whatever
// it starts needs a guard against starting again. A case that returns without calling Show leaves
// the visibility as it was.
void PickableNetworkButton::ApplyVisibilityRule() {
    const GameTuning& tuning = GameTuning::Instance();
    const auto controller = TwitchChatController::Instance();
    switch (job) {
        case Job::PublicToggle:
        case Job::RegionText: return Show(HostsHere());
        case Job::LobbyTagCycle:
            Show(HostsHere());
            return SetText(buttonText,
                           Translate(GameState::GetLocalizedGameLobbyTagName(SessionStart::Instance().lobbyTag)));
        case Job::RegionCycle: {
            Show(true);
            if (!RegionsOffered()) return SetText(buttonText, Translate("Network/NoRelay"));
            // The flag makes this first search happen once; without it each frame would start
            // another. Later attempts come from a press on this button while the region list is
            // empty.
            if (!regionsAsked) FindRegions();
            if (regionsMissing) return SetText(buttonText, Translate("Network/NoRegions"));
            // The order of the answers matters: a chosen region's name wins even while pings are
            // still out, then the dots show a search in progress, and automatic choice is the
            // label when neither applies.
            const std::string name = CurrentRelayRegionName();
            return SetText(buttonText, !name.empty()     ? name
                                       : waitingForPings ? "..."
                                                         : Translate("Network/AutoDetect"));
        }
        case Job::RegionDetect:
            Show(true);
            return SetText(buttonText, waitingForPings ? "..." : Translate("Network/AutoDetect"));
        case Job::RegionFilterButton: Show(true); return SetText(buttonText, RegionName(tuning.regionFilterIndex));
        case Job::JoinLobbyByCode: {
            // The field belongs to the code's own plate, and stays.
            return Show(inputField && inputField->Value().size() == kLobbyCodeLength);
        }
        case Job::SearchResult: return ShowResult();
        // Onwards while a later page has rooms, back while there is a page before.
        case Job::Next: return Show((currentResultPage + 1) * kResultsPerPage < Count(listedRooms));
        case Job::Prev: return Show(currentResultPage >= 1);
        case Job::NumPublicGamesFound:
            Show(true);
            return SetText(buttonText, Translate("Network/Games Found", Count(listedRooms)));
        case Job::LoadingSpinner: return Show(searching);
        case Job::Help:
        case Job::MyIP:
        // Addresses and their help matter for direct connections, so they are hidden while the
        // relay is in use. The help button also needs a link to open.
        case Job::ShowIP: return Show(!UsesRelay() && (job != Job::Help || outside_links::kOnlineHelp.IsSet()));
        case Job::HelpAlwaysOn: return Show(outside_links::kOnlineHelp.IsSet());
        case Job::BugReport: return Show(outside_links::kBugReportForm.IsSet());
        case Job::FunReport: return Show(outside_links::kFeedbackForm.IsSet());
        case Job::ToggleHosting:
            Show(NetComponent::IsServer());
            return SetText(buttonText,
                           Translate(NetHost::IsListening() ? "Network/Stop Hosting" : "Network/Start Hosting"));
        case Job::HostingPort:
        case Job::IpFriendMessage:
        case Job::MyInternalIP: return Show(NetComponent::IsServer() && !UsesRelay());
        // The streaming lines keep to their own state of the sheet, like everything on it.
        case Job::TwitchChannelConnectedMessage:
            Show(true);
            if (!controller) return;
            return SetText(buttonText,
                           Translate(controller->currentChannelConnected ? "Options/Twitch/Joined Successfully"
                                                                         : "Options/Twitch/Awaiting Valid Channel"));
        case Job::TwitchChannelConnectedCheckMark:
            Show(true);
            if (!controller) return;
            // A refused name is cleared from the settings, so an empty name can mean either
            // nothing entered or something refused. The flag tells them apart: without it the line
            // is blank, with it the marks below still apply.
            if (tuning.twitchChannelName.empty() && !controller->invalidChannelFlag) return SetText(buttonText, "");
            return SetText(buttonText, controller->currentChannelConnected ? "<color=#5a9e3a>✓</color>"
                                       : controller->tryingToConnect       ? "<color=#b08a00>...</color>"
                                                                           : "<color=#e5483f>✗</color>");
        case Job::TwitchMustBePartyModeMessage:
            if (!controller) return;
            return Show(LobbyManager::Instance() && RoomRules::Instance().gameMode != GameMode::PARTY);
        case Job::ShowLobbyCode:
        case Job::MyLobbyCode:
        case Job::LobbyCodeHelpMessage: return Show(UsesRelay());
        case Job::DebugBackground: return Show(GameState::debugMode);
        // Its visibility is left untouched here.
        case Job::InviteFriends: return;
        default: return Show(true);
    }
}

// Fills one row from the room list and copies what a press needs into the button, because
// JoinSearchResult reads these members and not the list. Rows past the end of the list are hidden.
void PickableNetworkButton::ShowResult() {
    if (networkMenuCurrentState != State::FindMatch) return Show(false);
    // Pages and slots count from zero. If a page held 4 rows, slot 1 of page 2 would show room 2 *
    // 4 + 1 = 9, the tenth in the list.
    const int index = currentResultPage * kResultsPerPage + resultSlot;
    if (index >= Count(listedRooms)) return Show(false);
    const RoomData& room = listedRooms[index];
    Show(true);
    resultRoomUuid = room.roomUuid;
    resultFull = room.IsFull();
    // Any state other than Ready counts as a match in progress, which dims the row and makes
    // JoinSearchResult refuse it.
    matchProgress = room.roomState == RoomState::Ready ? 0 : 1;
    deactivatedInBook = matchProgress != 0 || resultFull;
    // As the room list reads them: the host's own player takes a seat, and a new room has no owner yet.
    const bool owned = !room.roomOwner.empty() && room.roomOwner != RoomData::kNoOwner;
    SetText(buttonText, owned ? room.roomOwner : Translate(RoomData::kNoOwner));
    // One seat is taken off for the host's own player, so a count of 3 reads "2/4". The lower
    // bound of 2 makes counts of 0 and 1 read "1/4" and keeps the unsigned subtraction from
    // wrapping round.
    SetText(numPlayersText, fmt::format("{0}/4", std::clamp(room.roomCurrentPlayers, 2u, RoomData::kSeats) - 1));
    SetText(gameModeText, GameState::GetLocalizedGameModeName(static_cast<GameMode>(room.roomMode)));
    // The tag arrives as a name and may match no known tag; the row then shows an empty tag
    // instead of a wrong one.
    const auto tag = EnumFromName<LobbyTags>(room.roomTag);
    SetText(lobbyTagText, tag ? GameState::GetLocalizedGameLobbyTagName(*tag) : "");
    SetText(matchProgressText, Translate(matchProgress ? "Network/In A Match" : "Network/Waiting"));
}

// Presses

void PickableNetworkButton::OnAccept(Ref<PickCursor> cursor) {
    // A button that cannot be clicked skips both its job and the base class's handling of the
    // press.
    if (cantClick) return;
    Log::Info("Online sheet: {} pressed", Name());
    DoJob(cursor);
    PickableButton::OnAccept(cursor);
}

// Starts the search for regions and returns at once. The flags are set before the task begins, so
// the frames that follow show the dots and do not start a second search.
void PickableNetworkButton::FindRegions() {
    regionsAsked = true;
    regionsMissing = false;
    waitingForPings = true;
    Guarded("finding the relay's regions", [] {
        RegionPinger::FindRegions().OnDone([](const Task<>& found) {
            waitingForPings = false;
            // A failed search is reported as missing regions just when none are known. If an
            // earlier search left some, they stay usable.
            regionsMissing = found.Failed() && RelayConstants::AvailableRegions().empty();
            if (found.Failed()) Log::Warning("The relay's regions could not be found");
        });
    });
}

// Carries out the press. Most cases only change state, which Update shows on the next frame; the
// longer jobs are handed to their own methods.
void PickableNetworkButton::DoJob(Ref<PickCursor> cursor) {
    SessionStart& start = SessionStart::Instance();
    GameTuning& tuning = GameTuning::Instance();
    switch (job) {
        case Job::HostGame: return StartHosting();
        case Job::HostGameP2P:
            // A direct game must not carry relay data into hosting, so the relay is switched off
            // and the match information dropped before StartHosting runs.
            start.useEngineRelay = false;
            start.matchInfo.reset();
            return StartHosting();
        case Job::FindMatch:
            networkMenuCurrentState = State::FindMatch;
            currentResultPage = 0;
            return RefreshSearch();
        case Job::ManualConnection: networkMenuCurrentState = State::ManualConnectionMenu; return;
        case Job::RegionCycle: {
            const auto& regions = RelayConstants::AvailableRegions();
            if (regions.empty()) {
                // A store that failed before is asked again.
                if (RegionsOffered() && !waitingForPings) FindRegions();
                return;
            }
            const auto found = std::ranges::find(regions, start.selectedRegion);
            // No selection, or one that is no longer in the list, gives -1, so the next press
            // picks region 0. With three regions, index 2 moves to (2 + 1) % 3 = 0. The division
            // is safe from zero because an empty list returned above.
            const int index = found == regions.end() ? -1 : static_cast<int>(found - regions.begin());
            start.selectedRegion = regions[(index + 1) % Count(regions)];
            return;
        }
        case Job::RegionFilterButton: {
            // Steps through the regions and then to -1, which means all. With three regions the
            // order is -1, 0, 1, 2, -1; with none it stays at -1.
            const int next = tuning.regionFilterIndex + 1;
            tuning.regionFilterIndex = next < Count(RelayConstants::AvailableRegions()) ? next : -1;
            return RefreshSearch();
        }
        case Job::LobbyTagCycle: {
            using enum LobbyTags;
            const LobbyTags tag = start.lobbyTag;
            // A fixed cycle of four tags. Any tag outside it goes to Fun, so a press always lands
            // back in the cycle.
            start.lobbyTag = tag == Fun           ? Competitive
                             : tag == Competitive ? Beginner
                             : tag == Beginner    ? CustomLevels
                                                  : Fun;
            return;
        }
        case Job::JoinLobbyByCode: return JoinGameByCode();
        case Job::EnterLobbyCode: return EditField(cursor, nullptr, true);
        case Job::PasteLobbyCode: return PasteLobbyCode();
        case Job::RefreshSearch:
            // The button rests for a while after a press, and Update dims it meanwhile.
            deactivatedInBook = true;
            RestAfterRefresh();
            return RefreshSearch();
        case Job::SearchResult: return JoinSearchResult();
        case Job::Next:
            // The bound is tested again at the press because a search may have replaced the list
            // with a shorter one. If a page held 4 rows, 9 rooms would stop at page 2, since 3 * 4
            // is not below 9.
            if ((currentResultPage + 1) * kResultsPerPage < Count(listedRooms)) ++currentResultPage;
            return;
        case Job::Prev: currentResultPage = std::max(0, currentResultPage - 1); return;
        case Job::IpAddress: return EditField(cursor, &PickableNetworkButton::SetIP, true);
        case Job::Port: return EditField(cursor, &PickableNetworkButton::SetPort, true);
        case Job::JoinGame:
            // With its spinner beside it, the connect button shows that the connection is being tried.
            if (const auto connect = GetComponent<SwitchConnectButton>()) connect->TryConnect(cursor);
            return JoinGameManual();
        case Job::Help:
        case Job::HelpAlwaysOn: return outside_links::kOnlineHelp.Open();
        case Job::BugReport: return outside_links::kBugReportForm.Open(Http::Escape(VersionNumber()));
        case Job::FunReport: return outside_links::kFeedbackForm.Open(Http::Escape(VersionNumber()));
        case Job::ToggleHosting:
            if (!NetComponent::IsServer()) return;
            if (!NetHost::IsListening()) {
                Log::Warning(
                    "================================ StartHostingInTreehouse ================================");
                start.startLocal = false;
            } else {
                Log::Warning("================================ StopHosting ================================");
            }
            return;
        case Job::TwitchChannelName: return EditField(cursor, &PickableNetworkButton::SetTwitchChannelName, false);
        case Job::ShowIP: showIp = !showIp; return;
        case Job::ShowLobbyCode: showCode = !showCode; return;
        case Job::Back:
            // Back leaves the sheet from its main menu alone; from a deeper sub-page it goes up to
            // that menu. In both cases the state is reset, so the sheet opens at its main menu
            // next time.
            if (networkMenuCurrentState == State::MainNetworkMenu && inventoryBook) {
                Book()->GotoPage(PageTypes::TabletInterface, false, false);
            }
            return BackToMainNetworkMenu();
        default: return;
    }
}

void PickableNetworkButton::RestAfterRefresh() {
    RunAfter(kTimeBetweenRefreshHit, [this] { deactivatedInBook = false; });
}

// Hands the input to the field and, once editing ends, passes the text to `store`. A null `store`
// leaves the text in the field, as for the lobby code, which the join button reads later.
void PickableNetworkButton::EditField(Ref<PickCursor> cursor, void (PickableNetworkButton::*store)(const std::string&),
                                      bool keyboard) {
    if (!inputField) return;
    if (keyboard) OnScreenKeyboard::Open(cursor);
    // The book's buttons are masked while the keyboard belongs to the field.
    Controller::LockInputField(inputField, [self = Ref<PickableNetworkButton>(*this), store](const std::string& text) {
        // The masks are released before the button is tested, so the book becomes usable again
        // even if this button is gone by the time editing ends.
        PickableButton::ResetMasks();
        if (self && store) (*self.*store)(text);
    });
}

void PickableNetworkButton::SetIP(const std::string& text) {
    GameTuning::Instance().networkAddress = text;
    Log::Info("Ip set to:{}", text);
}

void PickableNetworkButton::SetPort(const std::string& text) {
    GameTuning::Instance().networkPort = ParsePort(text);
    Log::Info("port set to:{}", GameTuning::Instance().networkPort);
}

// As the tablet's streaming page keeps it: a name that the chat cannot carry is refused, and marked.
void PickableNetworkButton::SetTwitchChannelName(const std::string& text) {
    GameTuning& tuning = GameTuning::Instance();
    const std::string name = twitch_settings::ChannelOf(text);
    // An empty name is accepted, which lets the player clear the channel without being shown an
    // error.
    if (!name.empty() && !ChatClient::IsValidChannelName(name)) {
        if (TwitchChatController::Instance()) TwitchChatController::Instance()->invalidChannelFlag = true;
        tuning.twitchChannelName.clear();
    } else {
        tuning.twitchChannelName = text;
    }
    // Both branches are saved, so a refused name also replaces the earlier channel in the settings
    // with an empty one.
    twitch_settings::Save();
    Log::Info("Twitch channel name set to: {}", tuning.twitchChannelName);
}

// The list of rooms

void PickableNetworkButton::RefreshSearch() {
    // Asks for the list without waiting for it. The page goes back to the first even when no query
    // is sent, so the shown page cannot lie beyond a shorter list. One query runs at a time, and
    // both callbacks must clear `searching`, or the spinner would stay and later refreshes would
    // be ignored.
    currentResultPage = 0;
    if (!CloudConfig::IsSet() || searching) return;
    searching = true;
    RoomManager::Instance().QueryRoomList(
        [](std::vector<RoomData> rooms) {
            searching = false;
            // Sorted before it replaces the old list, because rows find their room by index. If
            // the query fails, the old list stays in place.
            UIRoomListWindow::SortRooms(rooms);
            listedRooms = std::move(rooms);
        },
        [](const std::string& text) {
            searching = false;
            Log::Warning("The list of rooms did not come: {}", text);
        });
}

// Hosting and joining

Ref<TabletMainMenuHome> PickableNetworkButton::Home(const PickableNetworkButton& button) {
    if (!button.inventoryBook) return nullptr;
    // Inactive objects are searched too, since the home page may be switched off while another
    // page of the book is open.
    return button.Book()->GetComponentInChildren<TabletMainMenuHome>(Search::IncludeInactive);
}

// Prepares online play and opens the window that asks for the room's settings. The room is created
// when that window calls `create`, and the lobby scene is entered after the service has answered.
void PickableNetworkButton::StartHosting() {
    Log::Info("================================ StartHosting ================================");
    SessionStart& start = SessionStart::Instance();
    start.startLocal = false;
    RoomRules::Instance().gameMode = GameTuning::Instance().defaultGameMode;
    const Ref<TabletMainMenuHome> home = Home(*this);
    if (!home || !CloudConfig::IsSet()) return Notice("Rooms/NoService", 3, false);
    home->PrepareOnlinePlay();
    // The room's mode, tag and password are asked as the room list asks them.
    const auto create = [home](GameMode mode, LobbyTags tag, const std::string& password) {
        UIExtension::OpenWaiting(*GameEntry::ui);
        RoomManager::Instance().CreateRoom(
            mode, tag, password,
            [home](const RoomData&) {
                UIExtension::CloseWaiting(*GameEntry::ui);
                // The answer comes later, when the book may already be gone, so the reference is
                // tested again.
                if (home) home->GoToLobbyScene();
            },
            [](const std::string& text) {
                UIExtension::CloseWaiting(*GameEntry::ui);
                UIExtension::OpenConfirmWindow(*GameEntry::ui, text, [] {});
            });
    };
    GameEntry::ui->OpenWindow(UIWindowId::UICreateRoomWindow, UICreateRoomWindowData{create, {}});
}

// The common first step of the joins. It masks the buttons so that no second press can interfere;
// EndJoin lifts the masks on failure, OnMainMenuStarted after a join that went through.
void PickableNetworkButton::JoinGame() {
    PickableButton::maskAll = true;
    SessionStart::Instance().startLocal = false;
}

void PickableNetworkButton::JoinSearchResult() {
    // These are the values ShowResult copied for the row as it was last drawn. An empty id means
    // the row has never been filled.
    if (matchProgress != 0 || resultFull || resultRoomUuid.empty()) {
        return Notice("Network/Game In Progress No Join", 3, false);
    }
    JoinGame();
    JoinRoom(*this, resultRoomUuid);
}

void PickableNetworkButton::JoinGameByCode() {
    if (!inputField) return;
    const auto code = CleanCode(inputField->Value());
    // The code is tested before JoinGame, so a bad one costs a notice and leaves no masks to undo.
    // A good one is used directly as the room's id.
    if (!code) return Notice("Network/InvalidLobbyCode", 2, true);
    JoinGame();
    JoinRoom(*this, *code);
}

void PickableNetworkButton::PasteLobbyCode() {
    const auto code = CleanCode(Desktop::ClipboardText());
    if (!code) return Notice("Network/InvalidLobbyCode", 2, true);
    // JoinGameByCode reads the code back from the field, so it has to be written there first. It
    // is already clean, and cleaning it again changes nothing.
    if (inputField) inputField->SetValue(*code);
    JoinGameByCode();
}

// Joins a host by address without asking the room service: the room data is made up here from the
// settings, and the lobby scene is loaded directly.
void PickableNetworkButton::JoinGameManual() {
    Log::Warning("================================ JoinGameManual ================================");
    GameTuning& tuning = GameTuning::Instance();
    SessionStart& start = SessionStart::Instance();
    start.startLocal = false;
    start.useEngineRelay = false;
    const Ref<TabletMainMenuHome> home = Home(*this);
    if (!home || tuning.networkAddress.empty() || tuning.networkPort <= 0) {
        return EndJoin(Translate("Network/No Address"));
    }
    JoinGame();
    joining = true;
    home->PrepareOnlinePlay();
    // A host that no room service started admits whoever comes, without a ticket.
    RoomData room;
    // No service has given this room an id, so the address serves as one.
    room.roomUuid = tuning.networkAddress;
    room.hostIp = tuning.networkAddress;
    room.hostPort = tuning.networkPort;
    // The room has to be in place before the lobby scene is entered, as this is how the address
    // and port are passed on.
    RoomManager::Instance().curRoomData = room;
    home->GoToLobbyScene();
}

// Queries the room, checks it, asks for a password if there is one, and then joins. Each step runs
// in a later callback, and each failure ends in EndJoin. It is static and takes a reference that
// may be null, which counts as having no home page.
void PickableNetworkButton::JoinRoom(Ref<PickableNetworkButton> button, const std::string& roomUuid) {
    const Ref<TabletMainMenuHome> home = button ? Home(*button) : nullptr;
    if (!home || !CloudConfig::IsSet()) return EndJoin(Translate("Rooms/NoService"));
    joining = true;
    home->PrepareOnlinePlay();
    RoomManager& rooms = RoomManager::Instance();
    rooms.isJoining = true;
    UIExtension::OpenWaiting(*GameEntry::ui);
    // The callbacks run after this method has returned, so `home` and `join` itself are captured
    // by value; references to these locals would dangle.
    const auto join = [home](const std::string& uuid, const std::string& password) {
        RoomManager::Instance().JoinRoom(
            uuid, password,
            [home](const RoomData&) {
                UIExtension::CloseWaiting(*GameEntry::ui);
                if (home) home->GoToLobbyScene();
            },
            [](const std::string& text) { EndJoin(text); });
    };
    const auto onRoom = [join](const RoomData& room, const QueryRoomResponse&) {
        // The room is checked afresh because a listed row may be out of date and a typed code has
        // not been checked at all. Full and playing rooms are refused before the player is asked
        // for a password.
        if (room.IsFull()) return EndJoin("房间已满");
        if (room.roomState == RoomState::Gameing) return EndJoin("游戏中不支持加入");
        if (room.roomPassword.empty()) return join(room.roomUuid, "");
        // The waiting screen is closed while the player types and opened again when the password
        // is sent. The id is copied because the window answers after this callback has ended.
        UIExtension::CloseWaiting(*GameEntry::ui);
        const std::string uuid = room.roomUuid;
        const auto withPassword = [join, uuid](const std::string& password) {
            UIExtension::OpenWaiting(*GameEntry::ui);
            join(uuid, password);
        };
        // Giving up the password is not an error, so the empty text ends the join without a
        // message.
        GameEntry::ui->OpenWindow(UIWindowId::UIJoinRoomWindow,
                                  UIJoinRoomWindowData{withPassword, [] { EndJoin(""); }});
    };
    rooms.QueryRoom(roomUuid, onRoom, [](const std::string&) { EndJoin("房间不存在"); });
}

// The single way out of a failed or abandoned join. It clears the flags and the current room,
// releases the masks and closes the waiting screen, so it may be called from any step, even before
// a room was found.
void PickableNetworkButton::EndJoin(const std::string& text) {
    joining = false;
    RoomManager::Instance().isJoining = false;
    RoomManager::Instance().curRoomData.reset();
    PickableButton::ResetMasks();
    UIExtension::CloseWaiting(*GameEntry::ui);
    Log::Info("The join ended here: {}", text);
    // Empty text means the player cancelled: everything above is still undone, but there is no
    // sound and no window.
    if (text.empty()) return;
    Audio::PostEvent("UI_Online_JoinFailed");
    UIExtension::OpenConfirmWindow(*GameEntry::ui, text, [] {});
}

}  // namespace tarnwick
