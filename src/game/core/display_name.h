#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// What a player may call themselves. A name is shown on name tags, in room lists, on boards and on other machines,
/// so it must be something that our two fonts draw, short enough for a name tag, and more than white space.
class DisplayName {
public:
    enum class Problem { None, Blank, TooLong, Undrawable };

    static constexpr std::size_t kLongest = 20;  // characters, as a name tag and the account's file keep them

    /// The typed text without white space at its ends, and with each run of it inside folded into one space.
    static std::string Tidy(std::string_view typed);
    /// Of a tidied name.
    static Problem Check(std::string_view name);
    /// The text that tells the player what is wrong; empty for none.
    static const char* ProblemTerm(Problem problem);
    static bool IsDrawable(char32_t character);
};

}  // namespace tarnwick
