/*
 * Looks terms up in two tables, one for each language, that are read from disk when first needed.
 * A lookup runs from GetTranslation through Current, which settles the language once, to
 * Language::Find, which loads an absent table before it searches. The chosen language, the
 * revision and the missing terms are shared state without a lock. A table does not change once it
 * is loaded, so the pointers that Find returns stay good.
 */
#include "engine/text/localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/storage/file.h"
#include "engine/text/utf8.h"

namespace tarnwick {
namespace LocalizationManager {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct Language {
    std::string_view name;
    std::string_view code;
    std::optional<Table> table{};

    // Null means that this language lacks the term. An entry whose text is empty is still found.
    const std::string* Find(std::string_view term) {
        if (!table) Load();
        const auto found = table->find(term);
        return found == table->end() ? nullptr : &found->second;
    }

    void Load() {
        // The table exists before any file is read, so a language whose files all fail is left
        // with an empty one and is not read again at each lookup.
        table.emplace();
        for (const auto& path : File::List(Paths::Assets() / "text" / code, ".json")) {
            try {
                // merge keeps entries that are already there, so the file listed first wins a term
                // that two files share. A file is converted whole before the merge: one value that
                // is not a string drops that file alone.
                table->merge(nlohmann::json::parse(File::ReadText(path)).get<Table>());
            } catch (const std::exception& error) {
                Log::Error("The texts in {} cannot be read: {}", path.string(), error.what());
            }
        }
    }
};

constexpr std::size_t kMissingTermsKept = 512;

std::array<Language, 2> languages{{{kEnglish, "en"}, {kSimplifiedChinese, "zh-CN"}}};
Language& english = languages[0];
Language& chinese = languages[1];
Language* current = nullptr;
unsigned revision = 0;
std::set<std::string> missingTerms;

Language& SystemLanguage() {
    // The first variable that is set and not empty decides alone: with LC_ALL=C and
    // LANG=zh_CN.UTF-8 the language is English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return std::string_view(locale).starts_with("zh") ? chinese : english;
    }
    return english;
}

Language& Current() {
    if (!current) current = &SystemLanguage();
    return *current;
}

bool IsWrittenInChinese(std::string_view term) {
    const std::u32string characters = Utf8::Decode(term);
    // One character in this range is enough. Kana and full-width punctuation lie outside it.
    return std::any_of(characters.begin(), characters.end(), [](char32_t c) { return c >= 0x3400 && c <= 0x9FFF; });
}

}  // namespace

std::string GetTranslation(std::string_view term) {
    if (const std::string* text = Current().Find(term)) return *text;
    // The lookup above has set current by now. Without this return a Chinese term would come out
    // in English on a Chinese screen.
    if (term.empty() || (current == &chinese && IsWrittenInChinese(term))) return std::string(term);
    if (const std::string* text = english.Find(term)) return *text;
    // The set drops repeats and the cap bounds its memory. Past the cap a term is still returned,
    // but no longer recorded.
    if (missingTerms.size() < kMissingTermsKept) missingTerms.emplace(term);
    return std::string(term);
}

// False for a Chinese term without entries, although GetTranslation accepts it as its own text.
bool HasTerm(std::string_view term) { return Current().Find(term) || english.Find(term); }

std::vector<std::string> GetAllLanguages() {
    std::vector<std::string> names;
    for (const Language& language : languages) names.emplace_back(language.name);
    return names;
}

std::string GetTranslationIn(std::string_view language, std::string_view term) {
    for (Language& candidate : languages) {
        if (candidate.name != language) continue;
        const std::string* text = candidate.Find(term);
        return text ? *text : std::string();
    }
    return {};
}

std::string CurrentLanguage() { return std::string(Current().name); }
std::string CurrentLanguageCode() { return std::string(Current().code); }

void SetCurrentLanguage(std::string_view name) {
    for (Language& language : languages) {
        // Calling Current settles the system language first, so naming the language already in use
        // leaves the revision alone.
        if (language.name != name || &language == &Current()) continue;
        current = &language;
        ++revision;
    }
}

unsigned Revision() { return revision; }

std::vector<std::string> MissingTerms() { return {missingTerms.begin(), missingTerms.end()}; }

}  // namespace LocalizationManager

// The pattern is checked at run time: "{1}" with a single argument throws, and the raw pattern is
// returned.
std::string FormatTextWith(std::string_view pattern, fmt::format_args arguments) {
    try {
        return fmt::vformat(pattern, arguments);
    } catch (const fmt::format_error& error) {
        Log::Warning("The text \"{}\" cannot be filled in: {}", pattern, error.what());
        return std::string(pattern);
    }
}

}  // namespace tarnwick
