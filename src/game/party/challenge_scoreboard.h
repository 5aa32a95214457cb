#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/core/animals.h"
#include "game/input/input_receiver.h"
#include "game/party/base_scoreboard.h"
#include "game/party/name_popup_host.h"
#include "game/services/user_info.h"

namespace tarnwick {

class Animator;
class Camera;
class FavouriteButton;
class GenericButton;
class CanvasGroup;
class ChallengeBoardHost;
class GamePlayer;
class HighscoreDisplayEntry;
class Image;
class PickCursor;
class RetryButton;
class Text;
class TreehouseButton;
struct MapRankResponse;
struct PlayedSnapshotInfo;
struct PostFailure;

/// The board that follows a challenge run: the group's time counting up, each player's portrait, how far along the way
/// they got and their own time to the flag, the coins carried to the goal, the best times, and the level's board of the
/// fastest. Every machine runs
/// its own; only the room's owner's retry and tree-house buttons act.
class ChallengeScoreboard : public BaseScoreboard, public InputReceiver, public NamePopupHost {
public:
    static constexpr int kPlayers = 5;
    static constexpr int kBoardRows = 5;

    struct ChallengePlayer {
        Animals animal = Animals::NONE;
        bool alive = true;
        int coins = 0;
        /// Seconds into the run at which the player finished or died; 0 while running.
        float endTime = 0;
        /// How far along the way from the start to the flag one who fell got, 0 to 1; unknown (1) where the level
        /// has no start or flag.
        float reach = 1;
        bool showing = false;
        Sprite liveSprite, deadSprite;
        std::string accountId;
        bool disconnected = false;

        /// Neither an empty seat nor the dedicated host's placeholder.
        bool Counted() const { return animal != Animals::NONE && animal != Animals::HostUse; }
    };

    /// One entry of a level's board.
    struct ChallengeTimeData {
        /// Seconds on the time board; coins on the coins board.
        float time = 0;
        std::vector<std::string> playerNames;
        std::vector<std::string> playerIds;
    };

    /// What a fetch learned besides the entries. The flags say whether this run set a new best, and whether that best
    /// tops the level's board.
    struct LeaderboardMetadata {
        bool newPersonalBestNoCoins = false;
        bool newPersonalBestAllCoins = false;
        float personalBestNoCoins = 0;
        float personalBestAllCoins = 0;
        bool newWorldRecordNoCoins = false;
        bool newWorldRecordAllCoins = false;
        int scoreIndexNoCoins = -1;
        int scoreIndexAllCoins = -1;
    };
    /// A time and a coin count on the level's boards, as they are kept there; 0 for none.
    struct BoardValues {
        std::int64_t milliseconds = 0;
        int coins = 0;
    };

    enum class NewRecordType {
        NONE,
        PERSONALBESTBOTH,
        PERSONALBESTALLCOIN,
        PERSONALBESTFASTEST,
        WORLDRECORDBOTH,
        WORLDRECORDALLCOIN,
        WORLDRECORDFASTEST
    };

    // ---- Tuning. Times are real seconds. ----
    /// Run seconds that the result clock counts in one real second, within the bounds below for a whole run.
    float timerSpeedMultiplier = 10;
    float minTimerTime = 1;
    float maxTimerTime = 5;
    float timePerCoin = 0.1f;
    float maxCoinTime = 2;
    float coinCounterFillSpeed = 1;
    /// A runner's bar rises to its height in this long; the tally ends only once every bar stands.
    float barFillSeconds = 0.4f;
    Color resultNormalColor = colors::kWhite;
    Color resultFailureColor{0.87f, 0.55f, 0.55f, 1};
    Color selfHighlightColor, otherPeopleColor, newRecordColor, newPersonalBestColor;

    // ---- What the template supplies ----
    std::array<Ref<Image>, kPlayers> characterSprites;
    std::array<Ref<Image>, kPlayers> characterSpritesBg;  // the bars, filled by the share of the way each got
    std::array<Ref<Text>, kPlayers> runnerTimes;          // over the bars: each finisher's own time
    std::array<Color, kPlayers> runnerBarColors;          // of the bars of those who reached the flag
    Color fallenBarColor;
    /// `AverageText` says that the clock gives the average of those at the flag, where more than one got there.
    Ref<Text> resultClock, bestTimeText, bestTimeWithCoinsText, coinCounter, coinMultiple, averageText;
    Ref<Text> playerTimesText, levelTitle, levelCodeText, newRecordText;
    /// The code with its copy button, shown for a shared level only.
    Ref<GameObject> levelCodeRow;
    Ref<Image> coinCounterFill, coinBackDrop;
    Ref<Animator> coinExplosion;
    Ref<GameObject> offlineMessage;
    std::vector<Ref<HighscoreDisplayEntry>> fastestTimeEntries, fastestTimeAllCoinsEntries;
    Ref<GameObject> leaderboardContainer, fastestTimesAllCoinsContainer, leaderboardLoadSpinner;
    Ref<CanvasGroup> leaderboardGroup;
    Ref<Text> connectionFailedText, genericErrorText;
    /// Why the service would not take this run's time: a ban's words, or that the board refused it.
    Ref<Text> refusedText;
    Ref<Animator> newRecordAnimator;
    Ref<RetryButton> retry;
    Ref<TreehouseButton> treehouse;
    Ref<FavouriteButton> isFavourite;
    Ref<GenericButton> share;
    Template cursorPrefab;
    /// Where the cursors move, in the board's own space; and the line on which they wait after the tally.
    Rect cursorBounds;
    Vec2 cursorSpawn, cursorSpawn2;

    // ---- Set by the match ----
    float totalCoins = 0;
    Ref<Camera> uiCamera;
    Ref<ChallengeBoardHost> challengeController;

    // Records, by network number from 1. Other numbers are ignored.
    void SetPlayerCharacter(int playerNum, Animals character);
    void SetPlayerAccountID(int playerNum, const std::string& accountId);
    void SetPlayerEndTime(int playerNum, float time);
    void SetPlayerAlive(int playerNum, bool alive);
    void SetPlayerReach(int playerNum, float reach);
    void SetPlayerCoins(int playerNum, int coins);
    void SetPlayerDisconnected(int playerNum, bool disconnected);
    ChallengePlayer GetPlayer(int number) const { return players.at(number - 1); }
    /// Seconds; a value of 0 or less shows dashes and keeps the best known.
    void SetBestTimes(float fastestTime, float fastestTimeAllCoins);
    float BestTime() const { return bestTime; }
    void SetShowingOnHost(bool onHost);
    void SetLevelInfo(const PlayedSnapshotInfo& info);
    void SetLevelData(bool hasCode, int levelRating, int userRating, bool favourite, bool flagged);
    void AddCursorForPlayer(GamePlayer& gamePlayer);

    void ResetRound();
    /// `sumOfTimes` is the host's sum of the times of the `finishers`, those who reached the flag, or, where nobody
    /// did, of everybody's end: a fall has no time to the flag, and counting one in would give the run's end.
    void ShowNewResult(float roundTime, float sumOfTimes, int finishers);
    void Hide(bool afterTally, bool allLocal) override;
    /// What the clock stops at: the average time of those who reached the flag, or, where nobody did, of everybody's
    /// end; 0 with nobody counted.
    float AverageRoundTime() const { return averageRoundTime; }
    /// How many of the run's players reached the flag.
    int Finishers() const;
    /// How fast the result clock counts a run of that length: the whole run takes between the two bounds.
    float TallySpeed(float roundTime) const;
    /// How high a runner's bar stands, 0 to 1: the share of the way from the start to the flag that they got. A finish
    /// is the whole way; a fall stands where it was, below the top so that it never reads as a finish, and above a
    /// stub so that the muted bar shows.
    static float BarShare(const ChallengePlayer& player);
    static constexpr float kFallTop = 0.85f, kFallStub = 0.05f;

    // ---- challenge_leaderboard.cpp ----
    /// Posts the local player's finished run, then fetches the level's board.
    void UploadRoundTime();
    /// Whether a finish in so many milliseconds that carried so many coins is one that the level in play allows (no
    /// sooner than the straight way from its start to its goal, no more coins than it holds). What it does not allow
    /// is a fault of this game's, and no board is sent it.
    bool RunIsPossible(int milliseconds, int coins) const;
    void ShowLoadingIndicator(bool onOff);
    /// A time kept while the board was out of reach was refused when it was sent again: a board that promised to send
    /// it says why it never will.
    void OnKeptTimeRefused(const PostFailure& failure);
    void PopulateScoreboard(const std::vector<ChallengeTimeData>& timeList,
                            const std::vector<ChallengeTimeData>& pointList, const LeaderboardMetadata& metadata);
    /// The rows of a fetch's answer, and whose they are: the entry that this device's user posted.
    static void ReadAnswer(const MapRankResponse& answer, const std::string& ownUserId,
                           std::vector<ChallengeTimeData>& timeList, std::vector<ChallengeTimeData>& pointList,
                           LeaderboardMetadata& metadata);
    /// "id_name" as the boards store a member.
    static ChallengeTimeData ReadEntry(const std::string& member, const std::string& value, float scale);
    /// Whether the run that was posted beat the bests known before it, and whether it tops the board: what the banner
    /// celebrates. `best` is what the service now keeps for the player, `earlier` what the last fetch on this level
    /// found (0 when none is known).
    static void MarkRecords(LeaderboardMetadata& metadata, const BoardValues& posted, const BoardValues& best,
                            const BoardValues& earlier);
    /// Picks the record banner and colours the best texts.
    void SetWorldRecord(const LeaderboardMetadata& metadata);
    NewRecordType PendingRecord() const { return triggerNewRecordAnimation; }

    // ---- challenge_board_buttons.cpp ----
    /// The text that Share copies: the level's code, with this machine's best when it has one.
    std::string ShareText(const std::string& code) const;
    void OnClickChallengeShare();
    void OnReceiveLeaderboardDataFromHost(const std::string& noCoinsListJson, const std::string& allCoinsListJson,
                                          const std::string& metadataJson);
    void PopupNameOptions(const std::vector<UserInfo>& users) override;

    void ChangeListener(bool adding) override;
    void HandleEvent(GameEvent& e) override;
    void ReceiveEvent(InputEvent& e) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    ChallengePlayer* Player(int number);
    Routine Tally();
    void RevealPlayers(float shownTime, int& coinsToAdd);
    Routine FillBar(Ref<Image> bar, float target);
    Routine FillCoins(float target);
    Routine FadeInLeaderboard();
    void PlaceCursors(bool successful, int numberOfPlayers);
    /// The fastest finish of this machine's own players in the run that is shown, and the fastest of theirs that
    /// carried every coin; 0 for none. These are "your" bests on this machine.
    std::pair<float, float> OwnFastest() const;
    bool IsLocalRunner(int number) const;
    void SetCursorsEnabled(bool enabled);
    void PopulateScores(const std::vector<Ref<HighscoreDisplayEntry>>& rows, const std::vector<ChallengeTimeData>& list,
                        int ownIndex, bool newPersonalBest, bool coins);
    void ShowFetchFailed(bool signedOut = false);
    /// In place of the board: the service answered that it will not take this run's time.
    void ShowRefused(const PostFailure& failure);
    /// Asks for the board and shows it. `earlierThen`, for a board asked for again, is what was known before the post
    /// of this display, so that its record banners stand.
    void Fetch(const std::string& mapId, const std::string& member, int display, BoardValues posted,
               std::optional<BoardValues> earlierThen = std::nullopt);
    /// Another machine's run has reached the board shown: it is asked for again.
    void OnBoardPostedElsewhere(const struct MsgChallengeBoardPosted& posted);
    void PlayRecordBanner();

    std::array<ChallengePlayer, kPlayers> players{};
    std::vector<Ref<PickCursor>> cursors;
    float totalRoundTime = 0;
    float averageRoundTime = 0;
    bool skip = false;
    int barsRising = 0;
    bool showingOnHost = false;
    float bestTime = 0;
    float bestCoinTime = 0;
    bool showingGenericError = false;
    bool showingConnectionFailed = false;
    /// This run's time found no board and waits in the cache: only then may an unreachable board promise to send it.
    bool ownTimeWaiting = false;
    bool paused = false;
    NewRecordType triggerNewRecordAnimation = NewRecordType::NONE;
    /// Counts the result displays, so that a late answer for an earlier one is dropped.
    int displayNumber = 0;
    /// The bests of the last fetch, for the level it was on.
    std::string knownBestsMapId;
    BoardValues knownBests;
    /// What this display posted and what was known before it, once its board has been shown.
    std::optional<std::pair<BoardValues, BoardValues>> shownPost;
    /// Another machine's post landed while this display's board was on its way, which may not hold it.
    bool askAgain = false;
    /// The level as a saved or shared one knows itself; both empty for a built-in level.
    std::string levelName;
    std::string levelCode;
};

}  // namespace tarnwick
