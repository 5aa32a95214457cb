#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/ui_rect.h"

namespace tarnwick {

/// Keeps the text on its object at a term's translation, whatever the language.
class Localize final : public UiComponent {
public:
    /// After each translation.
    Signal<> onLocalized;

    /// Gives the text on `object` a term, adding the component if need be.
    static Localize& Set(GameObject& object, std::string term);

    const std::string& Term() const { return term; }
    /// With an empty term the text is left alone.
    void SetTerm(std::string value);

private:
    void OnEnable() override { FollowLanguage(); }
    void LateUpdate() override { FollowLanguage(); }
    void FollowLanguage();
    void Apply();

    std::string term;
    unsigned revision = 0;
};

}  // namespace tarnwick
