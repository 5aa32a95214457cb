#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick {

/// The operator's words.txt (see OperatorLists): the word filter reports these words, and every name
/// and text that a player writes for others is kept and shown with them masked, whether or not the player's game
/// asked the filter first.
class WordList {
public:
    /// One word a line, in any case; blank lines count for nothing, and a missing file holds no words.
    static void Load(const std::filesystem::path& file);
    /// The words of a list as such a file holds them, from now on.
    static void Set(const std::string& list);

    /// Each place where a word begins and ends (inclusive), counted in characters, word by word in the list's order.
    static std::vector<std::pair<std::size_t, std::size_t>> Find(const std::string& text);
    /// The text with each character of every word in it replaced by the mark that the game's own fields use.
    static std::string Mask(const std::string& text);
    /// The word of a match, for the filter's answer.
    static std::string Word(const std::string& text, std::pair<std::size_t, std::size_t> match);
};

}  // namespace tarnwick
