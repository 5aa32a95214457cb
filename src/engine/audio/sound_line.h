#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// Its message begins with the file and the line.
struct SoundFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One statement of a ".sounds" file: plain words and name=value options. Both the synthesiser and the sound engine
/// read these. Options are taken as they are understood, so that a misspelt one is left over and can be reported.
class SoundLine {
public:
    /// Drops comments and blank lines, and joins a line that begins with "|" or ";" to the one before.
    static std::vector<SoundLine> Parse(std::string_view text, std::string_view fileName);

    SoundLine(std::vector<std::string> words, std::string place) : words(std::move(words)), place(std::move(place)) {}

    std::vector<std::string> words;
    std::string place;

    const std::string& Word(std::size_t index) const;
    /// The parts between semicolons, each a statement of its own.
    std::vector<SoundLine> Clauses() const;

    std::optional<std::string> Take(std::string_view option);
    float TakeNumber(std::string_view option, float fallback);
    /// A list such as "3,0.1"; values left out at its end keep their defaults.
    std::vector<float> TakeNumbers(std::string_view option, std::vector<float> defaults);
    bool TakeFlag(std::string_view word);
    /// Fails when more than `count` words are left.
    void ExpectNoMoreThan(std::size_t count) const;

    float Number(std::string_view text) const;
    [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace tarnwick
