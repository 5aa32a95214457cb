#pragma once

#include <optional>
#include <string>

#include "engine/core/resets.h"
#include "game/cursors/pickable_button.h"

namespace tarnwick {

class InputField;
class TabletMainMenuHome;
struct RoomData;

/// A button of the book's play-online sheet: hosting and joining a room, the list of rooms with its pages and region
/// filter, connecting to a host by its address, the lobby code, the region and tag selectors, the streaming channel
/// and the help and report pages. Its job decides what a press does and when it shows. Hosting and joining go
/// through the room service as the tablet's room list does, and enter the hub through the tablet's own way there.
class PickableNetworkButton : public PickableButton {
public:
    // The values are those that the sheets were laid out with; new jobs go at the end.
    enum class NetworkButtonJobs {
        HostGame = 0,
        PublicToggle = 1,
        JoinFriends = 2,
        FindMatch = 3,
        ManualConnection = 4,
        FindPublicGameTitle = 5,
        RefreshSearch = 6,
        SearchResult = 7,
        Next = 8,
        Prev = 9,
        HostGameP2P = 10,
        IpAddress = 11,
        Port = 12,
        JoinGame = 13,
        Help = 14,
        ToggleHosting = 15,
        InviteFriends = 16,
        MyIP = 17,
        HostingPort = 18,
        IpFriendMessage = 19,
        MyInternalIP = 20,
        BugReport = 21,
        Back = 22,
        RegionCycle = 23,
        RegionText = 24,
        FunReport = 25,
        TwitchChannelName = 26,
        TwitchChannelConnectedMessage = 27,
        TwitchChannelConnectedCheckMark = 28,
        TwitchMustBePartyModeMessage = 29,
        HelpAlwaysOn = 30,
        BackgroundImage = 31,
        RegionFilterButton = 32,
        NumPublicGamesFound = 33,
        RegionDetect = 34,
        DebugBackground = 35,
        LoadingSpinner = 36,
        LobbyTagCycle = 37,
        JoinLobbyByCode = 38,
        EnterLobbyCode = 39,
        ShowIP = 40,
        ShowLobbyCode = 41,
        MyLobbyCode = 42,
        LobbyCodeHelpMessage = 43,
        PasteLobbyCode = 50,
    };

    /// The sheet's states; a button shows on its own state only, unless it is always on.
    enum class NetworkPageStates { MainNetworkMenu = 0, FindMatch = 1, ManualConnectionMenu = 2, AlwaysOn = 3 };

    /// Seconds that the refresh button rests after a press.
    static constexpr float kTimeBetweenRefreshHit = 3.0f;
    /// The room service's codes: five letters and digits.
    static constexpr std::size_t kLobbyCodeLength = 5;
    /// Rooms on one page of the list.
    static constexpr int kResultsPerPage = 5;
    /// Where a port that is not a number leads.
    static constexpr int kFallbackPort = 17778;

    static inline NetworkPageStates networkMenuCurrentState = NetworkPageStates::MainNetworkMenu;
    static inline int currentResultPage = 0;
    static inline bool showIp = false;
    static inline bool showCode = false;

    NetworkButtonJobs job = NetworkButtonJobs::BackgroundImage;
    NetworkPageStates networkPage = NetworkPageStates::MainNetworkMenu;
    /// Of an address, port, lobby code or channel button.
    Ref<InputField> inputField;

    // A room of the list, on a search result
    int matchProgress = 0;
    bool isAFK = false;
    /// Its place on the page, from 0.
    int resultSlot = 0;
    std::string resultRoomUuid;
    bool resultFull = false;
    /// The relay's regions: asked for when the sheet first shows its region plate, and found or not.
    static inline bool waitingForPings = false;
    static inline bool regionsAsked = false;
    static inline bool regionsMissing = false;
    Ref<Text> numPlayersText, regionText, matchProgressText, gameModeText, lobbyTagText;

    static void BackToMainNetworkMenu();
    /// Fills the region list from the relay's store and selects the closest region.
    static void FindRegions();
    /// The main menu starts the sheet afresh; a join that led here from a failed connection is over.
    static void OnMainMenuStarted();
    /// Upper case, only letters and digits, and exactly a code's length; none otherwise.
    static std::optional<std::string> CleanCode(const std::string& input);
    /// A text that is not a whole number gives the fallback port.
    static int ParsePort(const std::string& text);
    /// For the skills of a room's players, "n,mean1,deviation1,mean2,deviation2,...": how fair a match the main user
    /// would make with them, from 0 to 1, or -1 for a text of another form.
    static double CalcMatchQuality(const std::string& skills);
    /// The same players' means, each rounded and followed by a blank; "fail" for a text of another form.
    static std::string ReadableSkill(const std::string& skills);

    /// A join is under way; it ends with the hub, or with the book's buttons free again.
    static bool Joining() { return joining; }

    void RefreshSearch();
    void SetIP(const std::string& text);
    void SetPort(const std::string& text);
    void SetTwitchChannelName(const std::string& text);

    void OnAccept(Ref<PickCursor> cursor) override;
    void Enable(bool onOff = true) override;
    void SetAlpha(float alpha) override;
    void HandleEvent(GameEvent& e) override;
    void Show(bool show);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void DoJob(Ref<PickCursor> cursor);
    void ApplyVisibilityRule();
    void ShowResult();
    bool OnCurrentPage() const;

    void StartHosting();
    void JoinGame();
    void JoinGameByCode();
    void JoinGameManual();
    void PasteLobbyCode();
    void JoinSearchResult();
    void EditField(Ref<PickCursor> cursor, void (PickableNetworkButton::*store)(const std::string&), bool keyboard);
    void RestAfterRefresh();

    static Ref<TabletMainMenuHome> Home(const PickableNetworkButton& button);
    /// Looks the room up, asks for its password when it has one, and enters the hub as its client.
    static void JoinRoom(Ref<PickableNetworkButton> button, const std::string& roomUuid);
    /// The join came to nothing: the book answers again, and the player is told why.
    static void EndJoin(const std::string& text);

    static inline bool searching = false;
    static inline bool joining = false;
    static inline const bool forgetsPages = Resets::Add(Resets::Engine, [] {
        networkMenuCurrentState = NetworkPageStates::MainNetworkMenu;
        currentResultPage = 0;
        showIp = showCode = searching = joining = false;
    });
};

}  // namespace tarnwick
