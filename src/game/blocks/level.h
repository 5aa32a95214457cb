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
    Marker StartPoint, StartPoint2;
    Marker Goal;
    /// One for each player, for characters too large to stand side by side on the start line.
    std::vector<Marker> LargeCharacterSpawns;
    std::vector<Marker> SpectatorStart, SpectatorGoal;
    Marker SpectatorStartParent, SpectatorGoalParent;
    Marker CursorSpawnPoint;
    float CursorSpawnRadius = 0;
    std::vector<Marker> UnlockSpawnLocations;

    Ref<Collider> CameraBounds, ThumbnailBounds, CursorBounds;
    float ExtraCursorBounds = 5;  // added to the cursor area's width and height
    float LevelUnitTopBuffer = 0, LevelUnitBottomBuffer = 0, LevelUnitLeftBuffer = 0, LevelUnitRightBuffer = 0;
    /// The edges of the blank level's playing area.
    Marker Top, Bottom, Left, Right;
    /// A character below this height has fallen out of the level.
    float MinimumCharacterPosition = 0;

    // The party box goes by how much of the area the pieces cover.
    float TotalArea = 0;
    float MaxDensity = 0;
    float MinDensity = 0;

    std::vector<Ref<GameObject>> DeletePreUnload;
    std::vector<Ref<GoalBlock>> goalBlocks;

    BackgroundType DefaultCustombackground = BackgroundType::None;
    Ref<CustomBackground> currentCustomBackground;
    LevelName currentCustomMusic = LevelName::BLANKLEVEL;
    LevelName currentCustomAmbience = LevelName::BLANKLEVEL;

    float ComputedTotalArea() const;
    bool BlankLevelBoundsAllowed() const { return Left && Right && Bottom && Top; }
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

    void handleEvent(GameEvent& e) override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool IsPlayedWithinMarkers() const;

    std::vector<Marker> ZoomedOutCameraTargets;
};

}  // namespace tarnwick
