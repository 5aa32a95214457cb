/*
 * Turns characters standing on a door's button into votes for its level, and shows those votes in
 * arrows, lights and sounds. Trigger contacts come in through CastVote and WithdrawVote, which
 * reduce a collider to a character and pass it to CastVoteOf or WithdrawVoteOf. Those two and
 * ResetArrows change `votes`, the list of character and arrow pairs that the light, lock and
 * countdown methods walk. A cast vote only flags its sounds; FixedUpdate plays them later.
 */
#include "game/hub/level_portal.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/character/character.h"
#include "game/character/character_raycaster.h"
#include "game/core/events/character_events.h"
#include "game/core/events/menu_events.h"
#include "game/hub/level_select_controller.h"
#include "game/hub/vote_arrow.h"
#include "game/net/lobby_player.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {

// The pool for a door whose destination is RANDOM: FixedUpdate picks one of these in place of the
// door's own soundFxHint.
const std::array<const char*, 16> LevelPortal::allLevelSoundFxHints{
    "UI_Hover_Level_Farm_Ambiance", "UI_Hover_Level_Lobby_Ambiance", "UI_Hover_Level_Rooftops",
    "UI_Hover_Level_Waterfall",     "UI_Hover_Level_OldHouse",       "UI_Hover_Level_Iceberg",
    "UI_Hover_Level_Pyramid",       "UI_Hover_Level_DanceParty",     "UI_Hover_Level_Metal_Plant",
    "UI_Hover_Level_Windmill",      "UI_Hover_Level_Pier",           "UI_Hover_Level_JungleTemple",
    "UI_Hover_Level_Volcano",       "UI_Hover_Light_Bridge",         "UI_Hover_Nuclear_Plant",
    "UI_Hover_Crumbling_Bridge"};

// Update locks a portal in every frame in which its destination gets false here, so a level
// missing from this list cannot be voted for through its door.
bool LevelPortal::IsOpenLevel(LevelName level) {
    switch (level) {
        case LevelName::FARM:
        case LevelName::ROOFTOPS:
        case LevelName::OLDMANSION:
        case LevelName::WATERFALL:
        case LevelName::PYRAMID:
        case LevelName::WINDMILL:
        case LevelName::CRUMBLINGBRIDGE:
        case LevelName::ROLLERCOASTER:
        // Its own portal opens only in free play, through a mode lock; the slots built on it in every mode.
        case LevelName::BLANKLEVEL: return true;
        default: return false;
    }
}

// Narrower than IsOpenLevel: OLDMANSION, WATERFALL, PYRAMID and WINDMILL are open levels, yet get
// false here.
bool LevelPortal::StandsFromFirstDay(LevelName level) {
    switch (level) {
        case LevelName::FARM:
        case LevelName::ROOFTOPS:
        case LevelName::CRUMBLINGBRIDGE:
        case LevelName::ROLLERCOASTER:
        // Its own portal opens only in free play, through a mode lock; the slots built on it in every mode.
        case LevelName::BLANKLEVEL: return true;
        default: return false;
    }
}

void LevelPortal::Start() {
    // Inactive arrows are collected too, so that an arrow hidden at the start still knows its
    // portal and can be handed out.
    arrows = GetComponentsInChildren<VoteArrow>(Search::IncludeInactive);
    for (const auto& arrow : arrows) arrow->levelPortal = this;
    GameEventManager::ChangeListener<PauseEvent>(*this, true);
    if (newSign) newSign->SetActive(static_cast<int>(destination) < 100 && LevelIsNew() && !neverNew);
    if (exclamationPoint) exclamationPoint->SetActive(false);
}

void LevelPortal::OnDestroy() { GameEventManager::ChangeListener<PauseEvent>(*this, false); }

// The pause holds back only FixedUpdate. A vote cast meanwhile still counts, and its sounds stay
// flagged until the pause ends.
void LevelPortal::HandleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) paused = pause->paused;
}

// New means a known count of zero rounds. A missing stat, or a destination outside the array,
// counts as not new.
bool LevelPortal::LevelIsNew() const {
    const auto* rounds =
        StatTracker::Instance().GetSaveFileDataForMainUser().GetStat<StatCountArray>("TotalLevelRounds");
    const int level = static_cast<int>(destination);
    return rounds && level >= 0 && level < static_cast<int>(rounds->values.size()) && rounds->At(level) == 0;
}

void LevelPortal::SetLocked(bool value) {
    if (lockedOutAnimator) lockedOutAnimator->SetBool("LockedOut", value);
    if (dimOnLock && highLightCountDown) highLightCountDown->SetBool("Dimmed", value);
    locked = value;
    // CastVoteOf turns away only new votes once the door is locked, so those already cast have to
    // be dropped here. Repeated locking is harmless, as the list is then empty.
    if (value) ResetArrows();
}

void LevelPortal::SendVote(Character& character, bool voting) const {
    if (!character.associatedLobbyPlayer) return;
    CharacterVoteEvent vote(voting, character.associatedLobbyPlayer->NetID(), character.NetID());
    GameEventManager::SendEvent(vote);
}

void LevelPortal::ResetArrows() {
    // The list is emptied before the walk, so code that reacts to the vote events below finds no
    // votes and cannot disturb the loop.
    const auto voters = std::exchange(votes, {});
    for (const auto& [character, arrow] : voters) {
        arrow->CharacterLeft();
        arrow->lastCharacterSelected = character;
        arrow->buttonPressed = false;
        // The arrow is freed first, because it must be released even when its character no longer
        // exists.
        if (!character) continue;
        character->suggestDance = false;
        SendVote(*character, false);
    }
}

void LevelPortal::SetLight(int value) {
    if (!highLightCountDown) return;
    highLightCountDown->SetInteger("LightValue", value);
    if (value == 1) highLightCountDown->SetTrigger("HighLightTrigger");
}

void LevelPortal::StartCountDown() {
    SetLight(1);
    rpcStartCountDown();
}

void LevelPortal::OnStartCountDown() {
    if (highLightCountDown) highLightCountDown->SetInteger("LightValue", 1);
    for (const auto& [character, arrow] : votes) arrow->lightState = VoteArrow::LightState::FLASHING;
}

// The call to the others does not come back to the sender, so the change is made here directly.
// Without authority it stays local.
void LevelPortal::ExitCountDown() {
    OnExitCountDown();
    if (HasAuthority()) rpcExitCountDown();
}

void LevelPortal::OnExitCountDown() {
    if (highLightCountDown) highLightCountDown->SetInteger("LightValue", 0);
    for (const auto& [character, arrow] : votes) arrow->lightState = VoteArrow::LightState::OFF;
}

// As with the neutral and low lights below, the sender sets its own animator, since the remote
// call reaches only the others.
void LevelPortal::HighLightPortal() {
    SetLight(1);
    rpcHighLightPortal();
}

void LevelPortal::NeutralLightPortal() {
    SetLight(0);
    rpcNeutralLightPortal();
}

void LevelPortal::LowlightPortal() {
    SetLight(-1);
    rpcLowlightPortal();
}

// Switches off one arrow per call, the earliest voter's first: with votes from A, B and C, two
// calls disable the arrows of A and B. The votes themselves stay in the list.
void LevelPortal::TurnOffAnArrow() {
    for (const auto& [character, arrow] : votes) {
        if (arrow->tempDisabled) continue;
        arrow->voteLocked = false;
        arrow->tempDisabled = true;
        arrow->lightState = VoteArrow::LightState::OFF;
        return;
    }
}

void LevelPortal::LockVotes() {
    for (const auto& [character, arrow] : votes) arrow->voteLocked = true;
}

Ref<VoteArrow> LevelPortal::ArrowOf(Ref<Character> character) const {
    for (const auto& [voter, arrow] : votes) {
        if (voter == character) return arrow;
    }
    return nullptr;
}

// Prefers the arrow this character held last, then one nobody has held, then the first free one.
// With three free arrows last held by A, nobody and B, B gets the third and a newcomer the second.
Ref<VoteArrow> LevelPortal::GetUnusedArrow(Ref<Character> character) const {
    Ref<VoteArrow> neverUsed, anyFree;
    for (const auto& arrow : arrows) {
        if (arrow->ChrPresent()) continue;
        if (arrow->lastCharacterSelected == character) return arrow;
        if (!neverUsed && !arrow->lastCharacterSelected) neverUsed = arrow;
        if (!anyFree) anyFree = arrow;
    }
    return neverUsed ? neverUsed : anyFree;
}

// Enter and stay contacts both lead here, so a character refused in mid-jump can still be accepted
// by a later contact.
void LevelPortal::CastVote(Collider& other) {
    if (const Ref<Character> character = onButton.Touch(other).first) CastVoteOf(*character);
}

void LevelPortal::CastVoteOf(Character& voter) {
    if (locked) return;
    const Ref<Character> character = voter;
    if (!character->picked || !character->feet) return;
    // Somebody jumping past the button from below has not arrived yet.
    if (character->feet->SceneObject().Position().y <= SceneObject().Position().y) return;
    // Stay contacts repeat while the character stands there; without this test each would take
    // another arrow.
    if (ArrowOf(character)) return;
    const Ref<VoteArrow> arrow = GetUnusedArrow(character);
    // Every slot has an arrow; a further character stands there without a vote.
    if (!arrow) return;

    // Only the first voter on an empty button starts the ambience; later ones just click.
    if (votes.empty()) shouldPlayAmbientSound = true;
    votes.emplace_back(character, arrow);
    arrow->CharacterPresent();
    arrow->lastCharacterSelected = character;
    const Color colour = character->playerColor;
    // The second colour is a darker shade with the same alpha: red 0.9 becomes 0.7.
    arrow->SetColor(colour, Color{colour.r - 0.2f, colour.g - 0.2f, colour.b - 0.2f, colour.a});
    character->suggestDance = true;
    shouldPlayClickSound = true;
    SendVote(*character, true);
}

void LevelPortal::WithdrawVote(Collider& other) {
    if (const Ref<Character> character = onButton.Leave(other)) WithdrawVoteOf(*character);
}

void LevelPortal::WithdrawVoteOf(Character& leaver) {
    const Ref<Character> character = leaver;
    for (auto it = votes.begin(); it != votes.end(); ++it) {
        if (it->first != character) continue;
        const Ref<VoteArrow> arrow = it->second;
        arrow->CharacterLeft();
        arrow->lastCharacterSelected = character;
        arrow->buttonPressed = false;
        votes.erase(it);
        character->suggestDance = false;
        SendVote(*character, false);
        // Erasing has invalidated the iterator, so the loop must end here. A character without a
        // vote reaches the end of the loop and sends nothing.
        return;
    }
}

void LevelPortal::FixedUpdate() {
    if (paused) return;
    for (const auto& arrow : arrows) {
        if (arrow->ChrPresent()) arrow->buttonPressed = !votes.empty();
    }
    if (votes.empty()) return;
    // The exchange clears the flag as it reads it, so each request sounds once.
    if (std::exchange(shouldPlayAmbientSound, false)) {
        const std::string hint = destination == LevelName::RANDOM ? Random::Pick(allLevelSoundFxHints) : soundFxHint;
        if (!hint.empty()) Audio::PostEvent(hint, SceneObject());
    }
    if (std::exchange(shouldPlayClickSound, false)) Audio::PostEvent("UI_Lobby_Level_VoteButtonPressed", SceneObject());
}

void LevelPortal::Update() {
    if (exclamationPoint && levelHasUnlock != exclamationShown) {
        exclamationShown = levelHasUnlock;
        exclamationPoint->SetActive(exclamationShown);
    }
    if (highLightCountDown) highLightCountDown->SetBool("ButtonPressed", !votes.empty());
    // Repeated every frame, so that an unlock from elsewhere does not last on a level that is not
    // open.
    if (!IsOpenLevel(destination)) SetLocked(true);
    if (std::exchange(firstFrame, false) && newSign) newSign->SetActive(false);
}

}  // namespace tarnwick
