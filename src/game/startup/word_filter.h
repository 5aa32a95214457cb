#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/resets.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// The latest short texts and what a filter made of them.
class WordFilterCache {
public:
    static constexpr std::size_t maxCachedEntries = 256;
    static constexpr std::size_t maxCharsToCache = 32;

    std::optional<std::string> TryGetCachedString(const std::string& textIn);
    /// A text that is known keeps its first result.
    void CacheWordFilterResult(const std::string& textIn, const std::string& textOut);

private:
    struct FilterCacheEntry {
        std::string textOut;
        float lastUsed = 0;
    };

    void ClearOldestEntry();

    OrderedMap<std::string, FilterCacheEntry> cachedEntries;
};

/// Censors the text on its object with the platform's word filter. This platform has none, so the component removes
/// itself, and texts pass unchanged.
class WordFilter : public Component {
public:
    using Callback = std::function<void(const std::string&)>;

    struct WordFilterQuery {
        std::string text;
        Callback onFilteredTextReturned;
    };
    using WordFilterBatch = std::vector<WordFilterQuery>;

    std::vector<std::string> whitelist;

    static bool PlatformHasWordFilter() { return false; }
    /// The callback runs before this returns.
    static void FilterText(const std::string& text, const Callback& callback);
    bool StringInWhitelist(const std::string& text) const;

    static void ProcessBatchedWordFilterQueue();
    static std::vector<WordFilterBatch> PackBatches(const WordFilterBatch& queries);
    static void ProcessBatchedWordFilterResponse(const WordFilterBatch& batch, const std::string& filtered);

private:
    void Start() override;
    void LateUpdate() override;

    static inline WordFilterCache cache;
    static inline WordFilterBatch batchedQueryList;
    // Queries of a stopped engine get no answer.
    static inline const bool forgetsQueries = Resets::Add(Resets::Engine, [] {
        cache = {};
        batchedQueryList.clear();
    });

    std::string lastCensoredText;
};

}  // namespace tarnwick
