#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarnwick {

class SoundLine;

/// One thing that an event does.
struct SoundAction {
    enum class Kind { Play, Loop, Ambience, Music, Stop, Muffle, Unmuffle, Nothing };

    Kind kind = Kind::Nothing;
    std::string sound;  // for Stop, a pattern
    float gain = 1;
    float pitch = 1;
    float vary = 0;     // the pitch strays by up to this fraction
    float fade = 0;     // seconds, in or out
    std::string level;  // a parameter that steers the loudness
    bool spatial = false;
    bool everywhere = false;  // Stop reaches beyond the posting object
};

/// What each event name means, and which sounds there are: read from every ".sounds" file of a folder.
class EventTable {
public:
    /// Gives the value of a switch or a state.
    using GroupValue = std::function<std::string(std::string_view group)>;

    static EventTable Load(const std::filesystem::path& folder);
    void Add(std::string_view text, const std::string& fileStem);

    /// The actions of the most specific rule that fits and whose sounds exist, or nothing.
    std::optional<std::vector<SoundAction>> Resolve(std::string_view event, const GroupValue& groupValue) const;

    /// Relative to the folder of built sounds. The sound must be one that Resolve gave.
    const std::filesystem::path& FileOf(const std::string& sound) const { return files.at(sound); }

    /// Lines that could not be read, things defined twice, and rules that name a sound nobody defines.
    std::vector<std::string> Problems() const;

    /// "*" stands for any run of characters; what each one matched is appended to `captures`.
    static bool Matches(std::string_view pattern, std::string_view name, std::vector<std::string>& captures);

    std::string musicVolumeParameter;
    std::string effectsVolumeParameter;

private:
    struct Rule {
        std::string pattern;
        std::string group;  // with `value`, the condition; empty for none
        std::string value;
        std::vector<SoundAction> actions;
        std::string place;

        std::size_t Specificity() const;
    };

    void AddLine(const SoundLine& line, const std::string& fileStem);
    void AddRule(const SoundLine& line);
    bool LacksSound(const SoundAction& action) const;

    /// A rule whose pattern fits a name, with what its stars matched.
    struct Fit {
        std::size_t rule;
        std::vector<std::string> captures;
    };
    const std::vector<Fit>& FitsOf(const std::string& name) const;

    std::vector<Rule> rules;  // most specific first
    // Which patterns fit a name depends on the name alone, and matching every pattern costs thousands of instructions
    // a post, so it is done once a name. Conditions and fill-ins still read the switches at each post.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    mutable std::unordered_map<std::string, std::vector<Fit>, NameHash, std::equal_to<>> fitsByName;
    std::map<std::string, std::filesystem::path> files;
    std::vector<std::string> problems;
};

}  // namespace tarnwick
