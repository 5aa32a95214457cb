#pragma once

namespace tarnwick {
class GameObject;
}

namespace tarnwick::book {

/// The form on the rule book's first sheet that keeps the rules in force as a preset of their own. `face` is the
/// sheet's canvas; the form fills its lower part.
void AddPresetForm(GameObject& face);

}  // namespace tarnwick::book
