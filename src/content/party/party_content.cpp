/*
 * Ties the names of match templates to the functions that build them. The functions themselves are
 * passed on, so a builder receives its root from the template system and not from here.
 */
#include "content/party/party_content.h"

#include "content/party/party_builders.h"
#include "engine/scene/template.h"

namespace tarnwick {

// The names are plain strings that the compiler can't check against their users, and some differ
// from the builder's name: "Scoreboard" is made by BuildCheckboxScoreboard, and "countDownStart"
// begins with a small letter. Changing one means changing whoever looks it up.
void RegisterPartyContent() {
    Templates::Register("PartyBox", BuildPartyBox);
    Templates::Register("GraphScoreBoard", BuildGraphScoreBoard);
    Templates::Register("ScorecardPopupMessage", BuildScorecardPopup);
    Templates::Register("Scoreboard", BuildCheckboxScoreboard);
    Templates::Register("TurnIndicator", BuildTurnIndicator);
    Templates::Register("HighscoreDisplayEntry", BuildHighscoreRow);
    Templates::Register("ChallengeTimeEntry", BuildChallengeTimeRow);
    Templates::Register("ReadyMessage", BuildReadyMessage);
    Templates::Register("SuddenDeathMessage", BuildSuddenDeathMessage);
    Templates::Register("LastTurnMessage", BuildLastTurnMessage);
    Templates::Register("WinMessage", BuildWinMessage);
    Templates::Register("SuicideNote", BuildSuicideNote);
    Templates::Register("countDownStart", BuildCountdown);
    Templates::Register("PlacementEndingMessage", BuildPlacementEndingMessage);
    Templates::Register("RunTimer", BuildRunTimer);
    Templates::Register("DigitalClock", BuildDigitalClock);
    Templates::Register("LivesDisplayController", BuildLivesDisplay);
    Templates::Register("HotseatMessage", BuildHotseatMessage);
    Templates::Register("ChallengeScoreboardV2", BuildChallengeScoreboard);
}

}  // namespace tarnwick
