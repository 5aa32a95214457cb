/*
 * Lays out the chat's objects and hands their parts to the game components that run them.
 * RegisterChat files the chat box under its name; when that is built, it gives ChatDisplay a
 * template for a line and one for the input field, which share the strip made by AddStrip.
 * AddEmotePanel and AddNameTag build straight into a parent of the caller's, and chat lines use
 * the name tag too.
 */
#include "content/screens/chat.h"

#include "content/screens/kit.h"
#include "engine/input/touch_control.h"
#include "engine/ui/input_field.h"
#include "game/browser/user_reports.h"
#include "game/character/chat_button_panel.h"
#include "game/frame/game_tuning.h"
#include "game/net/chat_display.h"
#include "game/net/chat_input_field.h"
#include "game/net/chat_unit.h"
#include "game/net/ugc_name_tag.h"

namespace tarnwick {
namespace {

float ChatFontSize() { return static_cast<float>(GameTuning::Instance().chatMessageFontSize); }

/// A dark strip that closes around a row, and the portrait at its start.
Image& AddStrip(GameObject& root) {
    auto& strip = root.AddComponent<Image>();
    strip.sprite = "ui/kit#rounded";
    strip.color = kit::kPlum.WithAlpha(0.82f);
    // The row places its children in the order they are added, so AddStrip must run before the
    // name, message or field is added for the portrait to stand first.
    AddRow(root, 5, align::kLeft, {10, 3, 14, 3});
    AddSizeToFit(root, true, true).minSize.y = 34;

    Image& portrait = AddImage(root, "Portrait", {}, Placement::Sized(40, 40));
    portrait.preserveAspect = true;
    return portrait;
}

// The text's box hugs its content. Only the width has a limit, so the height is free to follow a
// long message.
Text& AddFittedText(GameObject& parent, std::string name, std::string text, float fontSize, float maxWidth) {
    Text& fitted = AddText(parent, std::move(name), std::move(text), fontSize, Placement::Sized(maxWidth, fontSize));
    fitted.alignment = align::kLeft;
    AddSizeToFit(fitted.SceneObject(), true, true).maxSize.x = maxWidth;
    return fitted;
}

void BuildChatLine(GameObject& root) {
    auto& unit = root.AddComponent<ChatUnit>();
    unit.chatPortrait = AddStrip(root);
    unit.nameTag = AddNameTag(root, ChatFontSize(), 170);
    unit.colonText = AddFittedText(root, "Colon", ":", ChatFontSize(), 20);
    unit.chatText = AddFittedText(root, "Message", "", ChatFontSize(), 380);
}

void BuildChatField(GameObject& root) {
    auto& field = root.AddComponent<ChatInputField>();
    field.inputFieldPortrait = AddStrip(root);
    field.inputField = kit::TextField(root, "Field", "Windows/ChatHint", Placement::Sized(340, 42),
                                      GameTuning::Instance().maxCharactersPerMessage);
    field.inputField->followsPointer = false;
}

void BuildChatBox(GameObject& root) {
    AddScreenCanvas(root, kit::kChatOrder);
    GameObject& holder = AddRect(root, "Holder", Placement::Corner(align::kTopLeft, {56, -116}, {620, 420}));
    AddColumn(holder, 4, align::kTopLeft);

    auto& chat = root.AddComponent<ChatDisplay>();
    chat.chatUnitPrefab = Template("ChatUnit", BuildChatLine);
    chat.chatInputFieldPrefab = Template("ChatInputField", BuildChatField);
    chat.chatHolder = UiRect::Of(holder);
    chat.forgetReportedPlayers = &UserReports::ClearReportedUserLog;
    chat.chatCanvasGroup = holder.AddComponent<CanvasGroup>();
    // The box starts out invisible but active. The group sits on the holder, so its alpha covers
    // the lines and the field placed there.
    chat.chatCanvasGroup->alpha = 0;
}

}  // namespace

void RegisterChat() { Templates::Register("ChatSystemPrefab", BuildChatBox); }

GameObject& AddEmotePanel(GameObject& canvas, TouchControl& chatButton) {
    constexpr kit::Tone kRowTones[] = {kit::Tone::Yellow, kit::Tone::Teal, kit::Tone::Pink, kit::Tone::Blue};

    // The touch panel counts 1920 units across, and the kit 1280.
    GameObject& root = kit::Panel(canvas, "EmotePanel", Placement::Centered({0, 40}, {770, 330})).SceneObject();
    // 1.5 is 1920 / 1280: the panel's 770 units take up 1155 of the canvas.
    root.SetLocalScale(1.5f);
    root.SetActive(false);
    // Panel, cells and padding fit exactly. Across, 4 cells of 170, 3 gaps of 8 and 66 of padding
    // make 770; down, 4 rows of 62, 3 gaps of 6 and 64 of padding make 330. Change one and the
    // others must follow.
    AddGrid(root, {170, 62}, {8, 6}, 4).padding = {31, 26, 35, 38};

    auto& panel = root.AddComponent<ChatButtonPanel>();
    panel.chatButton = chatButton;
    // Four to a row, so the four tones are enough for 16 buttons; a larger kButtonCount needs more
    // of them.
    for (int i = 0; i < ChatButtonPanel::kButtonCount; ++i) {
        Button& button =
            kit::TextButton(root, "Emote" + std::to_string(i), "", kRowTones[i / 4], Placement::Sized(170, 52));
        // `i` is copied into the callback, since the loop's own variable is gone by the time of a
        // click.
        button.onClick.Connect(panel, [&panel, i] { panel.OnClickButton(i); });
        // The panel was switched off above, and a search that skips inactive objects would not
        // find the text.
        panel.buttonTexts[i] = button.GetComponentInChildren<Text>(Search::IncludeInactive);
    }
    return root;
}

UGCNameTag& AddNameTag(GameObject& parent, float fontSize, float maxWidth) {
    GameObject& root = AddRect(parent, "NameTag", Placement::Sized(maxWidth, fontSize));
    AddRow(root, 4, align::kLeft);
    AddSizeToFit(root, true, true);

    auto& tag = root.AddComponent<UGCNameTag>();
    tag.twkNetIcon = kit::Icon(root, "globe", Placement::Sized(fontSize, fontSize));
    tag.psnVerifiedIcon = kit::Icon(root, "check", Placement::Sized(fontSize, fontSize), kit::kBlue);
    tag.usernameText = kit::Value(root, "Name", fontSize, Placement::Sized(maxWidth, fontSize * 1.2f));
    tag.usernameText->wrap = false;
    tag.usernameText->alignment = align::kLeft;
    // A name as long as the services allow shrinks to its room rather than running over what stands beside it; one
    // longer still, which no nickname of the game is, is cut with a "…".
    tag.usernameText->bestFit = true;
    // Keeps the lower limit from exceeding the tag's own size: a tag of size 8 gets 8, one of size
    // 20 gets 10.
    tag.usernameText->minFontSize = std::min(fontSize, 10.0f);
    tag.usernameText->ellipsis = true;
    // Fits the width alone; the height stays at 1.2 times the font size.
    AddSizeToFit(tag.usernameText->SceneObject(), true, false).maxSize.x = maxWidth;
    // Comes last, when both icons and the name are in place.
    tag.UpdateIcons();
    return tag;
}

}  // namespace tarnwick
