/*
 * Runs the picking from the party box, from opening the lid to the last pick. ShowBox lists who
 * has yet to pick, OpenFlaps enables the cursors that may move, and each pick message becomes an
 * event that HandleEvent counts off. The peer with authority decides when the box closes and tells
 * the others, which follow its messages. Two lists are kept apart: `stillPicking` covers the
 * cursors of every machine and decides the closing, while `localPickers` covers this machine's and
 * decides how long the advice stays up.
 */
#include "game/party/party_box.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/net/net_host.h"
#include "engine/net/net_objects.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/localization.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/core/events/match_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/events/player_events.h"
#include "game/core/game_state.h"
#include "game/core/layers.h"
#include "game/cursors/party_pick_cursor.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_common_window.h"
#include "game/frame/ui_component.h"
#include "game/input/controller.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/net/network_player_tracker.h"
#include "game/net/player.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

constexpr int kMostPickers = 5;
constexpr float kHideDelay = 0.5f;
constexpr float kPickCursorScale = 2;

// In other modes the box ignores the phases and counts no picks.
bool PlayersPickFromBox() { return RoomRules::Instance().partyBoxMode == PartyBoxMode::Standard; }

}  // namespace

void PartyBox::Awake() {
    UIGraphic::Awake();
    for (const auto& flap : {boxFlapL, boxFlapR}) {
        for (const auto& sprite : flap->GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
            boxFlapSprites.push_back(sprite);
        }
    }
    TakeBaseWeights();
    RegisterPickables();
}

void PartyBox::Start() {
    GameEventManager::ChangeListener<StartPhaseEvent, ScoreboardEvent, PickBlockEvent, NetworkMessageReceivedEvent,
                                     GamePlayerRemovedEvent, TwitchItemVoteEvent, ControllerConnectionEvent>(*this,
                                                                                                             true);
}

void PartyBox::Update() {
    UIGraphic::Update();
    // Unscaled time lets the delay run out even while game time is slowed or stopped.
    if (hideCounter > 0) hideCounter -= Time::UnscaledDelta();
}

void PartyBox::Trace(const std::string& line) const {
    if (partyBoxDebug) Log::Info("{}", line);
}

// Replaces the list with empty slots for AddPlayer to fill by number, so it has to run first. A
// refused count leaves the list as it was.
void PartyBox::SetPlayerCount(int players) {
    if (players < 1 || players > kMostPickers) {
        Log::Error("PartyBox.SetPlayerCount: invalid number of players: {}", players);
        return;
    }
    cursors.assign(players, nullptr);
}

Ref<PartyPickCursor> PartyBox::AddPlayer(int playerNumber, Animals animal) {
    Trace(fmt::format("Spawning party cursor {}", playerNumber));
    if (playerNumber < 1 || playerNumber > kMostPickers) return nullptr;
    Audio::SetSwitch("Character", EnumName(animal), SceneObject());
    const Ref<GamePlayer> player = LobbyManager::Instance()->playerTracker->GetGamePlayer(playerNumber);
    if (!player) return nullptr;

    auto& cursor = Instantiate<PartyPickCursor>(cursorPrefab);
    cursor.SceneObject().SetName(fmt::format("{} party cursor", EnumName(animal)));
    cursor.playerAnimal = animal;
    cursor.findControllerOnSpawn = true;
    cursor.localNumber = player->localNumber.Get();
    cursor.networkNumber = player->networkNumber.Get();
    cursor.localPlayer = player->localPlayer;
    cursor.associatedGamePlayer = player;
    cursor.onLayer = layers::kUI;
    cursor.useCamera = uiCamera;
    // A cursor stays disabled until the flaps open or, with a shared controller, until its turn
    // comes.
    cursor.Disable();
    Log::Info("[Net] {} - {} - {} - {}", cursor.SceneObject().Name(), LobbyManager::Instance()->SceneObject().Name(),
              player->SceneObject().Name(), playerNumber);
    // The cursor's fields are filled in before it is spawned, and the player's connection is
    // passed along as its owner.
    NetHost::Spawn(cursor.SceneObject(), player->OwnerConnection());

    // Player 3 goes into slot 2. A number beyond the count that was set still gets a cursor, but
    // it is not listed here.
    if (playerNumber <= Count(cursors)) cursors[playerNumber - 1] = cursor;
    return cursor;
}

const PartyBox::LidArt& PartyBox::LidFor(bool isExtraBox) const {
    const std::string language = LocalizationManager::CurrentLanguage();
    // Language is decided before the kind of box, so in either Chinese an extra box has the same
    // lid as a regular one.
    if (language == LocalizationManager::kSimplifiedChinese) return chineseSimplified;
    if (language == "Chinese (Traditional)") return chineseTraditional;
    return isExtraBox ? extraBox : regularParty;
}

void PartyBox::ShowBox(bool isExtraBox) {
    const LidArt& lid = LidFor(isExtraBox);
    boxTopL->sprite = lid.left;
    boxTopR->sprite = lid.right;
    boxAnimator->SetBool("BoxOpen", true);
    // The scene is searched at the first opening only, which gives a list to a peer that never ran
    // AddPlayer. What it finds replaces the whole list, in the order of the search rather than by
    // player number.
    if (!std::exchange(cursorsFound, true)) cursors = GameObject::FindAllOfType<PartyPickCursor>();
    SetVisible(true);
    // Has to follow the search above, since the list of those still to pick is built from
    // `cursors`.
    ToPlaceMode();
    if (hasAuthority) SendToAll(MsgPartyBoxOpen{true, isExtraBox});
}

void PartyBox::Hide(bool) {
    Trace("Hiding Party Box...");
    // The time to pick can run out before everybody here has picked.
    if (!localPickers.empty()) {
        localPickers.resize(1);
        LocalPickerDone(localPickers.front());
    }
    SetVisible(false);
    boxAnimator->SetBool("BoxOpen", false);
    // IsStillActive stays true for this long after the box has gone.
    hideCounter = kHideDelay;
}

// Starts the count anew and skips empty slots. The order of `cursors` becomes the order of turns
// at a shared controller.
void PartyBox::ToPlaceMode() {
    stillPicking.clear();
    for (const auto& cursor : cursors) {
        if (cursor) stillPicking.push_back(cursor->networkNumber);
    }
}

void PartyBox::CountOff(int networkNumber) {
    // Without authority this returns before the number is removed, so the list stays whole on such
    // a peer. With it, {1, 3} shrinks to {3} on the first pick and closes the box on the second; a
    // repeated or unknown number changes nothing, so the box closes once.
    if (!hasAuthority || !Remove(stillPicking, networkNumber) || !stillPicking.empty()) return;
    SendToAll(MsgPartyBoxOpen{false, false});
    Hide(false);
}

void PartyBox::HandleEvent(GameEvent& e) {
    if (const auto* start = e.As<StartPhaseEvent>()) {
        if (!PlayersPickFromBox()) return;
        if (start->phase == GamePhase::PLACE) ToPlaceMode();
        if (start->phase == GamePhase::PLAY) ToPlayMode();
    } else if (e.As<ScoreboardEvent>()) {
        Log::Info("Score Board");
    } else if (const auto* pick = e.As<PickBlockEvent>()) {
        // Comes before the test of the mode, so the advice goes away in every mode.
        LocalPickerDone(pick->playerNumber);
        if (!PlayersPickFromBox()) return;
        // The picker must be off the list before the turn passes on, or the front of the list
        // would still be the one who has just picked. After the last pick the box is already
        // hidden and no turn is passed.
        CountOff(pick->playerNumber);
        HandOnToNextPicker();
    } else if (const auto* picked = MessageOf<MsgPiecePicked>(e)) {
        OnPiecePicked(*picked);
    } else if (const auto* open = MessageOf<MsgPartyBoxOpen>(e)) {
        OnBoxOpen(*open);
    } else if (const auto* removed = e.As<GamePlayerRemovedEvent>()) {
        RemoveCursorOf(removed->playerNetworkNumber);
    } else if (const auto* vote = e.As<TwitchItemVoteEvent>()) {
        AddVotedItem(vote->pickableID);
    } else if (const auto* connection = e.As<ControllerConnectionEvent>()) {
        if (connection->connected) ReconnectCursorsOf(connection->player);
    }
}

void PartyBox::OnPiecePicked(const MsgPiecePicked& message) {
    const auto item = NetObjects::Find<PickableBlock>(message.pickableNetId);
    if (item) item->Disable();
    // This box hears the event too, and that is where the pick is counted. It is sent even if the
    // item was not found, so a missing item cannot hold up the round.
    GameEventManager::SendEvent(PickBlockEvent(message.playerNumber, item));
}

void PartyBox::OnBoxOpen(const MsgPartyBoxOpen& message) {
    // The peer with authority opened or closed its own box when it sent this message.
    if (hasAuthority) return;
    if (message.isOpen) {
        ShowBox(message.isExtraBox);
    } else {
        Hide(false);
    }
}

void PartyBox::RemoveCursorOf(int networkNumber) {
    // Empty slots are kept, but those after a removed cursor move up, so from then on a slot no
    // longer tells the player's number.
    const auto removed = std::erase_if(cursors, [networkNumber](const Ref<PartyPickCursor>& cursor) {
        if (!cursor || cursor->networkNumber != networkNumber) return false;
        if (cursor->Enabled()) cursor->Disable();
        Destroy(cursor->SceneObject());
        return true;
    });
    if (removed == 0 && !cursors.empty()) Log::Info("No cursor with network number {}?", networkNumber);
    if (removed > 1) Log::Info("Multiple cursors with network number {}?", networkNumber);
    // Someone who leaves without picking must not keep the box open for the rest. It runs even if
    // no cursor was found, as the number may still be listed.
    CountOff(networkNumber);
}

void PartyBox::AddVotedItem(int blockNumber) {
    const auto item = PlaceableMetadataList::Instance()->GetPickableByIndex(blockNumber);
    if (!item) return;
    twitchSelectedItems.push_back(item);
    Trace("(Twitch) Setting twitch-selected item: " + item->Name());
}

void PartyBox::ReconnectCursorsOf(Ref<Player> player) {
    if (!player || !player->controller) return;
    for (const auto& cursor : cursors) {
        if (cursor && cursor->localPlayer == player) player->controller->AddReceiver(cursor);
    }
}

void PartyBox::Shake() { Audio::PostEvent("UI_InGame_ShakePartyBox", SceneObject()); }

void PartyBox::OpenFlaps() {
    Audio::PostEvent("UI_InGame_OpenPartyBox", SceneObject());
    GameEventManager::SendEvent(PartyBoxEvent(true));
    // The loop runs over a copy, so a change to `cursors` while it runs cannot upset it.
    for (const auto& cursor : std::vector(cursors)) {
        if (!cursor) continue;
        cursor->SceneObject().SetLocalScale(Vec3(kPickCursorScale));
        cursor->SceneObject().SetLocalRotation(0);
        // Each machine enables its own cursors; with a shared controller, just the one whose turn
        // it is.
        if (cursor->HasAuthority() && MayPickNow(*cursor)) cursor->Enable();
    }
    ShowPickAdvice();
}

bool PartyBox::MayPickNow(const PartyPickCursor& cursor) const {
    if (!GameState::Instance().usingHotSeat) return true;
    return !stillPicking.empty() && stillPicking.front() == cursor.networkNumber;
}

void PartyBox::HandOnToNextPicker() {
    if (!GameState::Instance().usingHotSeat || !Visible()) return;
    for (const auto& cursor : cursors) {
        // Those who have picked are off the list, so MayPickNow keeps their cursors from being
        // enabled again.
        if (cursor && cursor->HasAuthority() && !cursor->Enabled() && MayPickNow(*cursor)) cursor->Enable();
    }
}

void PartyBox::ShowPickAdvice() {
    localPickers.clear();
    for (const auto& cursor : cursors) {
        if (cursor && cursor->HasAuthority()) localPickers.push_back(cursor->networkNumber);
    }
    if (!localPickers.empty() && GameEntry::ui) {
        GameEntry::ui->OpenWindow(UIWindowId::UICommonWindow,
                                  UICommonWindowData{.text = "Party/PickAnItem", .low = true});
    }
}

void PartyBox::LocalPickerDone(int networkNumber) {
    // Numbers of players on other machines are not in this list and have no effect; the window
    // closes with the last local one.
    if (!Remove(localPickers, networkNumber) || !localPickers.empty() || !GameEntry::ui) return;
    GameEntry::ui->CloseWindow(UIWindowId::UICommonWindow);
}

void PartyBox::CloseFlaps() {
    Audio::PostEvent("UI_InGame_ClosePartyBox", SceneObject());
    GameEventManager::SendEvent(PartyBoxEvent(false));
}

void PartyBox::BoxFlapFront() { SortFlaps(sorting::kBackground1, 6); }
void PartyBox::BoxFlapBack() { SortFlaps(sorting::kBackground2, 4); }

// The flaps change layer and keep their order within it, while the two lid halves change order and
// keep their layer.
void PartyBox::SortFlaps(const char* layer, int lidOrder) {
    for (const auto& sprite : boxFlapSprites) sprite->sortingLayer = layer;
    boxTopL->sortingOrder = lidOrder;
    boxTopR->sortingOrder = lidOrder;
}

void PartyBox::CenterCursors() {
    for (int i = 0; i < Count(cursors); ++i) {
        if (!cursors[i]) continue;
        // Spreads the cursors evenly on a circle: three stand at 0, 120 and 240 degrees. An empty
        // slot still takes up its angle.
        const int degrees = i * (360 / Count(cursors));
        cursors[i]->SceneObject().SetLocalPosition(WithZ(Direction(static_cast<float>(degrees)) * cursorRadius));
        cursors[i]->SceneObject().SetLocalRotation(0);
    }
}

void PartyBox::FinishHide() {
    // While a pick is outstanding the items stay, even though the box is out of view.
    if (stillPicking.empty()) ClearPieces();
}

}  // namespace tarnwick
