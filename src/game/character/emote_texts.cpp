/*
 * Turns emote meanings into the texts that the wheel shows and sends. A meaning is an index into a
 * table of terms, which are translated under "Emote/"; the expletive is put together from random
 * symbols instead. EmoteArrayConvert does this for the four directions at once.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/text/localization.h"
#include "game/character/emote_system.h"

namespace tarnwick {
namespace {

/// The terms' last parts, in the order of EmoteMeanings. Typed text and the expletive have none.
constexpr auto kEmoteTerms = std::to_array<std::string_view>({"",
                                                              "Title/Information",
                                                              "Title/Reactions",
                                                              "Title/Apologies",
                                                              "Title/Compliments",
                                                              "Title/Design",
                                                              "Title/Greetings",
                                                              "Amazing",
                                                              "BeRightBack",
                                                              "Bomb",
                                                              "",
                                                              "GlueHere",
                                                              "Goodbye",
                                                              "Goodgame",
                                                              "GoodIdea",
                                                              "GreatRun",
                                                              "Hahaha",
                                                              "Hello",
                                                              "Higher",
                                                              "HurryUp",
                                                              "Impossible",
                                                              "Lower",
                                                              "No",
                                                              "Noooo",
                                                              "NoProblem",
                                                              "NotThatone",
                                                              "Okay",
                                                              "OMG",
                                                              "Ouch",
                                                              "OverHere",
                                                              "Rematch",
                                                              "SoClose",
                                                              "Sorry",
                                                              "Thanks",
                                                              "Thinking",
                                                              "TooEasy",
                                                              "UhOh",
                                                              "WaitingForAFriend",
                                                              "WellDone",
                                                              "WellPlayed",
                                                              "Whoops",
                                                              "Wow",
                                                              "Yeah",
                                                              "Yes",
                                                              "NotThere",
                                                              "MoreTraps",
                                                              "NiceOutfit"});
// Catches a table that is too short or too long, but not one in the wrong order: a meaning added
// in the middle of the enum needs its term at the same place, or the emotes after it get each
// other's texts.
static_assert(kEmoteTerms.size() == static_cast<std::size_t>(EmoteMeanings::EmoteNiceOutfit) + 1);

}  // namespace

std::string EmoteSystem::EmoteConverter(EmoteMeanings emote) {
    // Has to come before the table, where the expletive's term is empty and would give the error
    // text. The upper bound is exclusive, so this makes four or five symbols before the "!".
    if (emote == EmoteMeanings::EmoteExpletive) return GetExpletive(4, 6);
    // Only logs; the empty term then leads to the error text below.
    if (emote == EmoteMeanings::ChatText) Log::Info("no emote Selected, was a text message");
    const auto index = static_cast<std::size_t>(emote);  // it may come from a peer
    // A negative value turns into a huge index in the cast, so this one comparison covers both
    // ends of the table. A valid one such as 7 finds "Amazing" and is translated as
    // "Emote/Amazing".
    if (index >= kEmoteTerms.size() || kEmoteTerms[index].empty()) return "error: emote failed";
    return Translate("Emote/" + std::string(kEmoteTerms[index]));
}

std::array<std::string, 4> EmoteSystem::EmoteArrayConvert(const Emotes& emotes) {
    std::array<std::string, 4> texts;
    // Converts in order, so the text at an index belongs to the same direction as its emote. An
    // expletive gets new symbols on each call, which is why callers keep the result.
    std::transform(emotes.begin(), emotes.end(), texts.begin(), EmoteConverter);
    return texts;
}

std::string EmoteSystem::GetExpletive(int minLength, int maxLength) {
    // Repeated entries are the weights: "&" fills three of the 13 places, "$" one. The symbols are
    // strings because "©" takes more than one byte in UTF-8.
    static constexpr auto kSymbols =
        std::to_array<std::string_view>({"&", "&", "&", "@", "@", "%", "%", "#", "#", "*", "*", "$", "©"});
    std::string curse;
    for (int left = Random::Range(minLength, maxLength); left > 0;) {
        const std::string_view symbol = Random::Pick(kSymbols);
        // No symbol follows itself. A repeat is drawn again without using up the length, so the
        // length counts symbols, not bytes. The loop can end only because the table holds
        // different symbols; with a single one it would never get past the first.
        if (curse.ends_with(symbol)) continue;
        curse += symbol;
        --left;
    }
    // A length of 0 gives just "!".
    return curse + "!";
}

}  // namespace tarnwick
