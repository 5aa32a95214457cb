#include "game/party/challenge_time_cache.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/services/billboard_manager.h"

namespace tarnwick {

ChallengeTimeCache& ChallengeTimeCache::Instance() {
    if (!instance) GameObject::Create("Challenge Time Cache").AddComponent<ChallengeTimeCache>();
    return *instance;
}

bool ChallengeTimeCache::HasDataLeftToUpload() {
    return instance && (instance->purging || instance->inFlight > 0 || !instance->postedScoreList.empty());
}

void ChallengeTimeCache::Awake() {
    if (instance) return Destroy(SceneObject());
    instance = *this;
    SceneObject().MakePersistent();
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

void ChallengeTimeCache::PostDeferredChallengeTime(const std::string& levelCode, const std::vector<std::string>& playerIds,
                                                   float time, bool allCoins, int retryCount) {
    std::vector<PostedScore>& scores = postedScoreList[levelCode];
    for (PostedScore& score : scores) {
        if (!SamePlayerIds(score.playerIds, playerIds) || score.allCoins != allCoins) continue;
        // The board keeps the better of two, and so does the cache.
        const bool better = allCoins ? time > score.time : time < score.time;
        if (better) score.time = time;
        score.retryCount = std::min(score.retryCount, retryCount);
        return;
    }
    scores.push_back({playerIds, time, allCoins, levelCode, retryCount});
}

void ChallengeTimeCache::MergeBack(std::deque<PostedScore> scoresToMerge) {
    const std::size_t merged = scoresToMerge.size();
    for (const PostedScore& score : scoresToMerge) {
        PostDeferredChallengeTime(score.code, score.playerIds, score.time, score.allCoins, score.retryCount);
    }
    Log::Warning("ChallengeTimeCache: Merged back {} entries.", merged);
}

void ChallengeTimeCache::Update() {
    if (postedScoreList.empty() || purging || inFlight > 0) {
        retryTimer = 0;
        return;
    }
    retryTimer += Time::UnscaledDelta();
    if (retryTimer < kRetryInterval) return;
    retryTimer = 0;
    StartRoutine(PurgeQueue());
}

Routine ChallengeTimeCache::PurgeQueue() {
    purging = true;
    co_await NextFrame();
    std::deque<PostedScore> scores;
    for (auto& [code, list] : postedScoreList) scores.insert(scores.end(), list.begin(), list.end());
    postedScoreList.clear();
    purging = false;
    for (PostedScore& score : scores) Send(std::move(score));
}

void ChallengeTimeCache::Send(PostedScore score) {
    const Ref<BillboardManager> boards = BillboardManager::Instance;
    if (!boards || score.playerIds.empty()) return MergeBack({score});
    ++inFlight;
    const auto answered = [this] { --inFlight; };
    const auto lost = [this, score]() mutable {
        --inFlight;
        if (!KeepAfterLoss(score)) {
            Log::Error("ChallengeTimeCache: gave up on a score of {} after {} tries", score.code, score.retryCount);
            return;
        }
        MergeBack({score});
    };
    const std::string& member = score.playerIds.front();
    if (score.allCoins) {
        boards->UpLoadMapUserScore(score.code, member, static_cast<int>(score.time), answered, lost);
    } else {
        boards->UpLoadMapUserPassTime(score.code, member, static_cast<int>(score.time * 1000), answered, lost);
    }
}

}  // namespace tarnwick
