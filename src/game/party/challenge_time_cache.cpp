/*
 * Holds challenge results that no board has answered and sends them again until one does. Results
 * wait in postedScoreList by level code; once they have waited for kRetryInterval, Update starts
 * PurgeQueue, which empties the list into Send. Send moves each posted score to `sending` until
 * its answer comes: success or refusal ends it there, while another failure puts it back with one
 * more try counted. Keep writes both containers to the file that Load reads at start-up.
 */
#include "game/party/challenge_time_cache.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/time.h"
#include "engine/storage/file.h"
#include "engine/text/localization.h"
#include "game/net/user_message_manager.h"
#include "game/party/challenge_scoreboard.h"
#include "game/services/ban_words.h"
#include "game/services/billboard_manager.h"
#include "game/tablet/tablet_quit_screen.h"
#include "sdk/level_limits.h"
#include "sdk/quib_login.h"

namespace tarnwick {

// Relies on AddComponent running Awake, which sets `instance`, before the last line dereferences
// it.
ChallengeTimeCache& ChallengeTimeCache::Instance() {
    if (!instance) GameObject::Create("Challenge Time Cache").AddComponent<ChallengeTimeCache>();
    return *instance;
}

// Asks `instance` directly, so that the question never creates a cache. A score may wait in the
// list or be in flight, and both count.
bool ChallengeTimeCache::HasDataLeftToUpload() {
    return instance && (instance->purging || !instance->sending.empty() || !instance->postedScoreList.empty());
}

void ChallengeTimeCache::Awake() {
    // A second cache destroys itself before it touches the quit screen's hook or the file;
    // OnDestroy then leaves `instance` alone, because it belongs to the first.
    if (instance) return Destroy(SceneObject());
    instance = *this;
    TabletQuitScreen::challengeTimesWaiting = &HasDataLeftToUpload;
    SceneObject().MakePersistent();
    Load();
}

std::filesystem::path ChallengeTimeCache::FilePath() { return Paths::Data() / kFileName; }

void ChallengeTimeCache::Load() {
    const auto path = FilePath();
    std::error_code missing;
    // With the error code passed in, a path that cannot be examined counts as no file instead of
    // throwing.
    if (!std::filesystem::exists(path, missing)) return;
    try {
        // A few results a level: anything larger is no file of ours.
        const auto kept = nlohmann::json::parse(File::ReadText(path, std::size_t{1} << 20));
        // PostDeferredChallengeTime rewrites the file at each entry, so the loop has to run on the
        // parsed copy. An entry without "tries" starts at 0, while any other missing key throws
        // and ends the loop.
        for (const auto& score : kept.at("scores")) {
            const auto members = score.at("members").get<std::vector<std::string>>();
            const std::string code = score.at("code").get<std::string>();
            if (members.empty() || code.empty()) continue;
            PostDeferredChallengeTime(code, members, score.at("value").get<float>(), score.at("coins").get<bool>(),
                                      score.value("tries", 0));
        }
    } catch (const std::exception& failure) {
        Log::Error("ChallengeTimeCache: the kept times could not be read: {}", failure.what());
    }
}

// The keys written here are those that Load reads, so both change together. With nothing waiting
// the file stays, holding an empty list.
void ChallengeTimeCache::Keep() const {
    nlohmann::json scores = nlohmann::json::array();
    const auto add = [&scores](const PostedScore& score) {
        scores.push_back({{"code", score.code},
                          {"members", score.playerIds},
                          {"value", score.time},
                          {"coins", score.allCoins},
                          {"tries", score.retryCount}});
    };
    for (const auto& [code, list] : postedScoreList) std::ranges::for_each(list, add);
    for (const auto& [sent, score] : sending) add(score);
    try {
        File::Write(FilePath(), nlohmann::json{{"scores", scores}}.dump());
    } catch (const std::exception& failure) {
        Log::Error("ChallengeTimeCache: the waiting times could not be kept: {}", failure.what());
    }
}

void ChallengeTimeCache::OnDestroy() {
    if (instance.Get() != this) return;
    if (!postedScoreList.empty()) Log::Error("ChallengeTimeCache: Some scores were not uploaded");
    if (purging) Log::Error("ChallengeTimeCache: Destroyed while scores were being purged");
    instance = {};
}

bool ChallengeTimeCache::SamePlayerIds(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return a == b;
}

// One score is kept for each level, group of players and board. With 42.5 s waiting, a new 40 s
// replaces it and a 45 s changes nothing; on the coins board 12 stands against a later 9. The
// lower try count survives a merge, so tries of 3 and 0 leave 0.
void ChallengeTimeCache::PostDeferredChallengeTime(const std::string& levelCode,
                                                   const std::vector<std::string>& playerIds, float time, bool allCoins,
                                                   int retryCount) {
    std::vector<PostedScore>& scores = postedScoreList[levelCode];
    for (PostedScore& score : scores) {
        if (!SamePlayerIds(score.playerIds, playerIds) || score.allCoins != allCoins) continue;
        // The board keeps the better of two, and so does the cache.
        const bool better = allCoins ? time > score.time : time < score.time;
        if (better) score.time = time;
        score.retryCount = std::min(score.retryCount, retryCount);
        return Keep();
    }
    scores.push_back({playerIds, time, allCoins, levelCode, retryCount});
    Keep();
}

// Goes through PostDeferredChallengeTime rather than straight into the list, so that a better
// result which came in meanwhile is not overwritten.
void ChallengeTimeCache::MergeBack(std::deque<PostedScore> scoresToMerge) {
    const std::size_t merged = scoresToMerge.size();
    for (const PostedScore& score : scoresToMerge) {
        PostDeferredChallengeTime(score.code, score.playerIds, score.time, score.allCoins, score.retryCount);
    }
    Log::Warning("ChallengeTimeCache: Merged back {} entries.", merged);
}

// The caller must have taken the score out of `sending` first, since Keep writes that map too and
// a refused score would otherwise stay in the file.
bool ChallengeTimeCache::KeepUnlessRefused(PostedScore score, const PostFailure& failure) {
    if (!failure.Refused()) {
        MergeBack({std::move(score)});
        return true;
    }
    Log::Warning("ChallengeTimeCache: The board of {} refused a result ({}{}); it is not sent again.", score.code,
                 failure.status, failure.ban ? ", banned" : "");
    Keep();
    return false;
}

// The player was promised that the time would be sent: that it never will be is theirs to know, and why.
void ChallengeTimeCache::TellRefused(const PostFailure& failure) {
    // Boards on show are told first, so they learn of the refusal even where there is no message
    // manager.
    for (const auto& board : GameObject::FindAllOfType<ChallengeScoreboard>()) board->OnKeptTimeRefused(failure);
    const Ref<UserMessageManager> notices = UserMessageManager::Instance();
    if (!notices) return;
    std::string text = Translate("Challenge/KeptTimeRefused");
    if (failure.ban) text += " " + BanWords(*failure.ban);
    notices->UserMessage(text, failure.ban ? 6 : 4, UserMessageManager::UserMsgPriority::Hi, false);
}

void ChallengeTimeCache::Update() {
    // The timer stays at 0 while posts are in flight, so the interval runs from the last answer
    // and two purges never overlap.
    if (postedScoreList.empty() || purging || !sending.empty()) {
        retryTimer = 0;
        return;
    }
    retryTimer += Time::UnscaledDelta();
    if (retryTimer < kRetryInterval) return;
    retryTimer = 0;
    StartRoutine(PurgeQueue());
}

// `purging` stops Update from starting another purge during the one-frame wait. The scores are
// moved to a local queue and the list is cleared before the first Send, because Send may merge a
// score back into that same list.
Routine ChallengeTimeCache::PurgeQueue() {
    purging = true;
    co_await NextFrame();
    std::deque<PostedScore> scores;
    for (auto& [code, list] : postedScoreList) scores.insert(scores.end(), list.begin(), list.end());
    postedScoreList.clear();
    purging = false;
    for (PostedScore& score : scores) Send(std::move(score));
}

namespace {

/// What a built-in level's board would refuse, from a file that a hand or an earlier build wrote: the result of a
/// run goes through the board's own check before it is kept.
bool BeyondItsLevel(const ChallengeTimeCache::PostedScore& score) {
    // Only built-in levels with known limits are judged; any other code passes. A time of 12.5 s
    // is compared as 12500 ms, so it is beyond a level whose fastest is 13000.
    const std::string_view builtIn = BillboardManager::kBuiltInMapPrefix;
    if (!score.code.starts_with(builtIn)) return false;
    const std::optional<LevelLimits> level = BuiltInLevelLimits(std::string_view(score.code).substr(builtIn.size()));
    if (!level) return false;
    return score.allCoins ? score.time > static_cast<float>(level->mostCoins)
                          : static_cast<std::int64_t>(score.time * 1000) < level->fastestMilliseconds;
}

}  // namespace

void ChallengeTimeCache::Send(PostedScore score) {
    const Ref<BillboardManager> boards = BillboardManager::instance;
    if (BeyondItsLevel(score)) {
        Log::Error("ChallengeTimeCache: a kept result that no run of {} can give is sent to no board", score.code);
        return Keep();
    }
    if (!boards || score.playerIds.empty()) return MergeBack({score});
    // Only the member's own credential may post for them: sent by anybody else (or before the sign-in at start-up),
    // the service would refuse it for good.
    const std::string& member = score.playerIds.front();
    const auto& user = QuibLogin::GetUser();
    // The id is what stands before the first underscore: "17_Fox" gives "17", and a member without
    // one is compared whole. On a mismatch the score waits with its try count unchanged.
    if (!user || member.substr(0, member.find('_')) != user->userId) return MergeBack({score});
    // The file holds the score until its answer has come.
    const int sent = nextSent++;
    sending[sent] = score;
    const auto answered = [this, sent] {
        sending.erase(sent);
        Keep();
    };
    // Works on its own copy of the score, as the entry in `sending` is erased first; were it still
    // there, the file would list the score twice after the merge.
    const auto failed = [this, sent, score](const PostFailure& failure) mutable {
        sending.erase(sent);
        ++score.retryCount;
        if (!KeepUnlessRefused(score, failure)) TellRefused(failure);
    };
    if (score.allCoins) {
        boards->UpLoadMapUserScore(score.code, member, static_cast<int>(score.time), answered, failed);
    } else {
        boards->UpLoadMapUserPassTime(score.code, member, static_cast<int>(score.time * 1000), answered, failed);
    }
}

}  // namespace tarnwick
