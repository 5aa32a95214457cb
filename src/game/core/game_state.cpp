/*
 * Keeps one object alive across scenes and holds the session's shared state on it. The first call
 * of Instance makes the object and lets the installed services equip it; each frame then advances
 * the clock before handing over to them. Piece counts stay empty until ListPieces is given names.
 */
#include "game/core/game_state.h"
#include "sdk/outside_links.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/sound_engine_suspender.h"

namespace tarnwick {

namespace {

Ref<GameState> gameStateInstance;

}  // namespace

GameState& GameState::Instance() {
    if (!gameStateInstance) {
        gameStateInstance = GameObject::Create("Game State").AddComponent<GameState>();
        // The reference is stored before SetUp runs, so a service that calls Instance from setUp
        // gets this object instead of making another.
        gameStateInstance->SetUp();
    }
    return *gameStateInstance;
}

void GameState::SetUp() {
    SceneObject().MakePersistent();
    if (services.setUp) services.setUp(*this);
}

void GameState::ListPieces() {
    // A filled table is left alone, which keeps its counts; an empty one is tried again on the
    // next call.
    if (!services.pieceNames || !pieceCount.empty()) return;

    for (const std::string& name : services.pieceNames()) {
        if (!pieceCount.emplace(name, 0).second) Log::Error("ERROR! {} is already in GameState.pieceCount", name);
    }
}

void GameState::Update() {
    if (!paused) timeElapsed += Time::UnscaledDelta();
    if (services.eachFrame) services.eachFrame(*this);
}

// The pointer is left visible and free: the mouse stands in for a finger.
void GameState::OnApplicationFocus(bool focused) {
    if (focused) {
        SoundEngineSuspender::UnmuteAudio();
    } else {
        SoundEngineSuspender::MuteAudio();
    }
}

void GameState::OnDestroy() { CleanupBeforeQuit(); }

int GameState::CurrentSortOrderNumber() {
    SetCurrentSortOrderNumber(currentSortOrderNumber + 100);
    return currentSortOrderNumber;
}

void GameState::SetCurrentSortOrderNumber(int value) {
    // Both bounds are exclusive: after 12900 the next step asks for 13000, which fails the test
    // and restarts the numbering at 0.
    currentSortOrderNumber = value > -30000 && value < 13000 ? value : 0;
}

int GameState::GetPieceCount(const std::string& name) const {
    const auto found = pieceCount.find(name);
    return found == pieceCount.end() ? 0 : found->second;
}

void GameState::SetPieceCount(const std::string& name, int value) {
    // The game state is usually made in the first scene, before there is a block table.
    ListPieces();
    // Unknown names must not be inserted: a single entry would make the table look filled, and
    // ListPieces would then never load the real pieces.
    if (const auto found = pieceCount.find(name); found != pieceCount.end()) found->second = value;
}

void GameState::ResetPieceCount() {
    for (auto& [name, count] : pieceCount) count = 0;
}

void GameState::CleanupBeforeQuit() {
    // The callback runs before the flag is set, so on the first call it still sees wasDestroyed as
    // false.
    if (services.quitting) services.quitting();
    wasDestroyed = true;
}

Routine GameState::OpenRedditUrlInASecond() {
    co_await Seconds(2);
    outside_links::kLevelShareThread.Open();
}

void GameState::ToggleDebugMode() {
    debugMode = !debugMode;
    debugModeUi = debugMode;
}

void GameState::ToggleDebugModeNoSpecialUI() {
    debugMode = !debugMode;
    debugModeUi = false;
}

}  // namespace tarnwick
