/*
 * Sets the font size of the text on the same object by the current language. The first enabling or
 * language change initializes it, which subscribes to the Localize component if there is one, and
 * later language changes apply the size again. SetDict and LoadSizes change only the table; the
 * text follows when a size is next applied.
 */
#include "game/frame/localization_font_size_switcher.h"

#include "engine/text/localization.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"

namespace tarnwick {

void LocalizationFontSizeSwitcher::Initialize() {
    if (const auto localize = GetComponent<Localize>()) {
        localize->onLocalized.Disconnect(*this);
        localize->onLocalized.Connect(*this, &LocalizationFontSizeSwitcher::OnLocalizationChange);
    }
    // Set before the call below, which would otherwise find the object uninitialized and call
    // Initialize again without end.
    initialized = true;
    OnLocalizationChange();
}

bool LocalizationFontSizeSwitcher::CheckInitialized() {
    if (initialized) return false;
    Initialize();
    return true;
}

void LocalizationFontSizeSwitcher::OnLocalizationChange() {
    // If CheckInitialized had to initialize, its nested call has already applied the size.
    if (!CheckInitialized()) Apply(GetFontSizeForLanguage(LocalizationManager::CurrentLanguage()));
}

void LocalizationFontSizeSwitcher::Apply(int size) const {
    Text& text = *GetComponent<Text>();
    if (!text.bestFit && size > 0) text.fontSize = static_cast<float>(size);
}

int LocalizationFontSizeSwitcher::GetFontSizeForLanguage(const std::string& lang) const {
    const int* size = perLanguageSizes.Find(lang);
    return size ? *size : defaultFontSize;
}

void LocalizationFontSizeSwitcher::SetFontSizeForLanguage(const std::string& lang, int size) {
    perLanguageSizes[lang] = size;
    if (lang == LocalizationManager::kEnglish) defaultFontSize = size;
}

void LocalizationFontSizeSwitcher::ClearAll() {
    Apply(defaultFontSize);
    perLanguageSizes.Clear();
}

void LocalizationFontSizeSwitcher::SetDict(const Sizes& dict) {
    const int* english = dict.Find(std::string(LocalizationManager::kEnglish));
    defaultFontSize = english ? *english : RoundToInt(GetComponent<Text>()->fontSize);
    perLanguageSizes.Clear();
    for (const auto& [lang, size] : dict) {
        // With English 30, French 30 and German 24, French is dropped: it gets 30 from the
        // default, and follows if English is changed later.
        if (lang == LocalizationManager::kEnglish || size != defaultFontSize) perLanguageSizes[lang] = size;
    }
}

void LocalizationFontSizeSwitcher::StoreSizes() {
    keys.clear();
    values.clear();
    for (const auto& [lang, size] : perLanguageSizes) {
        keys.push_back(lang);
        values.push_back(size);
    }
}

void LocalizationFontSizeSwitcher::LoadSizes() {
    perLanguageSizes.Clear();
    // Pairs by index, ignoring the surplus of the longer list; for a repeated language the last
    // size wins.
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) perLanguageSizes[keys[i]] = values[i];
}

}  // namespace tarnwick
