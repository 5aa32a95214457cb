/*
 * Leads a player from a category to a message and sends it as chat, while placing and fading the
 * wheel. ReceiveEvent drives the state, and Update moves the alpha towards targetVisibility and
 * hides the wheel once the state is Nothing. A pad keeps the wheel open by the pull of its
 * trigger, a keyboard by a timer. The current context supplies what Open and ChooseCategory show,
 * and Refill limits how often a message can go out.
 */
#include "game/character/emote_system.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/character/chat_button_panel.h"
#include "game/core/character_sprite_manager.h"
#include "game/core/events/match_events.h"
#include "game/frame/game_tuning.h"
#include "game/input/controller.h"
#include "game/input/input_event.h"
#include "game/input/touch_panel.h"
#include "game/input/zoom_camera.h"
#include "game/net/chat_display.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/player.h"
#include "game/net/user_message_manager.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

// A pull of the trigger up to this value counts as released.
constexpr float kTriggerRest = 0.1f;

std::optional<EmoteSystem::EmoteDirections> WheelDirectionOf(InputKey key) {
    switch (key) {
        case InputKey::OrthoUp2: return EmoteSystem::UP;
        case InputKey::OrthoRight2: return EmoteSystem::RIGHT;
        case InputKey::OrthoDown2: return EmoteSystem::DOWN;
        case InputKey::OrthoLeft2: return EmoteSystem::LEFT;
        default: return std::nullopt;
    }
}

bool IsPointing(Ref<PlayerCursor> cursor) { return cursor && cursor->Enabled() && !cursor->Frozen(); }

bool IsRunning(const Character& c) { return c.Enabled() && !c.dying && !c.dead && !c.frozen && !c.success; }

Vec2 ScreenPointOf(const Component& target, const Camera& camera) {
    return XY(camera.WorldToScreenPoint(target.SceneObject().DrawnMatrix().origin));
}

}  // namespace

void EmoteSystem::Start() {
    if (const auto lobby = LobbyManager::Instance()) {
        if (const auto zoom = lobby->GetCurrentZoomCamera()) sceneCamera = zoom->useCamera;
        uiCamera = lobby->GetCurrentUICamera();
    }
    GameEventManager::ChangeListener<GameStartEvent, StartPhaseEvent>(*this, true);
    SetEmoteContext(EmoteContext::ContextLobby);
    HideEmoteUI();
    StartRoutine(Refill());
}

// Adds one emote per interval up to the limit, so a quiet player can send four in a row. At 20
// emotes per minute one comes back every 3 seconds. The first round changes nothing, as the count
// starts full.
Routine EmoteSystem::Refill() {
    while (true) {
        emoteLimitRemaining = std::min(emoteLimitRemaining + 1, kEmoteLimit);
        co_await Seconds(60.0f / static_cast<float>(GameTuning::Instance().maxEmotesPerMinute));
    }
}

void EmoteSystem::SetEmoteContext(EmoteContext context) {
    // Indexed by the order of EmoteContext, so the catalogues must be filled in that order.
    const Catalogue& catalogue = catalogues.at(static_cast<std::size_t>(context));
    contentTitleEnum = catalogue.titles;
    upContentEnums = catalogue.messages[UP];
    rightContentEnums = catalogue.messages[RIGHT];
    downContentEnums = catalogue.messages[DOWN];
    leftContentEnums = catalogue.messages[LEFT];
    // Comes last, so that the touch buttons are relabelled after the new contents are in place.
    if (TouchPanel::Instance()) TouchPanel::Instance()->chatButtonPanel->GetComponent<ChatButtonPanel>()->Relabel();
}

void EmoteSystem::ShowPortraitOf(Animals animal) {
    if (characterPortrait) characterPortrait->sprite = CharacterSpriteManager::Instance()->GetCharacterPortrait(animal);
}

void EmoteSystem::TakeTouchButtons() {
    const Ref<GameObject> buttons = TouchPanel::Instance() ? TouchPanel::Instance()->chatButtonPanel : nullptr;
    // The panel holds one wheel, so the last one to call this gets the buttons.
    if (buttons) buttons->GetComponent<ChatButtonPanel>()->emoteSystem = this;
}

void EmoteSystem::HandleEvent(GameEvent& e) {
    const auto* start = e.As<StartPhaseEvent>();
    // An event that is not a StartPhaseEvent, such as the start of the game, counts as building.
    // Phases other than those named here leave the context as it is.
    if (!start || start->phase == GamePhase::PLACE) {
        SetEmoteContext(EmoteContext::ContextBuild);
    } else if (start->phase == GamePhase::PLAY || start->phase == GamePhase::SUDDENDEATH) {
        SetEmoteContext(EmoteContext::ContextRun);
    }
}

void EmoteSystem::HideEmoteUI() {
    state = EmoteState::Nothing;
    emoteCanvasGroup->alpha = targetVisibility = keyBoardVisibilityTimer = 0;
    lockEmotePosition = false;
}

void EmoteSystem::ReceiveEvent(InputEvent& e) {
    if (!LobbyManager::Instance() || !LobbyManager::Instance()->IsInOnlineGame() || !lobbyPlayer) return;
    // An event without a sender is treated as coming from a pad.
    const bool fromPad = !e.sender || !e.sender->IsKeyboard();
    if (e.key == InputKey::LeftTrigger) {
        if (fromPad) {
            OnPadTrigger(e.valuef);
        } else if (e.IsPress(e.key)) {
            Open();
            ShowForAWhile();
        }
        return;
    }

    const auto direction = WheelDirectionOf(e.key);
    if (!direction || !e.IsPress(e.key)) return;
    // On a keyboard a direction key alone is enough: the same press opens the wheel and, through
    // the state that Open sets, picks the category below. A pad has to pull its trigger first.
    if (!fromPad && state == EmoteState::Nothing) Open();
    if (!fromPad && state != EmoteState::EmoteSent) ShowForAWhile();
    if (state == EmoteState::SelectingCategory) {
        ChooseCategory(*direction);
    } else if (state == EmoteState::SelectingMessage) {
        ChooseMessage(*direction, fromPad);
    }
}

void EmoteSystem::OnPadTrigger(float value) {
    if (value <= kTriggerRest) {
        triggerNeedsReleasing = false;
        state = EmoteState::Nothing;
    } else if (!triggerNeedsReleasing) {
        // Opens once per pull; the later values of the same pull only change how visible the wheel
        // is, so a half pull shows it at half strength.
        if (state == EmoteState::Nothing) Open();
        targetVisibility = value;
    }
}

void EmoteSystem::Open() {
    state = EmoteState::SelectingCategory;
    animator->SetTrigger("Reset");
    SetLabels(contentTitleEnum);
}

void EmoteSystem::ShowForAWhile() {
    targetVisibility = 1;
    keyBoardVisibilityTimer = GameTuning::Instance().emoteUIDisplayTime;
}

void EmoteSystem::ChooseCategory(EmoteDirections direction) {
    state = EmoteState::SelectingMessage;
    // The order must be that of EmoteDirections, since the direction is the index. Being a copy,
    // it still matches the labels if the context changes before a message is chosen.
    possibleContent = std::array{upContentEnums, rightContentEnums, downContentEnums, leftContentEnums}[direction];
    SetLabels(possibleContent);
    animator->SetInteger("Direction", direction);
    animator->SetTrigger("Select");
}

void EmoteSystem::ChooseMessage(EmoteDirections direction, bool fromPad) {
    // With nothing left the wheel stays at its messages, so the player can try again after a
    // refill.
    if (emoteLimitRemaining < 1) {
        if (const auto notices = UserMessageManager::Instance()) {
            notices->UserMessage("Network/EmoteLimitReached", 1.5f, UserMessageManager::UserMsgPriority::Lo, false);
        }
        return;
    }
    --emoteLimitRemaining;
    state = EmoteState::EmoteSent;
    // A pad's trigger is still held at this point; without this flag its next value would make the
    // wheel visible again. OnPadTrigger clears it on release.
    triggerNeedsReleasing = fromPad;
    animator->SetInteger("Direction", direction);
    animator->SetTrigger("Confirm");
    // Sends the text as it was shown, because converting an expletive again would draw different
    // symbols.
    ChatDisplay::NewChatMessage(shownTexts[direction], possibleContent[direction], lobbyPlayer->networkNumber);
}

void EmoteSystem::SetLabels(const Emotes& emotes) {
    const Ref<Player> player = lobbyPlayer->localPlayer;
    const bool numbered = player && player->controller && player->controller->IsKeyboard();
    shownTexts = EmoteArrayConvert(emotes);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // A keyboard player sees the number in front, such as "1.Hello" for UP, but shownTexts
        // stays without it, as that is what gets sent.
        labels[i]->text = numbered ? std::to_string(i + 1) + "." + shownTexts[i] : shownTexts[i];
    }
}

void EmoteSystem::Update() {
    // Must come first: placing the wheel reads the lobby player without a check.
    if (!lobbyPlayer) {
        Destroy(SceneObject());
        return;
    }
    float& alpha = emoteCanvasGroup->alpha;
    alpha = MoveTowards(alpha, targetVisibility, GameTuning::Instance().emoteUIFadeSpeed * Time::UnscaledDelta());
    // After a message is sent, the alpha still moves but the wheel keeps its place and its timer
    // stands still.
    if (triggerNeedsReleasing || state == EmoteState::EmoteSent) return;
    if (state == EmoteState::Nothing) {
        targetVisibility = 0;
        // Hiding waits until the fade is nearly done, as it sets the alpha straight to 0 and
        // releases the parked position.
        if (alpha < 0.01f) HideEmoteUI();
        return;
    }

    // Place runs before the timer is looked at, so a pad's wheel, which has no time running,
    // follows its target too.
    if (!Place() || keyBoardVisibilityTimer <= 0) return;
    keyBoardVisibilityTimer -= Time::UnscaledDelta();
    if (keyBoardVisibilityTimer <= 0) state = EmoteState::Nothing;
}

bool EmoteSystem::Place() {
    if (!sceneCamera) {
        Log::Info("Scene EmoteSystem Camera is Null");
        if (!uiCamera) {
            Log::Info("UI EmoteSystem Camera is Null, no camera's available. Emote System hidden");
            return false;
        }
    }
    // Once there is nothing to follow, the wheel parks and stays parked until HideEmoteUI, even if
    // a target turns up meanwhile. The portrait shows only while it is parked.
    const std::optional<Vec2> followed = lockEmotePosition ? std::nullopt : FollowedPoint();
    lockEmotePosition = !followed;
    characterPortrait->SetEnabled(lockEmotePosition && characterPortrait->sprite);

    // No label may leave the screen.
    const Vec2 reach = centerHolder->WorldRect().Size() / 2.0f;
    Vec2 point = followed.value_or(ParkingPoint());
    // With a screen 1920 wide and a reach of 200, 1900 becomes 1720 and 50 becomes 200. If the
    // wheel is larger than the screen, the lower bound wins.
    for (const int axis : {0, 1})
        point[axis] = std::max(reach[axis], std::min(point[axis], Screen::Size()[axis] - reach[axis]));
    centerHolder->SceneObject().SetPosition(point);
    return true;
}

std::optional<Vec2> EmoteSystem::FollowedPoint() const {
    // Place has made sure that one of the two cameras exists.
    const Camera& scene = *(sceneCamera ? sceneCamera : uiCamera);
    if (gamePlayer && gamePlayer->characterInstance) {
        const bool builds = RoomRules::Instance().gameMode != GameMode::CHALLENGE;
        // In a match the party cursor comes first, then the building cursor, except in a
        // challenge, then the running character. A frozen cursor is passed over here, whereas the
        // lobby cursor below need only be enabled.
        if (const Ref<PlayerCursor> picker = gamePlayer->partyPickCursor.face; IsPointing(picker)) {
            return ScreenPointOf(*picker, uiCamera ? *uiCamera : scene);
        }
        const Ref<PlayerCursor> builder = gamePlayer->cursorInstance.face;
        if (builds && IsPointing(builder)) return ScreenPointOf(*builder, scene);
        if (IsRunning(*gamePlayer->characterInstance)) return ScreenPointOf(*gamePlayer->characterInstance, scene);
        return std::nullopt;
    }
    const Ref<Character> character = lobbyPlayer->characterInstance;
    if (character && character->Enabled() && !character->inMenu) return ScreenPointOf(*character, scene);
    const Ref<PlayerCursor> cursor = lobbyPlayer->cursorInstance.face;
    if (cursor && cursor->Enabled()) return ScreenPointOf(*cursor, scene);
    return std::nullopt;
}

Vec2 EmoteSystem::ParkingPoint() const {
    const int number = gamePlayer ? gamePlayer->networkNumber : lobbyPlayer->networkNumber;
    // Spreads players 1 to 4 over 0.2, 0.4, 0.6 and 0.8 of the width, a quarter of the way along
    // the height: player 2 on a screen 1920 wide parks at x = 768.
    return Screen::Size() * Vec2(Lerp(0.2f, 0.8f, InverseLerp(1, 4, static_cast<float>(number))), 0.25f);
}

}  // namespace tarnwick
