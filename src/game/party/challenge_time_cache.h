#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

/// The challenge results that could not be posted to a level's board, kept for the whole run of the game and sent
/// again now and then. The quit screen warns while any wait.
class ChallengeTimeCache : public Component {
public:
    static constexpr int maxScoreUploadRetryCount = 5;
    /// Real seconds between two attempts to send what waits.
    static constexpr float kRetryInterval = 10;

    /// One result. A time is kept when lower, coins when higher.
    struct PostedScore {
        /// The members of the board entry: "id_name".
        std::vector<std::string> playerIds;
        /// Seconds; coins for a score of the coins board.
        float time = 0;
        /// For the coins board.
        bool allCoins = false;
        std::string code;
        int retryCount = 0;
    };

    static ChallengeTimeCache& Instance();
    static bool HasDataLeftToUpload();
    static bool SamePlayerIds(const std::vector<std::string>& a, const std::vector<std::string>& b);
    /// Counts a try that was lost in transport; false once the score has had all its tries.
    static bool KeepAfterLoss(PostedScore& score) { return ++score.retryCount < maxScoreUploadRetryCount; }

    void PostDeferredChallengeTime(const std::string& levelCode, const std::vector<std::string>& playerIds, float time,
                                   bool allCoins, int retryCount = 0);
    void MergeBack(std::deque<PostedScore> scoresToMerge);
    /// Sends everything that waits; what is lost again comes back, until its tries are used up.
    Routine PurgeQueue();
    const std::map<std::string, std::vector<PostedScore>>& Waiting() const { return postedScoreList; }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Send(PostedScore score);

    static inline Ref<ChallengeTimeCache> instance;
    std::map<std::string, std::vector<PostedScore>> postedScoreList;
    bool purging = false;
    /// Posts sent by a purge whose answer has not come.
    int inFlight = 0;
    float retryTimer = 0;
};

}  // namespace tarnwick
