// The challenge board's panel of the level's best: posting this machine's run, fetching the board and showing it.

#include <charconv>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/session_supervisor.h"
#include "game/party/challenge_scoreboard.h"
#include "game/party/challenge_time_cache.h"
#include "game/party/highscore_display_entry.h"
#include "game/services/ban_words.h"
#include "game/services/billboard_manager.h"
#include "sdk/level_limits.h"
#include "sdk/quib_login.h"

namespace tarnwick {
namespace challenge_rows {

constexpr const char* kNoRowTime = "--:--.--";

// Reads the leading digits, so "12x" gives 12. Empty text, text that does not start with a number
// and a value too large for an int all give 0, which callers cannot tell from a real 0.
int ReadInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

/// The second piece of "rank,value"; 0 when there is none.
int SecondPiece(const std::string& text) {
    // For "4,83250" this skips the "4" and gives 83250.
    const auto comma = text.find(',');
    return comma == std::string::npos ? 0 : ReadInt(std::string_view(text).substr(comma + 1));
}

std::string OwnUserId() {
    const auto& user = QuibLogin::GetUser();
    // The empty id of a signed-out player makes ReadAnswer mark no row as their own.
    return user ? user->userId : "";
}

std::string OwnMember() {
    const auto& user = QuibLogin::GetUser();
    return user ? user->userId + "_" + user->nick : "";
}

void ShowText(const Ref<Text>& text, bool shown) {
    if (text) text->SetEnabled(shown);
}

}  // namespace challenge_rows

using namespace challenge_rows;

ChallengeScoreboard::ChallengeTimeData ChallengeScoreboard::ReadEntry(const std::string& member,
                                                                      const std::string& value, float scale) {
    ChallengeTimeData entry;
    // The scale turns the stored integer into the unit shown: "83250" at scale 1000 is 83.25
    // seconds, while coins use scale 1 and stay as they are.
    entry.time = static_cast<float>(ReadInt(value)) / scale;
    const auto first = member.find('_');
    entry.playerIds.push_back(member.substr(0, first));
    if (first == std::string::npos) {
        // The empty name keeps `playerNames` as long as `playerIds`, so one index serves both.
        entry.playerNames.emplace_back();
    } else {
        // The name ends at the second underscore or, without one, at the end of the text:
        // "7_Ann_x" gives the id "7" and the name "Ann".
        const auto second = member.find('_', first + 1);
        entry.playerNames.push_back(
            member.substr(first + 1, second == std::string::npos ? second : second - first - 1));
    }
    return entry;
}

// Both lists must come in empty, because their size serves as the row limit and as the source of
// the own row's index. That index counts from 0 and stays -1 when this user is not among the rows
// read.
void ChallengeScoreboard::ReadAnswer(const MapRankResponse& answer, const std::string& ownUserId,
                                     std::vector<ChallengeTimeData>& timeList,
                                     std::vector<ChallengeTimeData>& pointList, LeaderboardMetadata& metadata) {
    const auto read = [&](const auto& board, float scale, std::vector<ChallengeTimeData>& list, int& ownIndex) {
        ownIndex = -1;
        for (const auto& [member, value] : board) {
            if (static_cast<int>(list.size()) == kBoardRows) break;
            list.push_back(ReadEntry(member, value, scale));
            // The run is posted under this device's user, so that is whose row is marked.
            if (ownIndex < 0 && !ownUserId.empty() && list.back().playerIds.front() == ownUserId) {
                ownIndex = static_cast<int>(list.size()) - 1;
            }
        }
    };
    read(answer.lbTime, 1000, timeList, metadata.scoreIndexNoCoins);
    read(answer.lbPoint, 1, pointList, metadata.scoreIndexAllCoins);
    // The personal bests come from the player's own part of the answer, not from the rows, so they
    // are filled in even when the player ranks below the last row read.
    metadata.personalBestNoCoins = static_cast<float>(SecondPiece(answer.myTime)) / 1000;
    metadata.personalBestAllCoins = static_cast<float>(SecondPiece(answer.myPoint));
}

void ChallengeScoreboard::ShowLoadingIndicator(bool onOff) {
    if (leaderboardLoadSpinner) leaderboardLoadSpinner->SetActive(onOff);
}

// Only a counted player who reached the goal alive posts: a death is no time, and the dedicated host's placeholder is
// nobody. A post that is lost waits in the time cache and the board is fetched; a post that the service refused is
// not kept, and the board says why instead.
void ChallengeScoreboard::UploadRoundTime() {
    const std::string mapId = BillboardManager::CurrentMapId();
    if (mapId.empty()) return;
    // Clears what an earlier round left. PopulateScoreboard does not hide these texts, so an old
    // message would otherwise stay beside the new board.
    showingConnectionFailed = showingGenericError = ownTimeWaiting = false;
    if (connectionFailedText) connectionFailedText->SetEnabled(false);
    if (genericErrorText) genericErrorText->SetEnabled(false);
    if (refusedText) refusedText->SetEnabled(false);
    ShowLoadingIndicator(true);

    const std::string member = OwnMember();
    const Ref<BillboardManager> boards = BillboardManager::instance;
    // Without a service, or signed out, the board is as good as unreachable.
    if (member.empty() || !boards || BillboardManager::FunParentUrl().empty()) {
        Log::Warning("The level's board is out of reach: {}",
                     member.empty() ? "nobody is signed in" : "no service is set");
        showingConnectionFailed = true;
        // Nothing is kept for a player who is not signed in: the board asks them to sign in instead of promising.
        return ShowFetchFailed(member.empty() && !BillboardManager::FunParentUrl().empty());
    }
    // The number is copied now and compared with the board's own when an answer arrives, so that
    // an answer to an earlier display is dropped.
    const int display = displayNumber;
    const auto fetch = [this, mapId, member, display](BoardValues posted) { Fetch(mapId, member, display, posted); };

    const Ref<LobbyPlayer> local = SessionSupervisor::GetLocalPlayer();
    const ChallengePlayer* record = local ? Player(local->networkNumber) : nullptr;
    // A run that does not count still fetches the board, with zeros as the posted values, for
    // which MarkRecords claims no record.
    if (!record || !record->Counted() || !record->alive || record->endTime <= 0) return fetch({});

    const int coins = record->coins;
    const float time = record->endTime;
    // The fraction is cut off, not rounded: 83.2509 seconds becomes 83250. This same integer is
    // posted and later compared with the best that the service returns, so that comparison can be
    // exact.
    const int milliseconds = static_cast<int>(time * 1000);
    if (!RunIsPossible(milliseconds, coins)) {
        Log::Error("The run's result ({} ms, {} coins) is beyond what the level allows, and is sent to no board",
                   milliseconds, coins);
        // The empty failure carries no ban, so the general refusal is shown. Neither the cache nor
        // a fetch is involved for such a run.
        return ShowRefused({});
    }
    Log::Info("将自己的成绩上传到地图排行榜:{},{},{}", member, coins, time);
    const auto keep = [mapId, member](float value, bool coinsBoard, const PostFailure& failure) {
        // The board's own post was the first try.
        return ChallengeTimeCache::Instance().KeepUnlessRefused({{member}, value, coinsBoard, mapId, 1}, failure);
    };
    const Ref<ChallengeScoreboard> self = *this;
    const auto failedTime = [self, display, keep, fetch, time, coins](const PostFailure& failure) {
        // What refused the time refuses the coins of the same run.
        if (!keep(time, false, failure)) {
            if (self && self->displayNumber == display) self->ShowRefused(failure);
            // No fetch follows a refusal, since its answer would bring the leaderboard back beside
            // the words.
            return;
        }
        // Set before the fetch, because if that fails too, ShowFetchFailed uses this flag to tell
        // the player that the time is waiting.
        if (self) self->ownTimeWaiting = true;
        if (coins != 0) keep(static_cast<float>(coins), true, failure);
        // The time counts as not posted, so the fetched board announces no record for it.
        fetch({});
    };
    const int number = local->networkNumber;
    const auto postCoins = [boards, mapId, member, milliseconds, coins, keep, fetch, number] {
        // The board has this run now: the other machines of a room, which may have asked before it came, ask again.
        SendToHost(MsgChallengeBoardPosted{number, mapId});
        // A run without coins posts none, and the 0 keeps MarkRecords from claiming a best on the
        // coins board.
        if (coins == 0) return fetch({milliseconds, 0});
        boards->UpLoadMapUserScore(
            mapId, member, coins,
            [fetch, milliseconds, coins] {
                fetch({milliseconds, coins});
            },
            [keep, fetch, milliseconds, coins](const PostFailure& failure) {
                // The time has already been taken, so a failure of the coins does not undo it. The
                // result of `keep` is not needed: whether the coins wait or were refused, the
                // board is fetched with the time alone as posted.
                keep(static_cast<float>(coins), true, failure);
                fetch({milliseconds, 0});
            });
    };
    // This starts the chain: the time is posted, then the coins, and only then is the board
    // fetched, so that the answer can include the run. The time goes first because its refusal
    // settles the coins as well.
    boards->UpLoadMapUserPassTime(mapId, member, milliseconds, postCoins, failedTime);
}

// The shortest time comes from the active scene's built-in limits, or is `kShortestRun` for a
// scene that has none. The coin limit is `totalCoins` in both cases, so the coins must have been
// counted before a run is checked.
bool ChallengeScoreboard::RunIsPossible(int milliseconds, int coins) const {
    const std::optional<LevelLimits> scene = BuiltInLevelLimits(Scenes::ActiveName());
    // Its own coins and those placed in it, which the board has counted.
    const LevelLimits level{scene ? scene->fastestMilliseconds : kShortestRun, static_cast<std::int64_t>(totalCoins)};
    return level.Allows(milliseconds, coins);
}

void ChallengeScoreboard::OnKeptTimeRefused(const PostFailure& failure) {
    // The exchange stands first so that the flag is cleared even when the board is out of view.
    // One waiting time therefore brings up the refusal at most once.
    if (!std::exchange(ownTimeWaiting, false) || !Showing()) return;
    ShowRefused(failure);
}

void ChallengeScoreboard::ShowRefused(const PostFailure& failure) {
    ShowLoadingIndicator(false);
    // A refusal replaces every other outcome on the panel, so both error states are reset along
    // with their texts.
    showingConnectionFailed = showingGenericError = false;
    ShowText(connectionFailedText, false);
    ShowText(genericErrorText, false);
    if (leaderboardContainer) leaderboardContainer->SetActive(false);
    // A post that lands from another machine of the room brings no board back over the words.
    shownPost.reset();
    if (!refusedText) return;
    refusedText->text = failure.ban ? BanWords(*failure.ban) : Translate("Challenge/Board/Refused");
    refusedText->SetEnabled(true);
}

// With 83250 ms posted and returned as the best, an earlier 90000 makes it a new best. An earlier
// 83250 does not, since an equal time beats nothing, and neither does a post of 95000 when the
// service returns 90000. An earlier value of 0 means that none was known, and then the match with
// the returned best decides alone.
void ChallengeScoreboard::MarkRecords(LeaderboardMetadata& metadata, const BoardValues& posted, const BoardValues& best,
                                      const BoardValues& earlier) {
    // The service keeps a time when it is lower and coins when they are more, so the run set a best exactly when what
    // it keeps is what was posted, and beat what was known before.
    metadata.newPersonalBestNoCoins = posted.milliseconds > 0 && best.milliseconds == posted.milliseconds &&
                                      (earlier.milliseconds <= 0 || posted.milliseconds < earlier.milliseconds);
    metadata.newPersonalBestAllCoins =
        posted.coins > 0 && best.coins == posted.coins && (earlier.coins <= 0 || posted.coins > earlier.coins);
    // A world record is a new personal best in the first row. The row indexes come from
    // ReadAnswer, which must therefore have filled `metadata` before this runs.
    metadata.newWorldRecordNoCoins = metadata.newPersonalBestNoCoins && metadata.scoreIndexNoCoins == 0;
    metadata.newWorldRecordAllCoins = metadata.newPersonalBestAllCoins && metadata.scoreIndexAllCoins == 0;
}

// `posted` holds what this machine has just sent, with 0 for a value it did not send.
// `earlierThen` carries the bests from before the run into a repeated fetch: by then `knownBests`
// may already include the run, and a comparison with it would lose the record.
void ChallengeScoreboard::Fetch(const std::string& mapId, const std::string& member, int display, BoardValues posted,
                                std::optional<BoardValues> earlierThen) {
    const Ref<ChallengeScoreboard> self = *this;
    const auto isCurrent = [self, display] { return self && self->displayNumber == display; };
    // Stays empty until an answer arrives. OnBoardPostedElsewhere takes that as a sign to set
    // `askAgain` instead of sending a second request.
    shownPost.reset();
    BillboardManager::instance->GetMapUserScore(
        mapId, member,
        [self, isCurrent, mapId, member, display, posted, earlierThen](const MapRankResponse& answer) {
            if (!isCurrent()) return;
            std::vector<ChallengeTimeData> times, points;
            LeaderboardMetadata metadata;
            ReadAnswer(answer, OwnUserId(), times, points, metadata);
            const BoardValues best{SecondPiece(answer.myTime), SecondPiece(answer.myPoint)};
            // Without values handed in, the bests of the last answer are used, but only if they
            // belong to this level; for another level zeros stand for nothing known.
            const BoardValues earlier = earlierThen                      ? *earlierThen
                                        : self->knownBestsMapId == mapId ? self->knownBests
                                                                         : BoardValues{};
            MarkRecords(metadata, posted, best, earlier);
            self->shownPost = std::pair{posted, earlier};
            // Another machine posted while this request was under way, so this answer may lack its
            // run and is not shown. Clearing the flag lets one repeat serve however many messages
            // came in. The earlier bests go along unchanged.
            if (std::exchange(self->askAgain, false)) return self->Fetch(mapId, member, display, posted, earlier);
            self->knownBestsMapId = mapId;
            self->knownBests = best;
            self->PopulateScoreboard(times, points, metadata);
        },
        [self, isCurrent](const FailedResponse& failure) {
            if (!isCurrent()) return;
            Log::Error("获取排行榜数据失败...1");
            self->showingConnectionFailed = failure.code == FailedResponse::kTransportCode;
            self->ShowFetchFailed();
        });
}

void ChallengeScoreboard::OnBoardPostedElsewhere(const MsgChallengeBoardPosted& posted) {
    const Ref<LobbyPlayer> local = SessionSupervisor::GetLocalPlayer();
    // The machine that posted is left out, since its own fetch follows its post.
    if (!local || posted.playerNumber == local->networkNumber) return;
    const std::string mapId = BillboardManager::CurrentMapId();
    const std::string member = OwnMember();
    if (mapId.empty() || posted.mapId != mapId || member.empty() || !BillboardManager::instance) return;
    // No answer is on show, so the request is left for the next answer to act on.
    if (!shownPost) {
        askAgain = true;
        return;
    }
    // The pair is copied out because Fetch clears `shownPost`. Passing the same values again lets
    // the new answer judge this machine's run as the first one did.
    const auto [own, earlier] = *shownPost;
    Fetch(mapId, member, displayNumber, own, earlier);
}

void ChallengeScoreboard::ShowFetchFailed(bool signedOut) {
    ShowLoadingIndicator(false);
    // The general error is shown exactly when the connection error is not, so callers must set
    // `showingConnectionFailed` before they call this.
    showingGenericError = !showingConnectionFailed;
    if (connectionFailedText) {
        // With no leaderboard set up at all, there is nothing to come back and take the kept times.
        const bool noService = BillboardManager::FunParentUrl().empty();
        // The first cause that applies chooses the words: signed out, then no service, then a kept
        // time, and last a board that merely cannot be reached.
        Localize::Set(connectionFailedText->SceneObject(), signedOut        ? "Challenge/Board/SignIn"
                                                           : noService      ? "Challenge/Board/NoService"
                                                           : ownTimeWaiting ? "Challenge/Board/Offline"
                                                                            : "Challenge/Board/Unreachable");
        connectionFailedText->SetEnabled(showingConnectionFailed);
    }
    if (genericErrorText) genericErrorText->SetEnabled(showingGenericError);
    if (leaderboardContainer) leaderboardContainer->SetActive(false);
}

void ChallengeScoreboard::PopulateScoreboard(const std::vector<ChallengeTimeData>& timeList,
                                             const std::vector<ChallengeTimeData>& pointList,
                                             const LeaderboardMetadata& metadata) {
    ShowLoadingIndicator(false);
    if (leaderboardContainer) leaderboardContainer->SetActive(true);
    // The coins board is hidden for a level without coins and also while nobody has a result on
    // it.
    if (fastestTimesAllCoinsContainer) fastestTimesAllCoinsContainer->SetActive(totalCoins != 0 && !pointList.empty());
    PopulateScores(fastestTimeEntries, timeList, metadata.scoreIndexNoCoins, metadata.newPersonalBestNoCoins, false);
    PopulateScores(fastestTimeAllCoinsEntries, pointList, metadata.scoreIndexAllCoins, metadata.newPersonalBestAllCoins,
                   true);
    // The coins board holds coins, not times: the best time with every coin stays the one that this match saw.
    SetBestTimes(metadata.personalBestNoCoins, 0);
    // Must come before the banner is played, because it sets the trigger that PlayRecordBanner
    // uses up.
    SetWorldRecord(metadata);
    // An answer that comes after the tally shows its banner at once; before, the tally's end shows it.
    if (!drawingScore && Showing()) PlayRecordBanner();
}

void ChallengeScoreboard::SetWorldRecord(const LeaderboardMetadata& metadata) {
    // Everything is reset first, so that an answer without a new best leaves no colour, words or
    // trigger from the one before.
    if (newRecordText) Localize::Set(newRecordText->SceneObject(), "Empty");
    for (const Ref<Text>& best : {bestTimeText, bestTimeWithCoinsText}) {
        if (best) best->color = selfHighlightColor;
    }
    triggerNewRecordAnimation = NewRecordType::NONE;
    const bool fastest = metadata.newPersonalBestNoCoins;
    const bool coins = metadata.newPersonalBestAllCoins;
    const bool fastestRecord = fastest && metadata.newWorldRecordNoCoins;
    const bool coinsRecord = coins && metadata.newWorldRecordAllCoins;
    if (!fastest && !coins) return ShowText(newRecordText, false);

    const int counted = static_cast<int>(
        std::count_if(players.begin(), players.end(), [](const ChallengePlayer& player) { return player.Counted(); }));
    // From two counted players on, the words speak of the group: "GroupBestFastest" instead of
    // "PersonalBestFastest". The world record terms below do not make this distinction.
    const std::string whose = counted >= 2 ? "Group" : "Personal";
    const auto colour = [this](bool banner, bool bestTime, bool bestCoins, Color tint) {
        if (banner && newRecordText) newRecordText->color = tint;
        if (bestTime && bestTimeText) bestTimeText->color = tint;
        if (bestCoins && bestTimeWithCoinsText) bestTimeWithCoinsText->color = tint;
    };
    std::string term;
    if (fastest && coins) {
        triggerNewRecordAnimation = NewRecordType::PERSONALBESTBOTH;
        term = whose + "BestBoth";
        colour(true, true, true, newPersonalBestColor);
    } else if (fastest) {
        triggerNewRecordAnimation = NewRecordType::PERSONALBESTFASTEST;
        term = whose + "BestFastest";
        colour(false, true, false, newPersonalBestColor);
    } else {
        triggerNewRecordAnimation = NewRecordType::PERSONALBESTALLCOIN;
        term = whose + "BestAllCoin";
        colour(true, false, true, newPersonalBestColor);
    }
    // World records are applied over the personal bests chosen above. If both values are new bests
    // but only the time is a world record, the trigger and words become those of the fastest time,
    // while the coins text keeps the personal best colour.
    if (fastestRecord && coinsRecord) {
        triggerNewRecordAnimation = NewRecordType::WORLDRECORDBOTH;
        term = "WorldRecordBoth";
        colour(true, true, true, newRecordColor);
    } else if (fastestRecord) {
        triggerNewRecordAnimation = NewRecordType::WORLDRECORDFASTEST;
        term = "WorldRecordFastest";
        colour(true, true, false, newRecordColor);
    } else if (coinsRecord) {
        triggerNewRecordAnimation = NewRecordType::WORLDRECORDALLCOIN;
        term = "WorldRecordAllCoin";
        colour(true, false, true, newRecordColor);
    }
    if (newRecordText) Localize::Set(newRecordText->SceneObject(), "Scoreboard/Challenge/RecordType/" + term);
    // Hidden until the tally ends.
    ShowText(newRecordText, false);
}

void ChallengeScoreboard::PlayRecordBanner() {
    static const std::map<NewRecordType, const char*> kSounds{
        {NewRecordType::PERSONALBESTBOTH, "UI_Ingame_ChallengeMode_PersonalBestBoth"},
        {NewRecordType::PERSONALBESTALLCOIN, "UI_Ingame_ChallengeMode_PersonalBestAllCoins"},
        {NewRecordType::PERSONALBESTFASTEST, "UI_Ingame_ChallengeMode_PersonalBestFastest"},
        {NewRecordType::WORLDRECORDBOTH, "UI_Ingame_ChallengeMode_WorldRecordBoth"},
        {NewRecordType::WORLDRECORDALLCOIN, "UI_Ingame_ChallengeMode_WorldRecordAllCoins"},
        {NewRecordType::WORLDRECORDFASTEST, "UI_Ingame_ChallengeMode_WorldRecordFastest"}};
    // Taking the trigger and setting it to NONE makes the banner and its sound play once for each
    // result, whichever caller comes first. NONE has no entry in the table, so without a record
    // the method ends at the next line.
    const auto sound = kSounds.find(std::exchange(triggerNewRecordAnimation, NewRecordType::NONE));
    if (sound == kSounds.end()) return;
    ShowText(newRecordText, true);
    if (newRecordAnimator) newRecordAnimator->SetBool("Record", true);
    Audio::PostEvent(sound->second, SceneObject());
}

void ChallengeScoreboard::PopulateScores(const std::vector<Ref<HighscoreDisplayEntry>>& rows,
                                         const std::vector<ChallengeTimeData>& list, int ownIndex, bool newPersonalBest,
                                         bool coins) {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const Ref<HighscoreDisplayEntry> row = rows[i];
        if (!row) continue;
        if (i >= static_cast<int>(list.size())) {
            // Rows past the end of the list are written as well, so that no earlier entry stays in
            // them. With three results, the fourth row shows rank 4 and the blank time.
            row->Initialize(i + 1, kNoRowTime, otherPeopleColor, std::nullopt, false);
            continue;
        }
        const ChallengeTimeData& entry = list[i];
        std::vector<UserInfo> users;
        for (std::size_t player = 0; player < entry.playerIds.size(); ++player) {
            users.push_back({.username = player < entry.playerNames.size() ? entry.playerNames[player] : "",
                             .accountId = entry.playerIds[player]});
        }
        // On the coins board `time` holds a number of coins, read with scale 1, so the cast gives
        // back the whole count. A count of 1 takes the singular word.
        const int count = static_cast<int>(entry.time);
        const std::string value =
            coins
                ? fmt::format("{} {}", count, Translate(count == 1 ? "Challenge/Board/Coin" : "Challenge/Board/Coins"))
                : HighscoreDisplayEntry::GetTimeString(entry.time);
        // Without a new personal best the player's own row has the plain highlight. With one, it
        // takes the record colour in the first row and the personal best colour further down. An
        // `ownIndex` of -1 matches no row, so all of them get the colour for other people.
        const Color own = !newPersonalBest ? selfHighlightColor : i == 0 ? newRecordColor : newPersonalBestColor;
        row->Initialize(i + 1, value, i == ownIndex ? own : otherPeopleColor, std::move(users), false);
    }
}

// The room's host may hand its board over, but every machine fetches its own, so the hand-over is shown only while one
// is awaited, and none is.
void ChallengeScoreboard::OnReceiveLeaderboardDataFromHost(const std::string& /*noCoinsListJson*/,
                                                           const std::string& /*allCoinsListJson*/,
                                                           const std::string& /*metadataJson*/) {}

}  // namespace tarnwick
