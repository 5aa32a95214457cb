#pragma once

namespace tarnwick {

class FeaturedQuickInfoPane;
class GameObject;
class LevelTerminal;

/// The moderators' part of the terminal: the button that opens their panel, the panel over the whole screen, and a
/// shared level's reports over the place of the info pane, opened from a button in that pane.
void AddTerminalAdmin(GameObject& content, LevelTerminal& terminal, FeaturedQuickInfoPane& pane);

}  // namespace tarnwick
