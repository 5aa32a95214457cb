/*
 * Answers where characters, cursors and the camera may go, from markers and colliders, and swaps
 * in the background, music and ambience that are chosen for the level. The blank level measures
 * its areas from four edge markers, save that in free play the camera and cursor go back to the
 * colliders. Choices travel in a loop: a local event becomes a message to the host, and the
 * message that arrives changes the level. Goal blocks are listed as they are placed and dropped
 * when destroyed, so that the camera can frame them.
 */
#include "game/blocks/level.h"

#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "game/blocks/background_library.h"
#include "game/blocks/goal_block.h"
#include "game/character/character.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/game_state.h"
#include "game/core/layers.h"
#include "game/frame/modifiers.h"
#include "game/input/zoom_camera.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

constexpr float kBlankLevelCameraMargin = 5;
constexpr float kSpawnProtectionTime = 0.3f;

const char* HubMusicState(GameMode mode) {
    switch (mode) {
        case GameMode::CHALLENGE: return "Lobby_Challenge_Mode";
        case GameMode::PARTY: return "Lobby_Party_Mode";
        case GameMode::FREEPLAY: return "Lobby_Free_Play";
        default: return "Lobby_Normal";
    }
}

}  // namespace

void Level::Awake() {
    // Without an area of its own the cursor shares the camera's collider, which Start then puts on
    // the placement layer.
    if (!cursorBounds) cursorBounds = cameraBounds;
    GameEventManager::ChangeListener<PiecePlacedEvent, NetworkMessageReceivedEvent, SetCustomBackgroundEvent,
                                     SetCustomMusicEvent, SetCustomAmbienceEvent>(*this, true);
}

void Level::Start() {
    // Falls back to the start of the line, and failing that to the level's own object, so that
    // cursors have somewhere to appear.
    if (!cursorSpawnPoint) cursorSpawnPoint = startPoint ? startPoint : SceneObject();
    if (defaultCustombackground != BackgroundType::None && !currentCustomBackground) {
        SetBackground(defaultCustombackground);
    }
    for (const auto& bounds : {cameraBounds, thumbnailBounds}) {
        // Held pieces must still notice an area that doubles as theirs.
        if (bounds)
            bounds->SceneObject().SetLayer(bounds == cursorBounds ? layers::kPlacementBounds : layers::kIntangible);
    }
}

// The tune that the blank level's mode chose is heard nowhere else, the menus' included.
void Level::OnDestroy() {
    if (thisLevelis == LevelName::BLANKLEVEL) Audio::SetState("Menus", "");
}

float Level::ComputedTotalArea() const {
    return BlankLevelBoundsAllowed() ? GetBlankLevelBounds().Width() * GetBlankLevelBounds().Height() : totalArea;
}

Rect Level::GetBlankLevelBounds() const {
    // All four markers must be set; ComputedTotalArea checks this first, while the other callers
    // rely on the blank level having them.
    return {{left->Position().x, bottom->Position().y}, {right->Position().x, top->Position().y}};
}

bool Level::IsPlayedWithinMarkers() const {
    return thisLevelis == LevelName::BLANKLEVEL && RoomRules::Instance().gameMode != GameMode::FREEPLAY;
}

Rect Level::GetCameraBounds() const {
    return IsPlayedWithinMarkers() ? GetBlankLevelBounds().Expanded(Vec2(kBlankLevelCameraMargin))
                                   : cameraBounds->Bounds();
}

Rect Level::GetThumbnailBounds() const {
    return thisLevelis == LevelName::BLANKLEVEL ? GetBlankLevelBounds() : thumbnailBounds->Bounds();
}

Rect Level::GetCursorBounds() const {
    const Rect area = IsPlayedWithinMarkers() ? GetBlankLevelBounds() : cursorBounds->Bounds();
    // Half goes to each side: with the default 5 the edges move out by 2.5, making the area 5
    // wider and 5 higher.
    return area.Expanded(Vec2(extraCursorBounds / 2));
}

void Level::EnablePlacementBounds(bool enable) { cursorBounds->SetEnabled(enable); }

Vec3 Level::GetSpawnPosition(float desiredPosition) const {
    const Vec3 start = startPoint->Position();
    // With ends at x 0 and x 4, a position of 0.25 gives x 1, before the feet offset; without a
    // second end every position gives the start point.
    return (startPoint2 ? Lerp(start, startPoint2->Position(), desiredPosition) : start) + Character::SpawnFeetOffset();
}

Vec3 Level::GetLargeCharacterSpawnPosition(int position, int totalPlayerCount) const {
    const int spots = Count(largeCharacterSpawns);
    // One spot fewer than players is still accepted, but the last player then takes the fallback:
    // with 3 spots and 4 players, positions 0 to 2 use their spots and position 3 does not.
    if (spots + 1 >= totalPlayerCount && position >= 0 && position < spots && largeCharacterSpawns[position]) {
        return largeCharacterSpawns[position]->Position();
    }

    Log::Info("Large Spawnpoints not setup for this level, using default fallback system");
    // Positions 0 and 1 take the two ends of the line, and 2 and 3 go above them: position 3 gets
    // the place of 1, raised by 0.66 at a character scale of 1.
    if (position < 2) return GetSpawnPosition(static_cast<float>(position));
    const Vec3 ontoShoulders{0.1f, 0.66f * Modifiers::Instance().CharacterScale(), 0};
    return GetSpawnPosition(static_cast<float>(position - 2)) + ontoShoulders;
}

void Level::SpawnCharacter(Character& character, float desiredPosition) const {
    SpawnCharacter(character, GetSpawnPosition(desiredPosition));
}

void Level::SpawnCharacter(Character& character, Vec3 worldPosition) const {
    character.StartInvincibleTimer(kSpawnProtectionTime);
    character.PositionCharacter(worldPosition);
}

void Level::AddZoomedOutCameraTarget(ZoomCamera& camera, GameObject& target) {
    camera.AddTarget(target);
    AddUnique(zoomedOutCameraTargets, target);
}

void Level::AddStartAndGoalsToCameraTargets(ZoomCamera& camera) {
    AddZoomedOutCameraTarget(camera, *startPoint);
    if (goal) AddZoomedOutCameraTarget(camera, *goal);
    for (const auto& block : goalBlocks) {
        if (block) AddZoomedOutCameraTarget(camera, block->SceneObject());
    }
}

void Level::RemoveStartAndGoalsFromCameraTargets(ZoomCamera& camera) {
    // The list is emptied as it is read, so a second call finds nothing to remove. Only targets
    // added through this level are taken from the camera.
    for (const Marker& target : std::exchange(zoomedOutCameraTargets, {})) {
        if (target) camera.RemoveTarget(*target);
    }
}

Ref<GoalBlock> Level::GetGoalBlockByID(int id) const {
    for (const auto& block : goalBlocks) {
        if (block && block->id == id) return block;
    }
    return nullptr;
}

void Level::SetBackground(BackgroundType newBackground) {
    if (currentCustomBackground) {
        // Choosing the same background again keeps the one in place rather than building it anew.
        if (currentCustomBackground->background == newBackground) return;
        Destroy(currentCustomBackground->SceneObject());
        // Cleared at once, so that a type for which the library gives no template leaves the level
        // with no background.
        currentCustomBackground = nullptr;
    }
    if (const Template background = BackgroundLibrary::Instance().GetBackground(newBackground)) {
        currentCustomBackground = Instantiate<CustomBackground>(background);
    }
}

void Level::SetMusic(LevelName newMusicFromLevel) {
    currentCustomMusic = newMusicFromLevel;
    if (newMusicFromLevel == LevelName::BLANKLEVEL) {
        // The state picks the tune by game mode, so it is set before the event that starts the
        // music.
        Audio::SetState("Menus", HubMusicState(RoomRules::Instance().gameMode));
    }
    Audio::PostEvent(GameState::GetLevelMusString(newMusicFromLevel), SceneObject());
}

void Level::SetAmbience(LevelName newAmbienceFromLevel) {
    currentCustomAmbience = newAmbienceFromLevel;
    Audio::PostEvent(GameState::GetLevelAmbienceString(newAmbienceFromLevel), SceneObject());
}

void Level::HandleEvent(GameEvent& e) {
    if (const auto* placed = e.As<PiecePlacedEvent>()) {
        if (const auto goal = placed->placedBlock.As<GoalBlock>()) AddUnique(goalBlocks, goal);
    }
    if (const auto* destroyed = MessageOf<MsgPieceDestroyed>(e)) {
        if (const auto goal = GetGoalBlockByID(destroyed->blockId)) Remove(goalBlocks, goal);
    }

    // A wish changes nothing here yet; the change comes with the matching message below.
    if (const auto* wish = e.As<SetCustomBackgroundEvent>()) SendToHost(MsgSetCustomBackground{wish->newBackground});
    if (const auto* wish = e.As<SetCustomMusicEvent>()) SendToHost(MsgSetCustomMusic{wish->newLevelMusic});
    if (const auto* wish = e.As<SetCustomAmbienceEvent>()) SendToHost(MsgSetCustomAmbience{wish->newLevelAmbience});

    if (const auto* choice = MessageOf<MsgSetCustomBackground>(e)) SetBackground(choice->newBackground);
    if (const auto* choice = MessageOf<MsgSetCustomMusic>(e)) SetMusic(choice->newLevelMusic);
    if (const auto* choice = MessageOf<MsgSetCustomAmbience>(e)) SetAmbience(choice->newLevelAmbiance);
}

}  // namespace tarnwick
