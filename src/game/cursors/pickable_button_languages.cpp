/*
 * Switches the game's language when a button is pressed. The button's job is an index into the
 * table of names, so the table must keep the order of the enum. Listeners hear of a change when
 * the current language differs after the switch.
 */
#include "game/cursors/pickable_button_languages.h"

#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/core/events/menu_events.h"

namespace tarnwick {
namespace {

/// By ButtonLanguages.
constexpr std::string_view kLanguageOfButton[] = {
    "English",
    "Italian",
    "German",
    "Chinese (Simplified)",
    "French (France)",
    "Japanese",
    "Spanish (Spain)",
    "Russian",
    "Portuguese (Brazil)",
    "Portuguese (Portugal)",
    "Chinese (Traditional)",
    "Korean",
    "polish",
    "Turkish",
    "Swedish",
    "finnish",
    "thai",
    "vie",
};

}  // namespace

void PickableButtonLanguages::Awake() {
    if (!buttonText) buttonText = GetComponent<Text>();
    PickableButton::Awake();
}

void PickableButtonLanguages::OnAccept(Ref<PickCursor> pickCursor) {
    PickableButton::OnAccept(pickCursor);
    // UpdateLanguages follows the 18 languages, so its value 18 lies just past the table's last
    // index, 17, and must not reach the lookup.
    if (job == ButtonLanguages::UpdateLanguages) return;

    const std::string before = LocalizationManager::CurrentLanguage();
    LocalizationManager::SetCurrentLanguage(kLanguageOfButton[static_cast<int>(job)]);
    const std::string after = LocalizationManager::CurrentLanguage();
    if (after != before) GameEventManager::SendEvent(LanguageChangeEvent(after));
}

}  // namespace tarnwick
