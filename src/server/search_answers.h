#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "server/store.h"

namespace tarnwick::store_caches {

/// The answers of recent searches, each with the state of the store that it was read in. Players make the same few
/// searches again and again (the browser opens on the newest levels), and an answer kept is one not written again.
class SearchAnswers {
public:
    std::shared_ptr<const Store::Page> Find(const std::string& key, std::uint64_t state) {
        const std::lock_guard lock(mutex);
        const auto found = answers.find(key);
        if (found == answers.end() || found->second.state != state) return nullptr;
        return found->second.page;
    }

    void Keep(std::string key, std::uint64_t state, std::shared_ptr<const Store::Page> page) {
        const std::lock_guard lock(mutex);
        if (answers.size() >= kKept) answers.clear();
        Kept& kept = answers[std::move(key)];
        if (kept.state > state) return;  // a later state's answer came first
        kept = {state, std::move(page)};
    }

    /// Every field of a search, each marked with its length, so that no two searches share a key.
    static std::string Key(const Store::Search& search, int page, int perPage) {
        std::string key;
        const auto add = [&key](const std::string& text) { key += std::to_string(text.size()) + ':' + text; };
        add(search.nameText);
        add(search.owner);
        for (const auto& [name, value] : search.properties) {
            add(name);
            add(value);
        }
        key += fmt::format("|{}|{}|{}|{}|{}|{}|{}", search.properties.size(), search.updatedSince, search.lowestRate,
                           search.highestRate, static_cast<int>(search.order), page, perPage);
        return key;
    }

private:
    static constexpr std::size_t kKept = 256;
    struct Kept {
        std::uint64_t state = 0;
        std::shared_ptr<const Store::Page> page;
    };
    std::mutex mutex;
    std::unordered_map<std::string, Kept> answers;
};

/// How many levels recent searches matched, each with the state of the store's matching (what names, properties and
/// times its levels have, and which are published) that it was counted in: a like or a play changes none of it, so a
/// search's count outlives the pages that move with those.
class SearchTotals {
public:
    std::optional<std::int64_t> Find(const std::string& key, std::uint64_t state) {
        const std::lock_guard lock(mutex);
        const auto found = totals.find(key);
        if (found == totals.end() || found->second.state != state) return std::nullopt;
        return found->second.total;
    }

    void Keep(std::string key, std::uint64_t state, std::int64_t total) {
        const std::lock_guard lock(mutex);
        if (totals.size() >= kKept) totals.clear();
        Kept& kept = totals[std::move(key)];
        if (kept.state > state) return;  // a later state's count came first
        kept = {state, total};
    }

    /// What a search matches, whatever its order and page.
    static std::string Key(Store::Search search) {
        search.order = Store::Order::Newest;
        return SearchAnswers::Key(search, 0, 0);
    }

private:
    static constexpr std::size_t kKept = 1024;
    struct Kept {
        std::uint64_t state = 0;
        std::int64_t total = 0;
    };
    std::mutex mutex;
    std::unordered_map<std::string, Kept> totals;
};

}  // namespace tarnwick::store_caches
