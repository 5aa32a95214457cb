#include "game/core/display_name.h"

#include <algorithm>
#include <utility>

#include "engine/text/utf8.h"

namespace tarnwick {
namespace {

/// Letters, digits and everyday marks of the scripts that the Latin face and the Chinese face cover between them,
/// with no control, joining or private characters and no pictographs, which neither face has.
constexpr std::pair<char32_t, char32_t> kDrawable[] = {
    {0x0020, 0x007E},                                      // ASCII
    {0x00A1, 0x00AC},                                      // Latin-1 marks, without the soft hyphen
    {0x00AE, 0x017F},                                      // Latin-1 and Latin Extended-A letters
    {0x0391, 0x03A1},                                      // Greek capitals
    {0x03A3, 0x03C9},                                      // Greek
    {0x0401, 0x0401},                                      // Cyrillic
    {0x0410, 0x044F}, {0x0451, 0x0451}, {0x25CF, 0x25CF},  // the circle that the service masks a listed word with
    {0x3001, 0x3002},                                      // ideographic comma and full stop
    {0x3041, 0x3094},                                      // hiragana
    {0x30A1, 0x30FA},                                      // katakana
    {0x30FC, 0x30FC}, {0x4E00, 0x9FC3},                    // CJK ideographs
    {0xAC00, 0xD7A3},                                      // Hangul
    {0xFF01, 0xFF5E},                                      // full-width forms
};

bool IsSpace(char32_t character) { return character == ' ' || character == '\t' || character == 0x3000; }

}  // namespace

std::string DisplayName::Tidy(std::string_view typed) {
    std::u32string tidied;
    for (const char32_t character : Utf8::Decode(typed)) {
        if (!IsSpace(character)) {
            tidied += character;
        } else if (!tidied.empty() && tidied.back() != ' ') {
            tidied += ' ';
        }
    }
    if (!tidied.empty() && tidied.back() == ' ') tidied.pop_back();
    return Utf8::Encode(tidied);
}

DisplayName::Problem DisplayName::Check(std::string_view name) {
    const std::u32string characters = Utf8::Decode(name);
    if (std::all_of(characters.begin(), characters.end(), IsSpace)) return Problem::Blank;
    if (characters.size() > kLongest) return Problem::TooLong;
    if (!std::all_of(characters.begin(), characters.end(), IsDrawable)) return Problem::Undrawable;
    return Problem::None;
}

const char* DisplayName::ProblemTerm(Problem problem) {
    switch (problem) {
        case Problem::Blank: return "Name/Blank";
        case Problem::TooLong: return "Name/TooLong";
        case Problem::Undrawable: return "Name/Undrawable";
        case Problem::None: break;
    }
    return "";
}

bool DisplayName::IsDrawable(char32_t character) {
    return std::any_of(std::begin(kDrawable), std::end(kDrawable), [character](const auto& range) {
        return range.first <= character && character <= range.second;
    });
}

}  // namespace tarnwick
