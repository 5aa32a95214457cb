#include "engine/ui/localize.h"

#include "engine/text/localization.h"
#include "engine/ui/text.h"

namespace tarnwick {

Localize& Localize::Set(GameObject& object, std::string term) {
    const auto present = object.GetComponent<Localize>();
    Localize& localize = present ? *present : object.AddComponent<Localize>();
    localize.SetTerm(std::move(term));
    return localize;
}

void Localize::SetTerm(std::string value) {
    term = std::move(value);
    Apply();
}

void Localize::FollowLanguage() {
    if (revision != LocalizationManager::Revision()) Apply();
}

void Localize::Apply() {
    if (term.empty()) return;
    GetComponent<Text>()->text = Translate(term);
    revision = LocalizationManager::Revision();
    onLocalized.Emit();
}

}  // namespace tarnwick
