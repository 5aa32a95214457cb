/*
 * Trims, changes letter case, replaces, splits and joins text byte by byte, and returns the
 * results as new strings. Trim, IsBlank and SplitWords share one list of white space, so they
 * agree on what is blank.
 */
#include "engine/text/strings.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        // The bytes of multi-byte UTF-8 characters fall outside the letters whether char is signed
        // or not.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return shifted;
}

}  // namespace

std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // With no other character, first is npos, and substr would throw.
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(kWhiteSpace) == text.npos; }

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty text is found at once every time and removes nothing, so the loop below would never
    // end.
    if (from.empty()) return std::string(text);
    std::string result;
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        // The search goes on behind the match and never in what was inserted: replacing "a" by
        // "aa" in "aba" ends with "aabaa".
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t start = text.find_first_not_of(kWhiteSpace); start != text.npos;) {
        // A word that reaches the end yields npos, which min turns into the size. The next search
        // from there finds nothing and ends the loop.
        const std::size_t end = std::min(text.find_first_of(kWhiteSpace, start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kWhiteSpace, end);
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses and not contents, so equal pieces still get a separator between them.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

}  // namespace tarnwick
