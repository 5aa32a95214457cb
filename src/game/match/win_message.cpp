/*
 * Fills the winner's banner with words that agree with the animal's gender in the current
 * language. `SetWinnerNameSprite` reads the language code once, orders the words by it and passes
 * it to the two term functions, which build keys without touching the banner; `Translate` turns
 * those keys into text. Codes are compared by prefix, so "es-MX" counts as "es".
 */
#include "game/match/win_message.h"

#include "engine/text/localization.h"
#include "engine/ui/text.h"

namespace tarnwick {

std::string WinMessage::Line1Term(std::string_view code, Animals animal, bool isWearingSkin) {
    using enum Animals;
    const std::string plain = "InGameText/victory message Line 1";
    bool altGender = false;
    if (code.starts_with("de")) {
        // German has three forms, and the neutral one leaves at once. Wearing a skin matters for
        // the elephant alone: without one it takes the other gender, with one the plain term.
        if (animal == SNAKE) return plain + " Neutral Gender";
        altGender = animal == RACCOON || animal == ROBOT || animal == MONKEY || (animal == ELEPHANT && !isWearingSkin);
    } else if (code.starts_with("pt-BR")) {
        // Only the Brazilian code gets here; a bare "pt" keeps the plain term, although the word
        // order treats both alike.
        altGender = animal == BRIMBLE || animal == SHEEP || animal == SNAKE;
    }
    return altGender ? plain + " Alt Gender" : plain;
}

std::string WinMessage::Line2Term(std::string_view code, Animals animal) {
    const bool otherGender =
        (code.starts_with("es") || code.starts_with("pl")) && (animal == Animals::SQUIRREL || animal == Animals::SHEEP);
    return otherGender ? "InGameText/victory message Line 2 Other Gender" : "InGameText/victory message Line 2";
}

void WinMessage::SetWinnerNameSprite(const std::string& characterName, Animals animal, bool isWearingSkin,
                                     const std::string& youretheName) {
    const std::string code = LocalizationManager::CurrentLanguageCode();
    SetWordPositions(code.starts_with("es") || code.starts_with("fr") || code.starts_with("pt"));
    youreTheText->text = youretheName.empty() ? Translate(Line1Term(code, animal, isWearingSkin)) : youretheName;
    characterNameText->text = characterName;
    vantorText->text = Translate(Line2Term(code, animal));
}

void WinMessage::SetWordPositions(bool line2First) { vantorText->SceneObject().SetSiblingIndex(line2First ? 0 : 1); }

}  // namespace tarnwick
