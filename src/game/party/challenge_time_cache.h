#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

struct PostFailure;

/// The challenge results that could not be posted to a level's board because the service was out of reach. They are
/// kept in a file beside the save, so a restart of the game loses none, and sent again now and then until the service
/// has answered each: the board told the player the time is kept and sent once the service is back, however long that
/// takes. A post that the service refused (a ban, a level without a board) is final and waits for nothing. The quit
/// screen warns while any wait.
class ChallengeTimeCache : public Component {
public:
    /// Real seconds between two attempts to send what waits.
    static constexpr float kRetryInterval = 10;
    static constexpr const char* kFileName = "waiting_challenge_times.json";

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
    /// Where what waits is kept, in the data folder.
    static std::filesystem::path FilePath();

    void PostDeferredChallengeTime(const std::string& levelCode, const std::vector<std::string>& playerIds, float time,
                                   bool allCoins, int retryCount = 0);
    void MergeBack(std::deque<PostedScore> scoresToMerge);
    /// A result whose post failed, the try that failed counted in it: it waits for the next try, unless the service
    /// refused it, which no later try would change; the file is then written without it. Answers whether it waits.
    bool KeepUnlessRefused(PostedScore score, const PostFailure& failure);
    /// A waiting result that a later try found refused, a ban's end and reason with it, is told of.
    static void TellRefused(const PostFailure& failure);
    /// Sends everything that waits; what is lost again comes back, and what is refused is dropped.
    Routine PurgeQueue();
    const std::map<std::string, std::vector<PostedScore>>& Waiting() const { return postedScoreList; }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Send(PostedScore score);
    /// What waits, read back from the file or written to it; a file that does not read is taken for none.
    void Load();
    void Keep() const;

    static inline Ref<ChallengeTimeCache> instance;
    std::map<std::string, std::vector<PostedScore>> postedScoreList;
    bool purging = false;
    /// Posts sent by a purge whose answer has not come, by the order they were sent in.
    std::map<int, PostedScore> sending;
    int nextSent = 0;
    float retryTimer = 0;
};

}  // namespace tarnwick
