// The challenge board's records and its tally of a run.

#include "game/party/challenge_scoreboard.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/character_sprite_manager.h"
#include "game/core/easings.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/game_state.h"
#include "game/core/played_snapshot_info.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/pick_cursor.h"
#include "game/cursors/pickable_button.h"
#include "game/input/controller.h"
#include "game/input/input_event.h"
#include "game/input/touch_controller.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/net/network_player_tracker.h"
#include "game/net/player.h"
#include "game/net/player_manager.h"
#include "game/party/challenge_board_host.h"
#include "game/party/highscore_display_entry.h"
#include "game/party/retry_button.h"
#include "game/party/treehouse_button.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/services/billboard_manager.h"

namespace tarnwick {
namespace challenge_tally {

constexpr const char* kNoTimeText = "--:--.--";  // the board shows it for no time at all
constexpr const char* kZeroTime = "00:00.00";
constexpr int kCursorLayer = 5;

Rect MovedBy(const Rect& rect, Vec2 offset) { return {rect.min + offset, rect.max + offset}; }

// Tolerates an unset reference, so callers can switch optional scene objects without testing each
// one first.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Enables or disables the component and leaves its object active. The auto parameter lets one
// helper serve images and texts alike, and a null widget is passed over.
void Switch(const auto& widget, bool enabled) {
    if (widget) widget->SetEnabled(enabled);
}

}  // namespace challenge_tally

using namespace challenge_tally;

// Records

ChallengeScoreboard::ChallengePlayer* ChallengeScoreboard::Player(int number) {
    // Player numbers start at 1 while the array starts at 0, so number 1 reads players[0]. Numbers
    // below 1 or above kPlayers give null, which makes the setters below ignore them instead of
    // writing outside the array.
    return number >= 1 && number <= kPlayers ? &players[number - 1] : nullptr;
}

// Stores the character and looks up both portraits at once, so that the tally can pick the living
// or the fallen one without the sprite manager. With NONE, or with no manager, the character is
// still stored but the earlier sprites stay as they were.
void ChallengeScoreboard::SetPlayerCharacter(int playerNum, Animals character) {
    ChallengePlayer* player = Player(playerNum);
    if (!player) return;
    player->animal = character;
    const CharacterSpriteManager* sprites = CharacterSpriteManager::Instance();
    if (character == Animals::NONE || !sprites) return;
    player->liveSprite = sprites->GetCharacterAliveIcon(character);
    player->deadSprite = sprites->GetCharacterDeadIcon(character);
}

void ChallengeScoreboard::SetPlayerAccountID(int playerNum, const std::string& accountId) {
    if (ChallengePlayer* player = Player(playerNum)) player->accountId = accountId;
}

// Negative times become 0, the value the rest of the board reads as "no time": Finishers and
// OwnFastest both demand an end time above 0.
void ChallengeScoreboard::SetPlayerEndTime(int playerNum, float time) {
    if (ChallengePlayer* player = Player(playerNum)) player->endTime = std::max(time, 0.0f);
}

void ChallengeScoreboard::SetPlayerAlive(int playerNum, bool alive) {
    if (ChallengePlayer* player = Player(playerNum)) player->alive = alive;
}

// Reach is the share of the way covered, held to 0..1. BarShare uses it for the fallen alone; a
// living runner gets a full bar whatever is stored here.
void ChallengeScoreboard::SetPlayerReach(int playerNum, float reach) {
    if (ChallengePlayer* player = Player(playerNum)) player->reach = std::clamp(reach, 0.0f, 1.0f);
}

void ChallengeScoreboard::SetPlayerCoins(int playerNum, int coins) {
    if (ChallengePlayer* player = Player(playerNum)) player->coins = std::max(coins, 0);
}

void ChallengeScoreboard::SetPlayerDisconnected(int playerNum, bool disconnected) {
    ChallengePlayer* player = Player(playerNum);
    if (!player) return;
    player->disconnected = disconnected;
    // Leaving with no end time counts as a fall. If a time such as 31.2 is already recorded, the
    // alive flag is left alone and a finish stands, so the end time has to be set before this call
    // to have that effect.
    if (player->endTime <= 0) player->alive = false;
}

// A time of 0 or less shows the dashes but keeps the stored best, so the text and the field can
// differ after this call. Tally compares against the fields, not the texts.
void ChallengeScoreboard::SetBestTimes(float fastestTime, float fastestTimeAllCoins) {
    const auto show = [](const Ref<Text>& text, float& stored, float time) {
        if (time > 0) stored = time;
        if (text) text->text = time > 0 ? HighscoreDisplayEntry::GetTimeString(time) : kNoTimeText;
    };
    show(bestTimeText, bestTime, fastestTime);
    show(bestTimeWithCoinsText, bestCoinTime, fastestTimeAllCoins);
}

void ChallengeScoreboard::SetShowingOnHost(bool onHost) {
    showingOnHost = onHost;
    if (retry) retry->SetOnHost(onHost);
    if (treehouse) treehouse->SetOnHost(onHost);
    // The buttons fade their plates and captions; their icons go with them.
    for (const Ref<PickableButton> button : {Ref<PickableButton>(retry), Ref<PickableButton>(treehouse)}) {
        if (!button) continue;
        for (const auto& image : button->SceneObject().GetComponentsInChildren<Image>(Search::IncludeInactive)) {
            image->SetAlpha(onHost ? 1 : 0);
        }
    }
}

void ChallengeScoreboard::SetLevelInfo(const PlayedSnapshotInfo& info) {
    if (levelTitle) {
        // A built-in level goes by its own name.
        levelTitle->text = !info.snapshotName.empty() ? info.snapshotName
                                                      : TranslateIfTerm(GameState::GetLevelLocalizationTerm(
                                                            GameState::GetLevelFromSceneName(Scenes::ActiveName())));
    }
    // The name and code are stored as given, empty or not. An empty code also hides its whole row,
    // while an empty name affects just the title, which falls back to the built-in level's name.
    if (levelCodeText) levelCodeText->text = info.snapshotCode;
    if (levelCodeRow) levelCodeRow->SetActive(!info.snapshotCode.empty());
    levelName = info.snapshotName;
    levelCode = info.snapshotCode;
}

// Makes a cursor for a player on this machine; remote players get none here. The cursor is bound
// to the player's network and local numbers, takes input from their controller if they have one,
// and stays disabled until PlaceCursors sets it on its spot after the tally.
void ChallengeScoreboard::AddCursorForPlayer(GamePlayer& gamePlayer) {
    if (!gamePlayer.IsLocalPlayer() || !cursorPrefab) return;
    const Ref<PickCursor> cursor = Instantiate<PickCursor>(cursorPrefab, SceneObject());
    cursor->SceneObject().SetLocalPosition(Vec3(cursorBounds.Center(), 0));
    // cursorBounds is relative to the board, whereas the cursor is given bounds shifted by the
    // board's position: with the board at x = 10, a range of -3 to 3 becomes 7 to 13. Update
    // repeats this each frame so that the bounds follow a moving board.
    cursor->SetBounds(MovedBy(cursorBounds, SceneObject().Position2D()));
    cursor->useCamera = uiCamera;
    cursor->Disable(true, false);
    cursor->SetLayer(kCursorLayer, showingOnHost);
    cursor->networkNumber = gamePlayer.networkNumber;
    cursor->localNumber = gamePlayer.localNumber;
    cursor->localPlayer = gamePlayer.localPlayer;
    cursor->SetSprites(gamePlayer.pickedAnimal);
    cursor->ignoreDirectPauseEvents = true;
    if (gamePlayer.localPlayer && gamePlayer.localPlayer->controller)
        gamePlayer.localPlayer->controller->AddReceiver(cursor);
    cursors.push_back(cursor);
}

// Frames and events

void ChallengeScoreboard::Start() {
    BaseScoreboard::Start();
    Controller::AddGlobalReceiver(*this);
    Switch(connectionFailedText, false);
    Switch(genericErrorText, false);
    Switch(refusedText, false);
}

void ChallengeScoreboard::OnDestroy() { ChangeListener(false); }

void ChallengeScoreboard::Update() {
    for (const auto& cursor : cursors) {
        if (cursor) cursor->SetBounds(MovedBy(cursorBounds, SceneObject().Position2D()));
    }
    const auto match = challengeController;
    PickableButton::SetMaskingLayerState(1, !(match && match->BookOpen()));
}

void ChallengeScoreboard::ChangeListener(bool adding) {
    BaseScoreboard::ChangeListener(adding);
    GameEventManager::ChangeListener<PauseEvent, SoftPauseEvent, NetworkMessageReceivedEvent>(*this, adding);
}

// Handles two unrelated kinds of news: a board posted elsewhere, and changes of pause. A network
// message returns early because it says nothing about pausing.
void ChallengeScoreboard::HandleEvent(GameEvent& e) {
    BaseScoreboard::HandleEvent(e);
    if (const auto* received = e.As<NetworkMessageReceivedEvent>()) {
        if (const auto* posted = received->Read<MsgChallengeBoardPosted>()) OnBoardPostedElsewhere(*posted);
        return;
    }
    bool pausedNow = paused;
    if (const auto* pause = e.As<PauseEvent>()) pausedNow = pause->paused;
    if (const auto* soft = e.As<SoftPauseEvent>()) pausedNow = soft->softPaused;
    // The exchange stores the new pause state even when the board is not showing, so PlaceCursors
    // can rely on it later. Cursors are touched just when the state really changed while the score
    // is up.
    if (pausedNow == std::exchange(paused, pausedNow) || !gameShowingScore) return;
    SetCursorsEnabled(!paused);
}

// A fresh press of Accept or Back from a player asks to skip the tally. The flag stays set until
// ResetRound or Tally clears it, and the bar and coin routines watch it too, so one press ends
// their animations together.
void ChallengeScoreboard::ReceiveEvent(InputEvent& e) {
    if (e.playerBitMask > 0 && e.changed && e.valueb && (e.key == InputKey::Accept || e.key == InputKey::Back)) {
        skip = true;
    }
}

void ChallengeScoreboard::SetCursorsEnabled(bool enabled) {
    // A click presses the board's buttons only while they can be pressed; in a run it belongs to the touch controls,
    // and in a pause to the book, which takes the clicks itself as it opens.
    const auto phone = GameState::Instance().touchController;
    // HandleEvent updates the pause flag before calling here, so entering a pause leaves the touch
    // controls' setting alone and leaving one sets it again.
    if (phone && !paused) phone->isMouseAccept = enabled;
    for (const auto& cursor : cursors) {
        if (!cursor) continue;
        if (enabled) {
            cursor->Enable();
        } else {
            cursor->Disable(true, false);
        }
    }
}

// A run's result

void ChallengeScoreboard::ResetRound() {
    for (ChallengePlayer& player : players) {
        player.alive = true;
        player.coins = 0;
        player.endTime = 0;
        player.reach = 1;
    }
    totalRoundTime = 0;
    if (resultClock) resultClock->text = kZeroTime;
    if (coinCounter) coinCounter->text = "0";
    skip = false;
}

// Gives the clock seconds to add per real second, so that a whole run would play within
// minTimerTime and maxTimerTime. With a multiplier of 10, a 60-second run would take 6 seconds;
// were the minimum 8, the speed would drop to 60 / 8 = 7.5. Tally stops at the average, so it can
// end sooner than the minimum.
float ChallengeScoreboard::TallySpeed(float roundTime) const {
    const float wholeRun = roundTime / timerSpeedMultiplier;
    if (wholeRun < minTimerTime) return roundTime / minTimerTime;
    if (wholeRun > maxTimerTime) return roundTime / maxTimerTime;
    return timerSpeedMultiplier;
}

// A fallen runner's bar is kept between kFallStub and kFallTop, so a very early fall still shows
// something. Were the bounds 0.1 and 0.9, a reach of 0.02 would show 0.1 and one of 0.97 would
// show 0.9.
float ChallengeScoreboard::BarShare(const ChallengePlayer& player) {
    return player.alive ? 1.0f : std::clamp(player.reach, kFallStub, kFallTop);
}

int ChallengeScoreboard::Finishers() const {
    return static_cast<int>(std::count_if(players.begin(), players.end(), [](const ChallengePlayer& player) {
        return player.Counted() && player.alive && player.endTime > 0;
    }));
}

bool ChallengeScoreboard::IsLocalRunner(int number) const {
    const auto tracker = LobbyManager::Instance() ? LobbyManager::Instance()->playerTracker : nullptr;
    const auto gamePlayer = tracker ? tracker->GetGamePlayer(number) : nullptr;
    return gamePlayer && gamePlayer->IsLocalPlayer();
}

// Finds the fastest finish among this machine's runners, and the fastest by one who alone
// collected every coin; 0 means there was none. Two local finishes, 40.0 with coins missing and
// 42.5 with the full count, give {40.0, 42.5}.
std::pair<float, float> ChallengeScoreboard::OwnFastest() const {
    float fastest = 0, fastestWithCoins = 0;
    const auto beats = [](float time, float best) { return best == 0 || time < best; };
    for (int i = 0; i < kPlayers; ++i) {
        const ChallengePlayer& player = players[i];
        if (!player.Counted() || !player.alive || player.endTime <= 0 || !IsLocalRunner(i + 1)) continue;
        if (beats(player.endTime, fastest)) fastest = player.endTime;
        if (static_cast<float>(player.coins) == totalCoins && beats(player.endTime, fastestWithCoins)) {
            fastestWithCoins = player.endTime;
        }
    }
    return {fastest, fastestWithCoins};
}

// Takes the run's length, the sum of times and the number of finishers, then either uploads the
// time or explains why no leaderboard is shown, clears the last result's banner and leaderboard,
// and starts Tally. The total and average must be set first, because Tally paces its clock and its
// reveals by them.
void ChallengeScoreboard::ShowNewResult(float roundTime, float sumOfTimes, int finishers) {
    totalRoundTime = roundTime;
    // The host's sum leaves out whoever left during the run, and so does the count it is shared by.
    const int counted =
        static_cast<int>(std::count_if(players.begin(), players.end(), [](const ChallengePlayer& player) {
            return player.Counted() && !player.disconnected;
        }));
    // Finishers share the sum when there are some: 90 seconds over 2 finishers is 45. If nobody
    // finished, the counted players who are still connected share it, and with none of those the
    // average is 0 rather than a division by zero.
    const int sharers = finishers > 0 ? finishers : counted;
    averageRoundTime = sharers > 0 ? sumOfTimes / static_cast<float>(sharers) : 0;
    ++displayNumber;
    askAgain = false;

    if (BillboardManager::CurrentMapId().empty()) {
        if (newRecordText) Localize::Set(newRecordText->SceneObject(), "Empty");
        ShowLoadingIndicator(false);
        const auto& played = GameState::Instance().currentSnapshotInfo;
        if (offlineMessage) {
            Localize::Set(*offlineMessage,
                          played && played->changed ? "Challenge/Board/ChangedLevel" : "Challenge/Board/NoBoard");
        }
        SetActive(offlineMessage, true);
    } else {
        SetActive(offlineMessage, false);
        UploadRoundTime();
    }
    Switch(newRecordText, false);
    if (newRecordAnimator) newRecordAnimator->SetBool("Record", false);
    SetActive(leaderboardContainer, false);
    // Starts the leaderboard transparent, since FadeInLeaderboard only ever raises the alpha from
    // where it stands.
    if (leaderboardGroup) leaderboardGroup->alpha = 0;
    Switch(averageText, false);
    StartRoutine(Tally());
}

// Plays the result over many frames. It first sums up the records and resets the widgets, then
// waits until the board is visible, runs the clock up to the average while RevealPlayers brings in
// runners and their coins, and lets the bars finish. After that it settles records and bests,
// starts the leaderboard's fade and hands over to the cursors.
Routine ChallengeScoreboard::Tally() {
    // One tally at a time: a second start while one is running ends here, so two routines never
    // write to the same clock and counters.
    if (drawingScore) co_return;
    drawingScore = true;
    int coins = 0;
    int numberOfPlayers = 0;
    bool successful = true;
    for (int i = 0; i < kPlayers; ++i) {
        ChallengePlayer& player = players[i];
        player.showing = false;
        Switch(characterSprites[i], false);
        Switch(characterSpritesBg[i], false);
        Switch(runnerTimes[i], false);
        if (!player.Counted()) continue;
        ++numberOfPlayers;
        if (player.alive) {
            coins += player.coins;
            // The record is by network number; the save is the local player's who plays under it here.
            const auto tracker = LobbyManager::Instance() ? LobbyManager::Instance()->playerTracker : nullptr;
            const auto gamePlayer = tracker ? tracker->GetGamePlayer(i + 1) : nullptr;
            const auto save =
                player.coins > 0 && gamePlayer && gamePlayer->IsLocalPlayer()
                    ? StatTracker::Instance().GetSaveFileDataForLocalPlayer(gamePlayer->localNumber, false)
                    : nullptr;
            // The statistic goes up once per coin, for a living local runner whose save is found.
            // Coins of the fallen count neither here nor in the board's total.
            if (save) {
                for (int coin = 0; coin < player.coins; ++coin) save->IncrementStat("CoinsCollected");
            }
        } else {
            successful = false;
        }
        // Caps a runner's time at the run's length. RevealPlayers compares shares of a whole, and
        // the clock's share ends at 1, so a time of 61 in a 60-second run would otherwise never be
        // reached and that runner would stay hidden.
        player.endTime = std::min(player.endTime, totalRoundTime);
    }

    const bool allCoins = static_cast<float>(coins) == totalCoins;
    const bool hasCoins = totalCoins != 0;
    Switch(coinCounterFill, hasCoins);
    Switch(coinBackDrop, hasCoins);
    Switch(coinMultiple, hasCoins);
    // A level without coins has no best with every coin to show.
    if (bestTimeWithCoinsText) SetActive(bestTimeWithCoinsText->SceneObject().Parent(), hasCoins);
    if (coinCounter) coinCounter->text = hasCoins ? "0" : "";
    if (coinCounterFill) coinCounterFill->fillAmount = 0;
    if (resultClock) {
        resultClock->text = kZeroTime;
        resultClock->color = resultNormalColor;
    }
    const bool anyFinished = Finishers() > 0;
    Switch(averageText, Finishers() > 1);
    Switch(playerTimesText, numberOfPlayers > 0);
    const float timeMult = TallySpeed(totalRoundTime);
    // Many coins are counted faster so that the count aims to fit in maxCoinTime: with 0.2 per
    // coin and a limit of 3, 10 coins keep 0.2 each but 30 coins get 0.1. At most one coin is
    // counted per frame, so a low frame rate can stretch it.
    const float coinTime = coins > 0 ? std::min(timePerCoin, maxCoinTime / static_cast<float>(coins)) : timePerCoin;

    while (!actuallyVisible) co_await NextFrame();
    // Clears a press made during the run or while waiting for the board, which would otherwise
    // skip the tally before it was seen.
    skip = false;
    Audio::PostEvent("UI_Ingame_ChallengeMode_ScoreboardTimerTally_Start", SceneObject());

    float finalTime = 0;
    int coinsToAdd = 0;
    int coinsCounted = 0;
    float coinTimer = 0;
    // The clock stops at the group's average, which alone is the run's result.
    do {
        finalTime += timeMult * Time::UnscaledDelta();
        // Skipping jumps to the average, which makes the clock's share 1, so the RevealPlayers
        // call below brings in everybody still waiting in this same frame.
        if (finalTime > averageRoundTime || skip) finalTime = averageRoundTime;
        if (resultClock) {
            resultClock->text = finalTime > 0 ? HighscoreDisplayEntry::GetTimeString(finalTime) : kZeroTime;
            const float share = averageRoundTime > 0 ? finalTime / averageRoundTime : 1;
            // With no finisher the clock shifts gradually to the failure colour, reaching it as it
            // stops. An average of 0 counts as a share of 1, so the full failure colour shows at
            // once.
            resultClock->color = anyFinished ? resultNormalColor : Lerp(resultNormalColor, resultFailureColor, share);
        }
        RevealPlayers(finalTime, coinsToAdd);
        if (skip) {
            if (coins != 0 && coinCounter) coinCounter->text = std::to_string(coins);
            if (hasCoins) StartRoutine(FillCoins(static_cast<float>(coins) / totalCoins));
            coinsToAdd = 0;
        } else if (coinsToAdd > 0 && (coinTimer += Time::UnscaledDelta()) >= coinTime) {
            // Subtracting the interval instead of resetting to 0 carries the surplus over, so
            // uneven frames do not slow the count. The timer advances only while coins are
            // waiting.
            coinTimer -= coinTime;
            --coinsToAdd;
            ++coinsCounted;
            Audio::PostEvent("UI_Ingame_ChallengeMode_Scoreboard_CountCoin", SceneObject());
            if (hasCoins) StartRoutine(FillCoins(static_cast<float>(coinsCounted) / totalCoins));
            if (coinCounter) coinCounter->text = std::to_string(coinsCounted);
        }
        // The loop body runs at least once, so runners are revealed even when the average is 0.
        // Coins still waiting keep it going after the clock has stopped.
        co_await NextFrame();
    } while (finalTime < averageRoundTime || coinsToAdd > 0);
    while (barsRising > 0) co_await NextFrame();

    Audio::PostEvent("UI_Ingame_ChallengeMode_ScoreboardTimerTally_End", SceneObject());
    if (!anyFinished) Audio::PostEvent("UI_Ingame_ChallengeMode_Failed", SceneObject());
    // Each machine's best is its own players' finishes, whoever else fell.
    const auto [ownFastest, ownFastestWithCoins] = OwnFastest();
    // Where no leaderboard answers (none for the level, none set up, or out of reach), the times kept on this device
    // say whether the run beat them; a first time beats nothing.
    const bool boardAnswers = !BillboardManager::CurrentMapId().empty() && !showingConnectionFailed;
    if (ownFastest > 0 && !boardAnswers) {
        const bool fastest = bestTime > 0 && ownFastest < bestTime;
        const bool everyCoin =
            hasCoins && ownFastestWithCoins > 0 && bestCoinTime > 0 && ownFastestWithCoins < bestCoinTime;
        // Only a stored best above 0 can be beaten. With a best of 50 and a coin best of 55, a
        // full-coin finish of 48 sets both flags; one of 52 sets just the coin flag.
        if (fastest || everyCoin) {
            SetWorldRecord({.newPersonalBestNoCoins = fastest, .newPersonalBestAllCoins = everyCoin});
            triggerNewRecordAnimation = fastest && everyCoin ? NewRecordType::PERSONALBESTBOTH
                                        : fastest            ? NewRecordType::PERSONALBESTFASTEST
                                                             : NewRecordType::PERSONALBESTALLCOIN;
        }
    }
    PlayRecordBanner();
    StartRoutine(FadeInLeaderboard());
    Log::Info(allCoins ? std::string("All coins collected!")
                       : fmt::format("Collected {}/{} coins.", coins, totalCoins));
    // A leaderboard's answer brings the bests as it keeps them, to the millisecond; until it comes, or where none
    // will, this machine's own finish stands in.
    const auto standIn = [boardAnswers](float own, float& best, const Ref<Text>& text) {
        // An empty best is filled either way, but an existing one is lowered only where no
        // leaderboard answers. With a best of 50 and an own finish of 48, the board keeps 50 while
        // an answer is expected and takes 48 otherwise.
        if (own <= 0 || !(best == 0 || (!boardAnswers && own < best))) return;
        best = own;
        if (text) text->text = HighscoreDisplayEntry::GetTimeString(own);
    };
    // This must follow the record check above: writing the new time into bestTime first would
    // leave the run comparing against itself, and no record would be found.
    standIn(ownFastest, bestTime, bestTimeText);
    standIn(ownFastestWithCoins, bestCoinTime, bestTimeWithCoinsText);
    // The board may have been hidden while the routine ran; cursors are then left disabled.
    if (gameShowingScore) PlaceCursors(successful, numberOfPlayers);
    drawingScore = false;
}

// Brings in each counted runner once, when the clock has covered the same share of the average as
// their time is of the whole run. In a 60-second run with an average of 40, a runner at 30 is
// halfway and appears as the clock reads 20. The coins of the living are added to the queue that
// Tally counts down.
void ChallengeScoreboard::RevealPlayers(float shownTime, int& coinsToAdd) {
    // A run of no length counts as wholly run.
    const auto share = [](float part, float whole) { return whole > 0 ? part / whole : 1.0f; };
    for (int i = 0; i < kPlayers; ++i) {
        ChallengePlayer& player = players[i];
        if (!player.Counted() || player.showing) continue;
        // Shares are compared rather than seconds because the clock stops at the average: slower
        // runners have times it never shows.
        if (share(player.endTime, totalRoundTime) > share(shownTime, averageRoundTime)) continue;
        player.showing = true;
        const Ref<Image> portrait = characterSprites[i];
        if (!portrait) continue;
        portrait->SetEnabled(true);
        const Ref<Image> bar = characterSpritesBg[i];
        // Every runner's bar shows how far along the way they got; one who fell stands on a muted bar.
        portrait->sprite = player.alive ? player.liveSprite : player.deadSprite;
        Switch(bar, true);
        if (bar) {
            bar->color = player.alive ? runnerBarColors[i] : fallenBarColor;
            StartRoutine(FillBar(bar, BarShare(player)));
        }
        if (const Ref<Text> time = runnerTimes[i]; time && player.alive && player.endTime > 0) {
            time->text = HighscoreDisplayEntry::GetTimeString(player.endTime);
            time->SetEnabled(true);
        }
        if (player.alive) coinsToAdd += player.coins;
    }
}

// Raises one bar to its target and keeps barsRising up to date, which Tally waits on before the
// closing sound. The reference is taken by value so that it lives in the routine's own frame
// across the waits, and it is tested again after each one in case the bar has gone.
Routine ChallengeScoreboard::FillBar(Ref<Image> bar, float target) {
    // Every bar takes the same time whatever its height, so that two at the flag stand level as they rise.
    ++barsRising;
    bar->fillAmount = 0;
    for (float elapsed = 0; bar && elapsed < barFillSeconds && !skip; elapsed += Time::UnscaledDelta()) {
        bar->fillAmount = target * Easings::Interpolate(elapsed / barFillSeconds, Easings::Functions::CubicEaseOut);
        co_await NextFrame();
    }
    // Sets the exact height, since the loop ends on elapsed time or a skip and its last step
    // usually falls short of the target.
    if (bar) bar->fillAmount = target;
    --barsRising;
}

// Fills the coin gauge towards a share of the level's coins, such as 0.3 for 3 of 10. Tally starts
// one routine per counted coin, so several may run at once on the same gauge, each stopping at its
// own target.
Routine ChallengeScoreboard::FillCoins(float target) {
    while (coinCounterFill && coinCounterFill->fillAmount < target && !skip) {
        coinCounterFill->fillAmount =
            std::min(coinCounterFill->fillAmount + Time::UnscaledDelta() * coinCounterFillSpeed, target);
        co_await NextFrame();
    }
    if (!coinCounterFill) co_return;
    // Taking the larger value keeps an earlier routine with a lower target from pulling the gauge
    // back down, notably when a skip ends them together.
    coinCounterFill->fillAmount = std::max(coinCounterFill->fillAmount, target);
    // Just the routine whose target is the full count plays the burst; partial counts end without
    // it.
    if (target >= 1 && coinExplosion) coinExplosion->SetTrigger("Play");
}

Routine ChallengeScoreboard::FadeInLeaderboard() {
    while (leaderboardGroup && leaderboardGroup->alpha < 1) {
        // Rises by 2 per second, so a fade from 0 takes half a second, in unscaled time.
        leaderboardGroup->alpha = std::min(leaderboardGroup->alpha + 2 * Time::UnscaledDelta(), 1.0f);
        co_await NextFrame();
    }
}

// The cursors wait on a line, one spot for each player; a lone player whose run failed waits by the retry button.
void ChallengeScoreboard::PlaceCursors(bool successful, int numberOfPlayers) {
    for (const auto& cursor : cursors) {
        if (!cursor) continue;
        // Spreads network numbers 1 to 4 along the line: 1 gives 0, 2 gives a third and 4 gives 1.
        // The clamp keeps other numbers at the line's ends.
        const float t = std::clamp(static_cast<float>(cursor->networkNumber - 1) / 3.0f, 0.0f, 1.0f);
        const Vec2 spot =
            showingOnHost && !successful && numberOfPlayers == 1 ? cursorSpawn : Lerp(cursorSpawn, cursorSpawn2, t);
        cursor->SceneObject().SetLocalPosition(Vec3(spot, 0));
        Log::Info("Spawning cursor at local position ({}, {})", spot.x, spot.y);
    }
    // During a pause the cursors are placed but not enabled; HandleEvent enables them when the
    // pause ends, if the score is still showing.
    if (!paused) SetCursorsEnabled(true);
}

void ChallengeScoreboard::Hide(bool afterTally, bool allLocal) {
    // Read before the base class hides the board, so that the controller is told only when a
    // showing board goes away and not on a repeated call.
    const bool wasShowing = Showing();
    BaseScoreboard::Hide(afterTally, allLocal);
    SetCursorsEnabled(false);
    // The host's board leads every client's away.
    if (wasShowing && challengeController) challengeController->OnBoardHidden();
    for (ChallengePlayer& player : players) {
        // Slots of players who left are emptied here rather than on leaving, so their portrait and
        // result last as long as the board that shows them. The fresh record also clears the
        // disconnected flag.
        if (player.disconnected) player = ChallengePlayer{.animal = Animals::NONE};
    }
    if (newRecordText) Localize::Set(newRecordText->SceneObject(), "Empty");
    if (newRecordAnimator) newRecordAnimator->SetBool("Record", false);
    triggerNewRecordAnimation = NewRecordType::NONE;
}

// Away from the terminal a player's levels cannot be listed, so the popup offers what the platform has.
void ChallengeScoreboard::PopupNameOptions(const std::vector<UserInfo>& users) {
    // Inactive canvases are searched as well, so the popup finds its parent even while the canvas
    // is switched off. Without one, the request is logged and dropped.
    const auto canvas = SceneObject().GetComponentInChildren<Canvas>(Search::IncludeInactive);
    if (!canvas) return Log::Info("PopupNameOptions: No Canvas element found...");
    Instantiate<NamePopup>(Templates::Get("Browser/UserInfoPopup"), Ref<GameObject>(canvas->SceneObject()))
        .ShowNames(users);
}

}  // namespace tarnwick
