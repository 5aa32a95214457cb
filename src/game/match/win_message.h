#pragma once

#include <string>
#include <string_view>

#include "game/core/animals.h"
#include "game/input/ui_graphic.h"

namespace tarnwick {

class Text;

/// The banner that names the winner of a match.
class WinMessage : public UIGraphic {
public:
    Ref<Text> youreTheText;       // line 1
    Ref<Text> characterNameText;  // the animal
    Ref<Text> vantorText;         // line 2

    /// `youretheName` stands in place of line 1 unless it is empty.
    void SetWinnerNameSprite(const std::string& characterName, Animals animal, bool isWearingSkin,
                             const std::string& youretheName);
    /// The animal and line 2 stand in a row, and some languages put line 2 first.
    void SetWordPositions(bool line2First);

    // The terms that agree with the animal's gender in the language with that code.
    static std::string Line1Term(std::string_view code, Animals animal, bool isWearingSkin);
    static std::string Line2Term(std::string_view code, Animals animal);
};

}  // namespace tarnwick
