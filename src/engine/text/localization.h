#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// The texts of every term in every language. A language's table is all the JSON files in assets/text/<code>/
/// ("en", "zh-CN"), each one flat object from term to text. Main thread only.
namespace LocalizationManager {

inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kSimplifiedChinese = "Chinese (Simplified)";

/// The term's text in the current language, else in English, else the term itself.
/// A term written in Chinese is its own Chinese text, and needs an entry in the English table only.
std::string GetTranslation(std::string_view term);
bool HasTerm(std::string_view term);

std::vector<std::string> GetAllLanguages();

/// The term's text in the named language alone: empty where that language has none, or the name is unknown.
std::string GetTranslationIn(std::string_view language, std::string_view term);

/// The system locale's language until another is set; English when we have no table for that.
std::string CurrentLanguage();
std::string CurrentLanguageCode();

/// A name that is not among GetAllLanguages changes nothing.
void SetCurrentLanguage(std::string_view name);

/// Grows whenever the language changes, so that a label can tell cheaply when to look its term up again.
unsigned Revision();

/// Every term that was asked for and has no text.
std::vector<std::string> MissingTerms();

}  // namespace LocalizationManager

std::string FormatTextWith(std::string_view pattern, fmt::format_args arguments);

/// Fills "{0}", "{1}", ... in a pattern that is only known at run time. A malformed pattern comes back as it is.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments) {
    return FormatTextWith(pattern, fmt::make_format_args(arguments...));
}

inline std::string Translate(std::string_view term) { return LocalizationManager::GetTranslation(term); }

/// For a text that may be a term, or may have been translated already.
inline std::string TranslateIfTerm(std::string_view text) {
    return LocalizationManager::HasTerm(text) ? Translate(text) : std::string(text);
}

/// Translates, then fills the placeholders.
template <class... Args>
std::string Translate(std::string_view term, const Args&... arguments) {
    return FormatText(Translate(term), arguments...);
}

}  // namespace tarnwick
