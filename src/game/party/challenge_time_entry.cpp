/*
 * Fills one row of a times list, where number 3 reads "3.", and colours its three texts alike; all
 * three must be set beforehand, as none is checked.
 */
#include "game/party/challenge_time_entry.h"

#include "engine/ui/text.h"
#include "game/party/highscore_display_entry.h"

namespace tarnwick {

void ChallengeTimeEntry::Initialize(int number, float time, const std::string& playerNames, Color textColor) {
    numberText->text = fmt::format("{}.", number);
    timeText->text = HighscoreDisplayEntry::GetTimeString(time);
    playerNamesText->text = playerNames;
    for (const auto& text : {numberText, timeText, playerNamesText}) text->color = textColor;
}

}  // namespace tarnwick
