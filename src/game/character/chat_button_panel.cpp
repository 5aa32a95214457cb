/*
 * Offers the emotes of the wheel as sixteen buttons. Labels and clicks both find their emote
 * through EmoteAt, so they cannot disagree while the lists stay the same. Clicks draw on the emote
 * system's own allowance.
 */
#include "game/character/chat_button_panel.h"

#include "engine/input/input.h"
#include "engine/input/touch_control.h"
#include "engine/ui/text.h"
#include "game/character/emote_system.h"
#include "game/input/touch_panel.h"
#include "game/net/chat_display.h"
#include "game/net/lobby_player.h"

namespace tarnwick {
namespace {

bool IsUnderPointer(GameObject& object) { return UiRect::Of(object).ContainsScreenPoint(Input::MousePosition()); }

}  // namespace

EmoteMeanings ChatButtonPanel::EmoteAt(int index) const {
    const std::array lists{&emoteSystem->upContentEnums, &emoteSystem->rightContentEnums,
                           &emoteSystem->downContentEnums, &emoteSystem->leftContentEnums};
    // Button 6 gives list 1, the right one, and entry 2, its third. An index of 16 gives list 4,
    // where at() throws.
    return lists.at(index / 4)->at(index % 4);
}

void ChatButtonPanel::Relabel() {
    if (!emoteSystem) return;
    for (int i = 0; i < kButtonCount; ++i) buttonTexts[i]->text = EmoteSystem::EmoteConverter(EmoteAt(i));
}

void ChatButtonPanel::OnClickButton(int index) {
    // With the allowance used up, a click does nothing.
    if (!emoteSystem || emoteSystem->emoteLimitRemaining <= 0) return;
    --emoteSystem->emoteLimitRemaining;
    const EmoteMeanings emote = EmoteAt(index);
    ChatDisplay::NewChatMessage(EmoteSystem::EmoteConverter(emote), emote, emoteSystem->lobbyPlayer->networkNumber);
}

void ChatButtonPanel::Update() {
    // The chat button toggles the panel by itself.
    const bool pressedOutside =
        Input::GetMouseButtonDown(0) && !IsUnderPointer(SceneObject()) && !IsUnderPointer(chatButton->SceneObject());
    // The panel also closes without a press once the chat button is no longer visible.
    if (!pressedOutside && chatButton->IsVisible()) return;
    if (TouchPanel::Instance()->chatButtonHide) TouchPanel::Instance()->ChatButtonDown();
    // OnEnable relabels the buttons when the panel is activated again.
    SceneObject().SetActive(false);
}

}  // namespace tarnwick
