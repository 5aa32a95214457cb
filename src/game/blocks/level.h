#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/background_type.h"
#include "game/core/game_event.h"
#include "game/core/level_name.h"

namespace tarnwick {

class Character;
class CustomBackground;
class GoalBlock;
class ZoomCamera;

/// What the rest of the game needs to know about a level: where characters, cursors and the camera may be, and which
/// background and music its builders chose.
class Level : public Component, public IGameEventListener {
public:
    using Marker = Ref<GameObject>;

    LevelName thisLevelis = LevelName::FARM;

    /// The ends of the start line, on the ground. The second is optional, and so is the goal.
    Marker startPoint, startPoint2;
    Marker goal;
    /// One for each player, for characters too large to stand side by side on the start line.
    std::vector<Marker> largeCharacterSpawns;
    std::vector<Marker> spectatorStart, spectatorGoal;
    Marker spectatorStartParent, spectatorGoalParent;
    Marker cursorSpawnPoint;
    float cursorSpawnRadius = 0;
    std::vector<Marker> unlockSpawnLocations;

    Ref<Collider> cameraBounds, thumbnailBounds, cursorBounds;
    float extraCursorBounds = 5;  // added to the cursor area's width and height
    float levelUnitTopBuffer = 0, levelUnitBottomBuffer = 0, levelUnitLeftBuffer = 0, levelUnitRightBuffer = 0;
    /// The edges of the blank level's playing area.
    Marker top, bottom, left, right;
    /// A character below this height has fallen out of the level.
    float minimumCharacterPosition = 0;

    // The party box goes by how much of the area the pieces cover.
    float totalArea = 0;
    float maxDensity = 0;
    float minDensity = 0;

    std::vector<Ref<GameObject>> deletePreUnload;
    std::vector<Ref<GoalBlock>> goalBlocks;

    BackgroundType defaultCustombackground = BackgroundType::None;
    Ref<CustomBackground> currentCustomBackground;
    LevelName currentCustomMusic = LevelName::BLANKLEVEL;
    LevelName currentCustomAmbience = LevelName::BLANKLEVEL;

    float ComputedTotalArea() const;
    bool BlankLevelBoundsAllowed() const { return left && right && bottom && top; }
    Rect GetBlankLevelBounds() const;
    Rect GetCameraBounds() const;
    Rect GetThumbnailBounds() const;
    Rect GetCursorBounds() const;
    void EnablePlacementBounds(bool enable);

    /// `desiredPosition` runs from 0 to 1 along the start line.
    Vec3 GetSpawnPosition(float desiredPosition) const;
    Vec3 GetLargeCharacterSpawnPosition(int position, int totalPlayerCount) const;
    void SpawnCharacter(Character& character, float desiredPosition) const;
    void SpawnCharacter(Character& character, Vec3 worldPosition) const;

    void AddZoomedOutCameraTarget(ZoomCamera& camera, GameObject& target);
    void AddStartAndGoalsToCameraTargets(ZoomCamera& camera);
    void RemoveStartAndGoalsFromCameraTargets(ZoomCamera& camera);

    Ref<GoalBlock> GetGoalBlockByID(int id) const;

    // These act on this machine alone; the events SetCustomBackgroundEvent and so on reach all.
    void SetBackground(BackgroundType newBackground);
    void SetMusic(LevelName newMusicFromLevel);
    void SetAmbience(LevelName newAmbienceFromLevel);

    void HandleEvent(GameEvent& e) override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool IsPlayedWithinMarkers() const;

    std::vector<Marker> zoomedOutCameraTargets;
};

}  // namespace tarnwick
