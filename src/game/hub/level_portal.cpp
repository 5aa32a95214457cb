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

const std::array<const char*, 16> LevelPortal::AllLevelSoundFXHints{
    "UI_Hover_Level_Farm_Ambiance", "UI_Hover_Level_Lobby_Ambiance", "UI_Hover_Level_Rooftops",
    "UI_Hover_Level_Waterfall",     "UI_Hover_Level_OldHouse",       "UI_Hover_Level_Iceberg",
    "UI_Hover_Level_Pyramid",       "UI_Hover_Level_DanceParty",     "UI_Hover_Level_Metal_Plant",
    "UI_Hover_Level_Windmill",      "UI_Hover_Level_Pier",           "UI_Hover_Level_JungleTemple",
    "UI_Hover_Level_Volcano",       "UI_Hover_Light_Bridge",         "UI_Hover_Nuclear_Plant",
    "UI_Hover_Crumbling_Bridge"};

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
    arrows = GetComponentsInChildren<VoteArrow>(Search::IncludeInactive);
    for (const auto& arrow : arrows) arrow->levelPortal = this;
    GameEventManager::ChangeListener<PauseEvent>(*this, true);
    if (NewSign) NewSign->SetActive(static_cast<int>(TargetLevel) < 100 && LevelIsNew() && !neverNew);
    if (ExclamationPoint) ExclamationPoint->SetActive(false);
}

void LevelPortal::OnDestroy() { GameEventManager::ChangeListener<PauseEvent>(*this, false); }

void LevelPortal::handleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) paused = pause->Paused;
}

bool LevelPortal::LevelIsNew() const {
    const auto* rounds =
        StatTracker::Instance().GetSaveFileDataForMainUser().GetStat<StatCountArray>("TotalLevelRounds");
    const int level = static_cast<int>(TargetLevel);
    return rounds && level >= 0 && level < static_cast<int>(rounds->values.size()) && rounds->At(level) == 0;
}

void LevelPortal::SetLocked(bool value) {
    if (LockedOutAnimator) LockedOutAnimator->SetBool("LockedOut", value);
    if (DimOnLock && HighLightCountDown) HighLightCountDown->SetBool("Dimmed", value);
    locked = value;
    if (value) resetArrows();
}

void LevelPortal::SendVote(Character& character, bool voting) const {
    if (!character.AssociatedLobbyPlayer) return;
    CharacterVoteEvent vote(voting, character.AssociatedLobbyPlayer->NetID(), character.NetID());
    GameEventManager::SendEvent(vote);
}

void LevelPortal::resetArrows() {
    const auto voters = std::exchange(Votes, {});
    for (const auto& [character, arrow] : voters) {
        arrow->characterLeft();
        arrow->lastCharacterSelected = character;
        arrow->buttonPressed = false;
        if (!character) continue;
        character->suggestDance = false;
        SendVote(*character, false);
    }
}

void LevelPortal::SetLight(int value) {
    if (!HighLightCountDown) return;
    HighLightCountDown->SetInteger("LightValue", value);
    if (value == 1) HighLightCountDown->SetTrigger("HighLightTrigger");
}

void LevelPortal::StartCountDown() {
    SetLight(1);
    RpcStartCountDown();
}

void LevelPortal::OnStartCountDown() {
    if (HighLightCountDown) HighLightCountDown->SetInteger("LightValue", 1);
    for (const auto& [character, arrow] : Votes) arrow->lightState = VoteArrow::LightState::FLASHING;
}

void LevelPortal::ExitCountDown() {
    OnExitCountDown();
    if (HasAuthority()) RpcExitCountDown();
}

void LevelPortal::OnExitCountDown() {
    if (HighLightCountDown) HighLightCountDown->SetInteger("LightValue", 0);
    for (const auto& [character, arrow] : Votes) arrow->lightState = VoteArrow::LightState::OFF;
}

void LevelPortal::highLightPortal() {
    SetLight(1);
    RpcHighLightPortal();
}

void LevelPortal::neutralLightPortal() {
    SetLight(0);
    RpcNeutralLightPortal();
}

void LevelPortal::LowlightPortal() {
    SetLight(-1);
    RpcLowlightPortal();
}

void LevelPortal::turnOffAnArrow() {
    for (const auto& [character, arrow] : Votes) {
        if (arrow->tempDisabled) continue;
        arrow->VoteLocked = false;
        arrow->tempDisabled = true;
        arrow->lightState = VoteArrow::LightState::OFF;
        return;
    }
}

void LevelPortal::LockVotes() {
    for (const auto& [character, arrow] : Votes) arrow->VoteLocked = true;
}

void LevelPortal::ClearTempDisabled() {
    for (const auto& [character, arrow] : Votes) arrow->tempDisabled = false;
}

Ref<VoteArrow> LevelPortal::ArrowOf(Ref<Character> character) const {
    for (const auto& [voter, arrow] : Votes) {
        if (voter == character) return arrow;
    }
    return nullptr;
}

bool LevelPortal::IsCharacterVoting(Ref<Character> character) const {
    return ArrowOf(character) && character->onGround;
}

Ref<VoteArrow> LevelPortal::getUnusedArrow(Ref<Character> character) const {
    Ref<VoteArrow> neverUsed, anyFree;
    for (const auto& arrow : arrows) {
        if (arrow->ChrPresent()) continue;
        if (arrow->lastCharacterSelected == character) return arrow;
        if (!neverUsed && !arrow->lastCharacterSelected) neverUsed = arrow;
        if (!anyFree) anyFree = arrow;
    }
    return neverUsed ? neverUsed : anyFree;
}

void LevelPortal::CastVote(Collider& other) {
    if (const Ref<Character> character = onButton.Touch(other).first) CastVoteOf(*character);
}

void LevelPortal::CastVoteOf(Character& voter) {
    if (locked) return;
    const Ref<Character> character = voter;
    if (!character->picked || !character->Feet) return;
    // Somebody jumping past the button from below has not arrived yet.
    if (character->Feet->SceneObject().Position().y <= SceneObject().Position().y) return;
    if (ArrowOf(character)) return;
    const Ref<VoteArrow> arrow = getUnusedArrow(character);
    // Every slot has an arrow; a further character stands there without a vote.
    if (!arrow) return;

    if (Votes.empty()) shouldPlayAmbientSound = true;
    Votes.emplace_back(character, arrow);
    arrow->characterPresent();
    arrow->lastCharacterSelected = character;
    const Color colour = character->playerColor;
    arrow->setColor(colour, Color{colour.r - 0.2f, colour.g - 0.2f, colour.b - 0.2f, colour.a});
    character->suggestDance = true;
    shouldPlayClickSound = true;
    SendVote(*character, true);
}

void LevelPortal::WithdrawVote(Collider& other) {
    if (const Ref<Character> character = onButton.Leave(other)) WithdrawVoteOf(*character);
}

void LevelPortal::WithdrawVoteOf(Character& leaver) {
    const Ref<Character> character = leaver;
    for (auto it = Votes.begin(); it != Votes.end(); ++it) {
        if (it->first != character) continue;
        const Ref<VoteArrow> arrow = it->second;
        arrow->characterLeft();
        arrow->lastCharacterSelected = character;
        arrow->buttonPressed = false;
        Votes.erase(it);
        character->suggestDance = false;
        SendVote(*character, false);
        return;
    }
}

void LevelPortal::FixedUpdate() {
    if (paused) return;
    for (const auto& arrow : arrows) {
        if (arrow->ChrPresent()) arrow->buttonPressed = !Votes.empty();
    }
    if (Votes.empty()) return;
    if (std::exchange(shouldPlayAmbientSound, false)) {
        const std::string hint = TargetLevel == LevelName::RANDOM ? Random::Pick(AllLevelSoundFXHints) : SoundFXHint;
        if (!hint.empty()) Audio::PostEvent(hint, SceneObject());
    }
    if (std::exchange(shouldPlayClickSound, false)) Audio::PostEvent("UI_Lobby_Level_VoteButtonPressed", SceneObject());
}

void LevelPortal::Update() {
    if (ExclamationPoint && levelHasUnlock != exclamationShown) {
        exclamationShown = levelHasUnlock;
        ExclamationPoint->SetActive(exclamationShown);
    }
    if (HighLightCountDown) HighLightCountDown->SetBool("ButtonPressed", !Votes.empty());
    if (!IsOpenLevel(TargetLevel)) SetLocked(true);
    if (std::exchange(firstFrame, false) && NewSign) NewSign->SetActive(false);
}

}  // namespace tarnwick
