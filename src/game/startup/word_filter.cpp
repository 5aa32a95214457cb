/*
 * Passes texts through a filter step that, on this platform, hands them back unchanged, with a
 * small shared cache looked up first. Each frame LateUpdate gives the text beside it to
 * FilterText, which answers through a callback. Apart from that, queries can be packed into
 * length-limited batches, and a joined answer is cut up again by the lengths of the queries.
 */
#include "game/startup/word_filter.h"

#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"

namespace tarnwick {

std::optional<std::string> WordFilterCache::TryGetCachedString(const std::string& textIn) {
    FilterCacheEntry* entry = cachedEntries.Find(textIn);
    if (!entry) return std::nullopt;
    entry->lastUsed = Time::Now();
    return entry->textOut;
}

void WordFilterCache::CacheWordFilterResult(const std::string& textIn, const std::string& textOut) {
    // Length is counted in characters, not bytes. The lookup also renews lastUsed, so a text
    // offered again stays longer.
    if (Utf8::Length(textIn) > maxCharsToCache || TryGetCachedString(textIn)) return;
    cachedEntries[textIn] = {textOut, Time::Now()};
    // The new entry is already in: the 257th goes in first, then the least recently used one goes
    // out.
    if (cachedEntries.size() > maxCachedEntries) ClearOldestEntry();
}

void WordFilterCache::ClearOldestEntry() {
    const auto usedEarlier = [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; };
    cachedEntries.Remove(std::min_element(cachedEntries.begin(), cachedEntries.end(), usedEarlier)->first);
}

void WordFilter::FilterText(const std::string& text, const Callback& callback) {
    const auto cached = cache.TryGetCachedString(text);
    if (!cached && !text.empty()) Log::Error("Word Filter not implemented on this platform");
    callback(cached.value_or(text));
}

bool WordFilter::StringInWhitelist(const std::string& text) const {
    return Contains(whitelist, text) || text == Translate("LevelTerminal/Stats/Anonymous");
}

void WordFilter::Start() {
    if (!PlatformHasWordFilter()) DestroyImmediate(*this);
}

void WordFilter::LateUpdate() {
    std::string& text = GetComponent<Text>()->text;
    if (text.empty() || text == lastCensoredText || StringInWhitelist(text)) return;
    // The lambda holds a reference to the text, so the callback must run at once. Remembering the
    // result keeps the next frame from filtering it again.
    FilterText(text, [&](const std::string& filtered) { text = lastCensoredText = filtered; });
}

std::vector<WordFilter::WordFilterBatch> WordFilter::PackBatches(const WordFilterBatch& queries) {
    constexpr std::size_t kLongestBatch = 1024;
    std::vector<WordFilterBatch> batches;
    // Starting as full makes the first accepted query open a batch, so back() has one to return.
    std::size_t filled = kLongestBatch;
    for (const WordFilterQuery& query : queries) {
        // One more for the separator: 1023 characters just fit, 1024 are skipped.
        const std::size_t length = Utf8::Length(query.text) + 1;
        if (length > kLongestBatch) {
            Log::Error("Skipped word filter query due to excessive length");
            continue;
        }
        if (filled + length > kLongestBatch) {
            batches.emplace_back();
            filled = 0;
        }
        batches.back().push_back(query);
        filled += length;
    }
    return batches;
}

void WordFilter::ProcessBatchedWordFilterQueue() {
    const std::size_t batches = PackBatches(std::exchange(batchedQueryList, {})).size();
    for (std::size_t i = 0; i < batches; ++i) Log::Error("ERROR! This platform doesn't have word filter batching.");
}

void WordFilter::ProcessBatchedWordFilterResponse(const WordFilterBatch& batch, const std::string& filtered) {
    std::size_t start = 0;
    for (const WordFilterQuery& query : batch) {
        const std::size_t length = Utf8::Length(query.text);
        // With "abc" and "de", the pieces start at 0 and 4.
        query.onFilteredTextReturned(Utf8::Substring(filtered, start, length));
        start += length + 1;
    }
}

}  // namespace tarnwick
