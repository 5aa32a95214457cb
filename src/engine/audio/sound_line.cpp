/*
 * Cuts the text of a sound file into statements and lets a reader take them apart word by word.
 * Parse gives each statement its file and line as `place`, which Clauses hands on to the parts and
 * Fail puts before its message. The Take functions shrink `words`, so ExpectNoMoreThan belongs
 * after them.
 */
#include "engine/audio/sound_line.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace tarnwick {

std::vector<SoundLine> SoundLine::Parse(std::string_view text, std::string_view fileName) {
    std::vector<SoundLine> lines;
    int number = 0;
    for (const std::string& row : Split(text, '\n')) {
        ++number;
        // Makes the separators words of their own, so "a;b" becomes three words and a leading "|"
        // is recognised below.
        std::vector<std::string> words = SplitWords(ReplaceAll(ReplaceAll(row, ";", " ; "), "|", " | "));
        // A "#" inside a word, as in "x#1", starts no comment.
        const auto comment = std::find_if(words.begin(), words.end(), [](auto& word) { return word.starts_with('#'); });
        words.erase(comment, words.end());
        if (words.empty()) continue;
        if ((words[0] == "|" || words[0] == ";") && !lines.empty()) {
            // The joined statement keeps the place of its first row.
            lines.back().words.insert(lines.back().words.end(), words.begin(), words.end());
        } else {
            lines.emplace_back(std::move(words), fmt::format("{}:{}", fileName, number));
        }
    }
    return lines;
}

const std::string& SoundLine::Word(std::size_t index) const {
    if (index >= words.size()) Fail("the line ends too soon");
    return words[index];
}

std::vector<SoundLine> SoundLine::Clauses() const {
    std::vector<SoundLine> clauses;
    for (const std::string& clause : Split(Join(words, " "), ';')) clauses.emplace_back(SplitWords(clause), place);
    return clauses;
}

std::optional<std::string> SoundLine::Take(std::string_view option) {
    const std::string prefix = std::string(option) + "=";
    // Only the first match is taken; a repeated option stays behind as a leftover word.
    const auto found = std::find_if(words.begin(), words.end(), [&](auto& word) { return word.starts_with(prefix); });
    if (found == words.end()) return std::nullopt;
    std::string value = found->substr(prefix.size());
    words.erase(found);
    return value;
}

float SoundLine::TakeNumber(std::string_view option, float fallback) { return TakeNumbers(option, {fallback})[0]; }

std::vector<float> SoundLine::TakeNumbers(std::string_view option, std::vector<float> defaults) {
    if (const auto list = Take(option)) {
        const std::vector<std::string> values = Split(*list, ',');
        if (values.size() > defaults.size()) Fail(fmt::format("too many values for {}", option));
        for (std::size_t i = 0; i < values.size(); ++i) defaults[i] = Number(values[i]);
    }
    return defaults;
}

// Removes every copy, so a flag written twice leaves nothing over.
bool SoundLine::TakeFlag(std::string_view word) { return std::erase(words, word) > 0; }

void SoundLine::ExpectNoMoreThan(std::size_t count) const {
    if (words.size() > count) Fail(fmt::format("\"{}\" is not understood here", words[count]));
}

float SoundLine::Number(std::string_view text) const {
    const auto number = ParseFloat(text);
    // Infinity and NaN are refused even if they parse.
    if (!number || !std::isfinite(*number)) Fail(fmt::format("\"{}\" is not a number", text));
    return *number;
}

void SoundLine::Fail(std::string_view problem) const { throw SoundFileError(fmt::format("{}: {}", place, problem)); }

}  // namespace tarnwick
