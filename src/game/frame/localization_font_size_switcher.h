#pragma once

#include <string>

#include "engine/core/collections.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Gives the localized text on its object a font size for each language, unless the text sizes itself to fit.
class LocalizationFontSizeSwitcher : public Component {
public:
    using Sizes = OrderedMap<std::string, int>;

    /// For languages without an entry. While it is -1 they leave the size alone.
    int defaultFontSize = -1;
    /// The sizes in their stored form.
    std::vector<std::string> keys;
    std::vector<int> values;

    void Initialize();
    /// True when it had to initialize.
    bool CheckInitialized();
    void OnLocalizationChange();

    int GetFontSizeForLanguage(const std::string& lang) const;
    /// The size for English is the default too.
    void SetFontSizeForLanguage(const std::string& lang, int size);
    void ClearAll();
    /// Keeps English and whatever differs from the default.
    void SetDict(const Sizes& dict);

    void StoreSizes();
    void LoadSizes();

private:
    void OnEnable() override { CheckInitialized(); }
    void Apply(int size) const;

    Sizes perLanguageSizes;
    bool initialized = false;
};

struct LocalizationFontSizeSwitcherSettings {
    std::vector<int> allowedFontSizes;
};

}  // namespace tarnwick
