/*
 * Keeps the filter's words as one list behind a shared pointer, and finds or masks them in a text.
 * Set builds a new list and swaps it in, while Find works through the list that was current when
 * it began, and Mask builds on Find. Positions count decoded characters, not bytes.
 */
#include "server/word_list.h"

#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "engine/storage/file.h"
#include "engine/text/strings.h"
#include "engine/text/utf8.h"

namespace tarnwick {
namespace {

using Words = std::vector<std::u32string>;

constexpr char32_t kMark = U'\u25CF';

// Written when the list changes; read by every route's thread.
std::shared_ptr<const Words> loaded = std::make_shared<Words>();
// Held just long enough to copy or swap the pointer. A list is not changed once it is in `loaded`,
// so a search reads it without the lock, and its own pointer keeps that list alive across a Set.
std::mutex loading;

std::shared_ptr<const Words> Current() {
    const std::lock_guard lock(loading);
    return loaded;
}

}  // namespace

void WordList::Load(const std::filesystem::path& file) { Set(File::Exists(file) ? File::ReadText(file) : ""); }

void WordList::Set(const std::string& list) {
    auto words = std::make_shared<Words>();
    for (const std::string& line : Split(list, '\n')) {
        // An empty word must not get in: it would match at every position, and the loop in Find
        // would never move on.
        if (!IsBlank(line)) words->push_back(Utf8::Decode(ToLower(Trim(line))));
    }
    Log::Info("The word filter knows {} words", words->size());
    const std::lock_guard lock(loading);
    loaded = std::move(words);
}

std::vector<std::pair<std::size_t, std::size_t>> WordList::Find(const std::string& text) {
    const std::shared_ptr<const Words> words = Current();
    // Only ASCII letters change case, so a position in the lowered text is one in the text.
    const std::u32string lowered = Utf8::Decode(ToLower(text));
    std::vector<std::pair<std::size_t, std::size_t>> matches;
    for (const std::u32string& word : *words) {
        // The search resumes after the match, so "ana" in "banana" gives (1, 3) alone. Matches of
        // different words may still overlap.
        for (auto at = lowered.find(word); at != std::u32string::npos; at = lowered.find(word, at + word.size())) {
            matches.emplace_back(at, at + word.size() - 1);
        }
    }
    return matches;
}

std::string WordList::Mask(const std::string& text) {
    const auto matches = Find(text);
    if (matches.empty()) return text;
    std::u32string characters = Utf8::Decode(text);
    for (const auto& [first, last] : matches) {
        for (std::size_t at = first; at <= last && at < characters.size(); ++at) characters[at] = kMark;
    }
    return Utf8::Encode(characters);
}

std::string WordList::Word(const std::string& text, std::pair<std::size_t, std::size_t> match) {
    const std::u32string lowered = Utf8::Decode(ToLower(text));
    // The end is inclusive, hence the + 1: (1, 3) takes three characters. The match must come from
    // Find on the same text.
    return Utf8::Encode(lowered.substr(match.first, match.second - match.first + 1));
}

}  // namespace tarnwick
