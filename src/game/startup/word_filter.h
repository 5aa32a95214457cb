#pragma once

namespace tarnwick {

// TODO(startup): the filter and its queue.
class WordFilter {
public:
    static bool PlatformHasWordFilter() { return false; }
    static void ProcessBatchedWordFilterQueue() {}
};

}  // namespace tarnwick
