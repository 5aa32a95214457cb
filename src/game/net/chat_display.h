#pragma once

#include <deque>
#include <functional>

#include "engine/core/resets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/game_event.h"
#include "game/input/input_receiver.h"
#include "game/net/chat_message_details.h"

namespace tarnwick {

class CanvasGroup;
class ChatInputField;
class ChatUnit;
class Controller;
class LobbyPlayer;
class UiRect;
struct MsgChat;

/// The chat box, reached as GameState::ChatSystem. It shows the players' emotes and the session's own lines. Free text
/// is neither sent nor shown.
class ChatDisplay : public Component, public IGameEventListener, public InputReceiver {
public:
    static constexpr std::size_t maxChatLogItems = 30;

    Template chatUnitPrefab;
    Template chatInputFieldPrefab;
    Ref<UiRect> chatHolder;
    Ref<CanvasGroup> chatCanvasGroup;
    /// Who types on this device's keyboard.
    Ref<LobbyPlayer> keyBoardLobbyPlayer;
    /// The text field is open.
    bool chatMode = false;
    /// Forgets which players were reported from this device, which a cleared chat takes along; its builder fills it
    /// in, for the reports lie above the chat.
    std::function<void()> forgetReportedPlayers;

    /// Says an emote to everybody. Free text only gets the notice that text chat is off.
    static void NewChatMessage(const std::string& message, EmoteMeanings emoteType, int speakerNetworkNumber);
    /// On this device alone.
    void DisplayNewMessage(const ChatMessageDetails& details);
    ChatMessageDetails CurrentKeyboardSender() const;
    void UnshiftPosition();

    // The last received lines, for reports about a player.
    static void LogChat(const std::string& playerName, const std::string& message);
    static std::string GetChatLogAsString();
    static void ClearChatLog() { chatLog.clear(); }

    void HandleEvent(GameEvent& e) override;
    void ReceiveEvent(InputEvent& e) override;

private:
    void Awake() override;
    void Update() override;
    void Fade();
    void OnFieldSubmitted();
    void OnFieldCancelled();
    void ToggleField(Ref<Controller> sender);
    void CloseField();
    void OnChatReceived(const MsgChat& chat);
    void ClearChat();

    std::deque<Ref<ChatUnit>> currentMessages;
    Ref<ChatInputField> currentChatInputField;
    float visibilityTimer = 0;
    float holderXpos = 0;

    static inline std::deque<std::string> chatLog;
    // One room's lines are not shown in the next.
    static inline const bool forgetsChatLog = Resets::Add(Resets::Session, [] { chatLog.clear(); });
};

}  // namespace tarnwick
