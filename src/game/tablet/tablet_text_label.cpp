/*
 * Gives a text its colour and size from the colour scheme, by label type and disabled state, and
 * switches its content between plain text and a localised term. ResetStyles and SetDisabled both
 * end in UpdateTextColorAndSize, which needs a scheme. UpdateDynamicText is a separate step that
 * sizes the text by its length, for the caller to run once the text is set.
 */
#include "game/tablet/tablet_text_label.h"

#include "engine/core/log.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "game/tablet/tablet_color_scheme.h"

namespace tarnwick {
namespace {

using LabelType = TabletTextLabel::LabelType;

Color LabelColor(const TabletColorScheme& scheme, LabelType type, bool disabled) {
    switch (type) {
        case LabelType::Subtitle: return disabled ? scheme.subtitleColorDisabled : scheme.subtitleColor;
        case LabelType::CustomSizeModified:
            return disabled ? scheme.mainTextColorModifiedDisabled : scheme.mainTextColorModified;
        default: return scheme.Ink(disabled);
    }
}

int LabelSize(const TabletColorScheme& scheme, LabelType type) {
    switch (type) {
        case LabelType::Title: return scheme.titleTextSize;
        case LabelType::Subtitle: return scheme.subtitleTextSize;
        case LabelType::SmallText: return scheme.mainTextSmallSize;
        case LabelType::LargeText: return scheme.mainTextLargeSize;
        case LabelType::TinyText: return scheme.mainTextTinySize;
        default: return scheme.mainTextSize;
    }
}

// Counts the bytes that do not continue a UTF-8 character, which are those not of the form
// 10xxxxxx. "né" has three bytes and counts as 2.
int CharacterCount(std::string_view utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (byte & 0xc0) != 0x80; }));
}

}  // namespace

const std::string& TabletTextLabel::GetText() const { return GetComponent<Text>()->text; }

void TabletTextLabel::SetText(std::string text) {
    if (const auto localize = GetComponent<Localize>()) localize->SetTerm("");
    GetComponent<Text>()->text = std::move(text);
}

void TabletTextLabel::SetTerm(std::string term) { Localize::Set(SceneObject(), std::move(term)); }

void TabletTextLabel::SetEnableWordFilter(bool enable) {
    if (wordFilter) wordFilter->SetEnabled(enable);
}

void TabletTextLabel::UpdateTextColorAndSize() {
    if (!colorScheme) return Log::Error("Missing Color Scheme on object:{}", SceneObject().Name());
    Text& text = *GetComponent<Text>();
    text.color = LabelColor(*colorScheme, labelType, disabled);
    // The two custom types keep the font size they have and take just the colour.
    if (labelType != LabelType::CustomSize && labelType != LabelType::CustomSizeModified) {
        text.fontSize = static_cast<float>(LabelSize(*colorScheme, labelType));
    }
}

// A later restyle puts the scheme's size back unless the label type is a custom one, so this has
// to run after it.
void TabletTextLabel::UpdateDynamicText() {
    const auto text = GetComponent<Text>();
    if (!text || !dynamicTextSize) return;
    const int length = CharacterCount(text->text);
    int size = bigSizeText;
    // With the default thresholds, 6 characters get size 50, 7 or 8 get 40, and 9 get 30.
    if (length > mediumCharacterThreshold) size = length > smallCharacterThreshold ? smallSizeText : mediumSizeText;
    text->fontSize = static_cast<float>(size);
}

void TabletTextLabel::ResetStyles() {
    TabletStyledObject::ResetStyles();
    UpdateTextColorAndSize();
}

void TabletTextLabel::SetDisabled(bool value) {
    disabled = value;
    UpdateTextColorAndSize();
}

}  // namespace tarnwick
