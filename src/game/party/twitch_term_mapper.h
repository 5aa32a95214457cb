#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resets.h"

namespace tarnwick {

/// The words viewers may write for each item, in every language the game has: each word leads to the item's short
/// name (its master term). Built once for the run from the terms "Twitch Voting/Terms/" + short name, whose text is
/// the words, split by blanks and "|", the first of them the one shown.
class TwitchTermMapper {
public:
    /// `shortNames` has one entry per block number; an empty one is an item that nobody can vote for.
    static void Initialize(const std::vector<std::string>& shortNames);
    static void RebuildAllTerms(const std::vector<std::string>& shortNames);

    /// The short name that a chat word (already lower case) stands for, in any language.
    static std::optional<std::string> GetMasterTerm(std::string_view input);
    /// The word shown for a block number in the current language; none where the item has no term there.
    static std::optional<std::string> GetLocalizedShortName(int pickableIndex);

    static bool initialized;
    static std::map<std::string, std::map<std::string, std::string, std::less<>>> localizedTerms;
    static std::map<std::string, std::vector<std::optional<std::string>>> allLanguageShortNames;
    static inline const bool forgetsTerms = Resets::Add(Resets::Engine, [] {
        initialized = false;
        localizedTerms.clear();
        allLanguageShortNames.clear();
    });
};

}  // namespace tarnwick
