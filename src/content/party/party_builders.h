/*
 * Declares the functions that assemble the parts of a match's interface. Each takes a root object
 * and fills it in place, and this common signature lets RegisterPartyContent hand them over as
 * plain functions.
 */
#pragma once

namespace tarnwick {

// A forward declaration is enough for references; code that uses the object's members must include
// its header.
class GameObject;

void BuildPartyBox(GameObject& root);

// round_board.cpp
void BuildGraphScoreBoard(GameObject& root);
void BuildScorecardPopup(GameObject& root);

// plain_boards.cpp
void BuildCheckboxScoreboard(GameObject& root);
void BuildTurnIndicator(GameObject& root);
void BuildHighscoreRow(GameObject& root);
void BuildChallengeTimeRow(GameObject& root);

// challenge_board.cpp
void BuildChallengeScoreboard(GameObject& root);

// banners.cpp
void BuildReadyMessage(GameObject& root);
void BuildSuddenDeathMessage(GameObject& root);
void BuildLastTurnMessage(GameObject& root);
void BuildWinMessage(GameObject& root);
void BuildSuicideNote(GameObject& root);

// gauges.cpp
void BuildCountdown(GameObject& root);
void BuildPlacementEndingMessage(GameObject& root);
void BuildRunTimer(GameObject& root);
void BuildDigitalClock(GameObject& root);
void BuildLivesDisplay(GameObject& root);

// couch.cpp
void BuildHotseatMessage(GameObject& root);

}  // namespace tarnwick
