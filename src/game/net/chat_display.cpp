/*
 * Shows incoming emotes as lines in a fading box, keeps a log of them and runs the input field. A
 * line to say goes to the host as a `MsgChat`; what is displayed comes from received messages,
 * through `HandleEvent`, once the speaker has been looked up. `chatMode` says whether the field is
 * open, and together with `visibilityTimer` it decides in each `Update` whether the box fades in
 * or out. `Awake` has to run first, as the other methods use the field it creates.
 */
#include "game/net/chat_display.h"

#include <ctime>

#include "engine/audio/audio.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/frame/game_tuning.h"
#include "game/input/controller.h"
#include "game/net/chat_input_field.h"
#include "game/net/chat_unit.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/player_manager.h"
#include "game/net/user_message_manager.h"

namespace tarnwick {
namespace {

// The box appears ten times as fast as it fades away.
constexpr float kFadeInFactor = 10;
constexpr float kUnshiftDistance = 40;
constexpr float kAlphaAfterEscape = 0.2f;
/// How long the box outlasts a held trigger that is never seen released.
constexpr float kPeekTime = 1;

/// As in "3:07:09 PM".
std::string TimeOfDay() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::Date());
    std::tm local{};
    localtime_r(&now, &local);
    // The shift by 11 maps midnight and noon to 12 instead of 0: hour 0 gives 11 % 12 + 1 = 12 AM,
    // and hour 15 gives 26 % 12 + 1 = 3 PM.
    return fmt::format("{}:{:02}:{:02} {}", (local.tm_hour + 11) % 12 + 1, local.tm_min, local.tm_sec,
                       local.tm_hour < 12 ? "AM" : "PM");
}

ChatMessageDetails DetailsOf(const LobbyPlayer& player, Animals animal) {
    return {animal, player.playerName, player.playerColor, "", EmoteMeanings::ChatText, player.networkNumber};
}

Ref<LobbyPlayer> FirstLocalLobbyPlayer() {
    if (!LobbyManager::Instance()) return nullptr;
    for (const Ref<LobbyPlayer>& player : LobbyManager::Instance()->LobbySlots()) {
        if (player && player->localPlayer) return player;
    }
    return nullptr;
}

ChatMessageDetails PadSender(Ref<Controller> pad) {
    for (const Ref<Player>& player : PlayerManager::Instance().Players()) {
        if (player->controller != pad || !player->assocLobbyPlayer) continue;
        const LobbyPlayer& lobbyPlayer = *player->assocLobbyPlayer;
        // A player who has no character yet speaks without an animal, but still under their own
        // name and colour. A pad that belongs to nobody gets empty details.
        return DetailsOf(lobbyPlayer, player->character ? lobbyPlayer.pickedAnimal.Get() : Animals::NONE);
    }
    return {};
}

}  // namespace

void ChatDisplay::Awake() {
    SceneObject().MakePersistent();
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent, ClearChatEvent>(*this, true);
    // Kept from the start so that `UnshiftPosition` gives the same place however often it is
    // called: a holder that began at 100 goes to 60 each time.
    holderXpos = chatHolder->AnchoredPosition().x;
    currentChatInputField = Instantiate<ChatInputField>(chatInputFieldPrefab, chatHolder->SceneObject());
    currentChatInputField->Setup();
    currentChatInputField->inputField->onSubmit.Connect(*this, &ChatDisplay::OnFieldSubmitted);
    currentChatInputField->inputField->onCancel.Connect(*this, &ChatDisplay::OnFieldCancelled);
    currentChatInputField->SceneObject().SetActive(false);
}

void ChatDisplay::NewChatMessage(const std::string& message, EmoteMeanings emoteType, int speakerNetworkNumber) {
    // Typed text is not sent but answered with a notice to the user; the other kinds go to the
    // host. `OnChatReceived` drops text as well, so both places have to agree.
    if (emoteType != EmoteMeanings::ChatText)
        return SendToHost(MsgChat{speakerNetworkNumber, emoteType, message, true});
    UserMessageManager::Instance()->UserMessage(Translate("Network/Text Chat Disabled in options"));
}

void ChatDisplay::DisplayNewMessage(const ChatMessageDetails& details) {
    if (!chatHolder) return;
    const GameTuning& tuning = GameTuning::Instance();
    GameObject& holder = chatHolder->SceneObject();
    auto& unit = Instantiate<ChatUnit>(chatUnitPrefab, holder);
    // The field shares its parent with the lines, so it is moved behind the new one to stay last.
    currentChatInputField->SceneObject().SetSiblingIndex(holder.ChildCount());
    unit.SetChatUnitMessage(details);

    currentMessages.emplace_back(unit);
    // Each call adds a single line, so removing the oldest one is enough to stay within the limit.
    if (std::ssize(currentMessages) > tuning.maxVisibleMessages) {
        DestroyImmediate(currentMessages.front()->SceneObject());
        currentMessages.pop_front();
    }
    visibilityTimer = tuning.chatMessagingFadeTime;
    Audio::PostEvent("UI_Chat_Line");
}

ChatMessageDetails ChatDisplay::CurrentKeyboardSender() const {
    // The player set for the keyboard comes first, then the first local player in slot order. With
    // neither, as before a lobby exists, the details are empty.
    const Ref<LobbyPlayer> sender = keyBoardLobbyPlayer ? keyBoardLobbyPlayer : FirstLocalLobbyPlayer();
    if (!sender) return {};
    const Ref<Controller> controller = sender->localPlayer ? sender->localPlayer->controller : nullptr;
    return DetailsOf(*sender, controller ? controller->GetFirstAssociatedCharacter() : Animals::NONE);
}

void ChatDisplay::UnshiftPosition() {
    chatHolder->SetAnchors(align::kTopLeft, align::kTopLeft);
    chatHolder->SetPivot(align::kTopLeft);
    chatHolder->SetAnchoredPosition({holderXpos - kUnshiftDistance, chatHolder->AnchoredPosition().y});
}

void ChatDisplay::LogChat(const std::string& playerName, const std::string& message) {
    chatLog.push_back(fmt::format("{} <{}> {}\n", TimeOfDay(), playerName, message));
    while (chatLog.size() > maxChatLogItems) chatLog.pop_front();
}

std::string ChatDisplay::GetChatLogAsString() {
    std::string text;
    for (const std::string& entry : chatLog) text += entry;
    return text;
}

void ChatDisplay::HandleEvent(GameEvent& e) {
    if (const auto* chat = MessageOf<MsgChat>(e)) OnChatReceived(*chat);
    if (e.Is<ClearChatEvent>()) ClearChat();
}

void ChatDisplay::OnChatReceived(const MsgChat& chat) {
    const Ref<LobbyPlayer> speaker = FindChatSpeaker(chat.networkPlayerNumber);
    // A message is dropped, from the log too, when its speaker is unknown or muted.
    if (!speaker || speaker->muted || chat.emoteType == EmoteMeanings::ChatText) return;

    ChatMessageDetails details = DetailsOf(*speaker, speaker->pickedAnimal);
    details.message = chat.messageText;
    details.emoteType = chat.emoteType;
    details.isChatMessage = chat.isChatMessage;
    DisplayNewMessage(details);
    LogChat(details.userName, details.message);
}

void ChatDisplay::ClearChat() {
    // The list is emptied before its lines are destroyed, so it never holds one that is already
    // gone.
    for (const Ref<ChatUnit>& unit : std::exchange(currentMessages, {})) DestroyImmediate(unit->SceneObject());
    CloseField();
    ClearChatLog();
    if (forgetReportedPlayers) forgetReportedPlayers();
}

void ChatDisplay::ReceiveEvent(InputEvent& e) {
    if (!LobbyManager::Instance() || !LobbyManager::Instance()->IsInOnlineGame()) return;
    if (e.IsPress(InputKey::Chat)) ToggleField(e.sender);
    if (e.key != InputKey::LeftTrigger) return;
    if (e.valueb) {
        // Pressing the trigger lengthens the time left but never cuts it. With 4 s to go a press
        // and release change nothing; with none to go the press gives 1 s, and the release ends it
        // at once.
        visibilityTimer = std::max(visibilityTimer, kPeekTime);
    } else if (visibilityTimer <= kPeekTime) {
        visibilityTimer = 0;
    }
}

void ChatDisplay::ToggleField(Ref<Controller> sender) {
    if (chatMode) return CloseField();
    // Keyboard and touch share one sender, as neither is looked up by controller; a pad speaks for
    // the player who holds it.
    const bool types =
        sender && (sender->IsKeyboard() || sender->GetControllerType() == Controller::ControllerType::TOUCH);
    const ChatMessageDetails speaker = types ? CurrentKeyboardSender() : PadSender(sender);
    chatMode = true;
    currentChatInputField->SetPortrait(speaker.animal, speaker.userNameColor);
    currentChatInputField->ActivateInputField();
}

void ChatDisplay::CloseField() {
    chatMode = false;
    currentChatInputField->CancelChatMessage();
}

void ChatDisplay::Update() {
    Fade();
    visibilityTimer -= Time::UnscaledDelta();
    // Activated again in each frame, so that the field keeps the focus for as long as it is open.
    if (chatMode) currentChatInputField->inputField->Activate();
}

void ChatDisplay::Fade() {
    const bool shown = chatMode || (visibilityTimer > 0 && !currentMessages.empty());
    const float step = GameTuning::Instance().chatMessagingFadeSpeed * Time::UnscaledDelta();
    chatCanvasGroup->alpha = MoveTowards(chatCanvasGroup->alpha, shown ? 1 : 0, shown ? step * kFadeInFactor : step);
}

void ChatDisplay::OnFieldSubmitted() {
    // `CloseField` would cancel the message, so just the flag is cleared before sending.
    chatMode = false;
    currentChatInputField->SendTextChatMessage(CurrentKeyboardSender().networkNumber);
}

void ChatDisplay::OnFieldCancelled() {
    CloseField();
    // Cancelling drops the box to a faint level at once; `Fade` carries on from there, down to
    // nothing or back up if recent lines are still due to be seen.
    chatCanvasGroup->alpha = kAlphaAfterEscape;
}

}  // namespace tarnwick
