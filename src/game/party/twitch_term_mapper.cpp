/*
 * Builds two tables for each language from the translated voting terms and answers lookups from
 * them. One leads from a word to its short name, for reading chat; the other leads from a block
 * number to the word to show. Until Initialize or RebuildAllTerms has run, both lookups find
 * nothing.
 */
#include "game/party/twitch_term_mapper.h"

#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/text/localization.h"

namespace tarnwick {

bool TwitchTermMapper::initialized = false;
std::map<std::string, std::map<std::string, std::string, std::less<>>> TwitchTermMapper::localizedTerms;
std::map<std::string, std::vector<std::optional<std::string>>> TwitchTermMapper::allLanguageShortNames;

namespace {

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The added blank ends the last word, so "box|crate" gives both "box" and "crate"; runs of
    // separators yield no empty words.
    for (const char c : text + ' ') {
        if (c != ' ' && c != '|') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::exchange(word, {}));
        }
    }
    return words;
}

}  // namespace

void TwitchTermMapper::Initialize(const std::vector<std::string>& shortNames) {
    if (initialized) return;
    RebuildAllTerms(shortNames);
    initialized = true;
}

void TwitchTermMapper::RebuildAllTerms(const std::vector<std::string>& shortNames) {
    localizedTerms.clear();
    allLanguageShortNames.clear();
    for (const std::string& language : LocalizationManager::GetAllLanguages()) {
        auto& display = allLanguageShortNames[language];
        auto& words = localizedTerms[language];
        std::set<std::string> seen;
        for (const std::string& shortName : shortNames) {
            if (shortName.empty()) {
                // The empty entry keeps the list in step with the block numbers, which are its
                // indices.
                display.emplace_back();
                continue;
            }
            // Blocks may share a short name: each still gets its own display entry, but the words
            // are entered once.
            const bool first = seen.insert(shortName).second;
            const std::string text =
                LocalizationManager::GetTranslationIn(language, "Twitch Voting/Terms/" + shortName);
            if (text.empty()) {
                display.emplace_back();
                Log::Warning("Twitch Voting Term \"{0}\" has no localization.", shortName);
                // Without a translation the short name itself becomes the word to write, unless an
                // earlier item already holds that word.
                if (first && !words.emplace(shortName, shortName).second) {
                    Log::Error("ERROR: {0} is already in localized terms", shortName);
                }
                continue;
            }
            const std::vector<std::string> pieces = SplitWords(text);
            display.emplace_back(pieces.empty() ? "???" : pieces.front());
            if (!first) continue;
            for (const std::string& piece : pieces) {
                // An existing entry is not overwritten, so a word claimed by two items stays with
                // the earlier one. A word repeated within one item is harmless and not logged.
                const auto [entry, added] = words.emplace(piece, shortName);
                if (!added && entry->second != shortName) {
                    Log::Error("Twitch Voting Term \"{0}\" is used multiple times for multiple Master Terms", piece);
                }
            }
        }
    }
}

std::optional<std::string> TwitchTermMapper::GetMasterTerm(std::string_view input) {
    for (const std::string& language : LocalizationManager::GetAllLanguages()) {
        const auto table = localizedTerms.find(language);
        if (table == localizedTerms.end()) continue;
        // Where two languages use the same word for different items, the language listed first
        // wins.
        if (const auto found = table->second.find(input); found != table->second.end()) return found->second;
    }
    return std::nullopt;
}

std::optional<std::string> TwitchTermMapper::GetLocalizedShortName(int pickableIndex) {
    const auto list = allLanguageShortNames.find(LocalizationManager::CurrentLanguage());
    if (list == allLanguageShortNames.end() || pickableIndex < 0 ||
        pickableIndex >= static_cast<int>(list->second.size())) {
        return std::nullopt;
    }
    return list->second[static_cast<std::size_t>(pickableIndex)];
}

}  // namespace tarnwick
