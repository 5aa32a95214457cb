#pragma once

namespace tarnwick {

// TODO(party): the times that wait to be uploaded.
class ChallengeTimeCache {
public:
    static bool HasDataLeftToUpload() { return false; }
};

}  // namespace tarnwick
