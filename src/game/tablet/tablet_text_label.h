#pragma once

#include "game/tablet/tablet_styled_object.h"

namespace tarnwick {

/// Styles the text on its object.
class TabletTextLabel : public TabletStyledObject {
public:
    enum class LabelType {
        Normal,
        Title,
        Subtitle,
        ButtonText,
        SmallText,
        LargeText,
        TinyText,
        CustomSize,
        CustomSizeModified,
    };

    LabelType labelType = LabelType::Normal;
    /// Lets UpdateDynamicText choose the size by the text's length.
    bool dynamicTextSize = false;
    int smallSizeText = 30;
    int mediumSizeText = 40;
    int bigSizeText = 50;
    int smallCharacterThreshold = 8;
    int mediumCharacterThreshold = 6;
    /// The word filter that screens this text, where players wrote it.
    Ref<Component> wordFilter;

    const std::string& GetText() const;
    /// Shows the text as it is, and forgets any term.
    void SetText(std::string text);
    void SetTerm(std::string term);
    void SetEnableWordFilter(bool enable);

    void UpdateTextColorAndSize();
    void UpdateDynamicText();
    void ResetStyles() override;
    void SetDisabled(bool value) override;
};

}  // namespace tarnwick
