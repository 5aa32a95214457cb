#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarnwick {

/// An option that a program built on the game has on top of the game's own.
struct ExtraOption {
    std::string name;
    std::string help;
    std::variant<bool*, std::string*, std::optional<unsigned long>*> target;
};

/// Fills `LaunchOptions`, loads the settings file and makes the data folder. Answers an exit status when the program
/// has no more to do: it was asked for help or its version, or has said in one line what is wrong.
std::optional<int> ReadCommandLine(int argc, char** argv, const std::vector<ExtraOption>& extras = {});

}  // namespace tarnwick
