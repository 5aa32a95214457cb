#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "server/store.h"

namespace tarnwick::store_caches {

/// Every field of a search, each marked with its length, so that no two searches share a key.
inline std::string SearchKey(const Store::Search& search, int page, int perPage) {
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

/// The answers of recent searches, each with the state of the store that it was read in. Players make the same few
/// searches again and again (the browser opens on the newest levels), and an answer kept is one not written again.
/// A state is any value that only grows: `a >= b` when `a` is of `b`'s state or a later one.
template <typename State, typename Answer = std::shared_ptr<const Store::Page>>
class KeptSearches {
public:
    /// The answer kept for the key, if it was read in that state or a later one; otherwise `read`'s, kept. Callers
    /// of a key that come while its answer is read wait for that one, when it is of their state or a later one:
    /// however many ask at once, after a change each search is read once.
    Answer FindOrRead(const std::string& key, const State& state, const std::function<Answer()>& read) {
        std::unique_lock lock(mutex);
        if (const auto found = answers.find(key); found != answers.end() && found->second.state >= state) {
            return found->second.page;
        }
        if (const auto flying = flights.find(key); flying != flights.end() && flying->second.state >= state) {
            const std::shared_future<Answer> answer = flying->second.answer;
            lock.unlock();
            return answer.get();
        }
        std::promise<Answer> promise;
        flights.insert_or_assign(key, Flight{state, promise.get_future().share()});
        lock.unlock();
        Answer page;
        try {
            page = read();
        } catch (...) {
            lock.lock();
            Land(key, state);
            lock.unlock();
            promise.set_exception(std::current_exception());
            throw;
        }
        lock.lock();
        Land(key, state);
        if (answers.size() >= kKept) answers.clear();
        Kept& kept = answers[key];
        if (!(kept.state >= state) || state >= kept.state) kept = {state, page};  // unless a later one came first
        lock.unlock();
        promise.set_value(page);
        return page;
    }

private:
    static constexpr std::size_t kKept = 256;
    struct Kept {
        State state{};
        Answer page;
    };
    struct Flight {
        State state{};
        std::shared_future<Answer> answer;
    };

    /// The read of that key in that state is over. Under the lock.
    void Land(const std::string& key, const State& state) {
        if (const auto flying = flights.find(key);
            flying != flights.end() && flying->second.state >= state && state >= flying->second.state) {
            flights.erase(flying);
        }
    }

    std::mutex mutex;  // guards the two below
    std::unordered_map<std::string, Kept> answers;
    std::unordered_map<std::string, Flight> flights;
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
        return SearchKey(search, 0, 0);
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

using SearchAnswers = KeptSearches<std::uint64_t>;

}  // namespace tarnwick::store_caches
