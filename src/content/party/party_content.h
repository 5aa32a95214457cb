#pragma once

#include "engine/scene/game_object.h"

namespace tarnwick {

class HotSeat;

/// Registers what a match shows, each under the name of the class on its root. Instantiate them below the interface
/// camera: their canvases find that camera, and bring their own sorting.
///
/// Boards: "PartyBox", "GraphScoreBoard", "ScorecardPopupMessage", "Scoreboard", "TurnIndicator",
/// "ChallengeScoreboardV2". Banners: "ReadyMessage", "SuddenDeathMessage", "PlacementEndingMessage", "LastTurnMessage",
/// "WinMessage", "SuicideNote", "countDownStart", "HotseatMessage". Gauges: "RunTimer", "DigitalClock",
/// "LivesDisplayController". Rows of best times: "HighscoreDisplayEntry", "ChallengeTimeEntry".
void RegisterPartyContent();

/// The couch, about six cells wide, standing on the floor at `position`. It has no solid part.
HotSeat& AddCouch(GameObject& parent, Vec2 position);

}  // namespace tarnwick
