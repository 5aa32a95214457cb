#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/screens/kit.h"
#include "engine/ui/placement.h"
#include "game/browser/pickable_build_button.h"

namespace tarnwick {

class DropdownMenu;
class GameObject;
class Text;
class UGCNameTag;
class LevelTerminal;

/// What the terminal's screens are put together from.
namespace terminal_layout {

/// A rectangle by its top left corner, y down, in the parent's pixels; its origin is its middle.
Placement Box(float x, float y, float w, float h);
Text& Left(Text& text);
UGCNameTag& AddAuthor(GameObject& parent, const Placement& line, float fontSize);
/// A terminal button with a face and a label; a highlighted face shows over it when its job says so.
PickableBuildButton& AddButton(GameObject& parent, const std::string& name, BuildButtonJobs job, BuildScreenStates page,
                               const Placement& where, const std::string& term, kit::Tone tone = kit::Tone::Cream,
                               bool highlights = false);
/// A list that opens under its box; each entry is a term and what it carries.
DropdownMenu& AddDropdown(GameObject& parent, const std::string& name, const Placement& where,
                          const std::vector<std::pair<std::string, std::function<void(GameObject&)>>>& entries);

/// A round button with an icon.
PickableBuildButton& AddIconButton(GameObject& parent, const std::string& name, BuildButtonJobs job,
                                   BuildScreenStates page, Vec2 corner, const std::string& icon, float size = 52);
/// A field that a cursor's press starts typing into.
PickableBuildButton& AddFieldButton(GameObject& parent, const std::string& name, BuildButtonJobs job,
                                    BuildScreenStates page, const Placement& where, const std::string& hintTerm,
                                    int limit);

}  // namespace terminal_layout

/// The share, report and delete dialogs, over the place of the lists and the info pane (`area`, in the terminal's
/// pixels).
void AddTerminalDialogs(GameObject& parent, LevelTerminal& terminal, const Placement& area);

}  // namespace tarnwick
