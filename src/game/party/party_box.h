#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/blocks/item_box.h"
#include "game/blocks/weighted_block_list.h"
#include "game/core/animals.h"
#include "game/core/game_event.h"
#include "game/input/ui_graphic.h"

namespace tarnwick {

class Animator;
class Camera;
class PartyPickCursor;
class PickableBlock;
class Player;
class SpriteRenderer;
struct MsgPartyBoxOpen;
struct MsgPiecePicked;

/// The box from which each player picks an item in a party round. Every peer has its own under its interface camera;
/// the host fills it, spawns the items and cursors, and counts the picks.
class PartyBox : public UIGraphic, public IGameEventListener, public ItemBox {
public:
    enum class BlockSelectionMode { Random, ForceStartMostlyPlatforms, ForcePlatforms };
    struct LidArt {
        Sprite left;
        Sprite right;
    };

    /// True on the host only.
    bool hasAuthority = false;
    Ref<Camera> uiCamera;
    /// The size of the area in which the cursors move, around the box's origin.
    Vec2 boundingBox{0, 0};
    bool partyBoxDebug = false;

    // What it holds (party_box_items.cpp; host only)

    // Prototypes. A kind that is absent counts as switched off.
    std::vector<Ref<Placeable>> bombPrefab;
    Ref<Placeable> coinPrefab;
    Ref<Placeable> gluePrefab;

    /// What comes and goes, with the items in it; the box's own object stays in place.
    Ref<GameObject> carton;
    Ref<GameObject> Carton() const override { return carton; }
    Vec3 placementOffset{0, 0, 0};
    float placementRadius = 0;
    float radiusRange = 0;

    BlockSelectionMode blockSelectionMode = BlockSelectionMode::Random;
    // From 0 to 1; they steer the mode Random.
    float difficulty = 0;
    float density = 0;
    /// Prototypes that viewers voted into the next box.
    std::vector<Ref<PickableBlock>> twitchSelectedItems;
    std::vector<Ref<PickableBlock>> pieces;
    WeightedBlockList currentBlockWeights;

    void ComputeEffectiveBlockWeights();
    /// A prototype, possibly of a glued variant; absent when everything is switched off.
    Ref<PickableBlock> SelectRandomPiece() const;
    /// Shorter than asked where the rules have bombs or coins switched off.
    std::vector<Ref<Placeable>> GenerateAdditionalPieces(int forcedBombs, int forcedCoins) const;
    void ChoosePieces(int amount, const std::vector<Ref<Placeable>>& forceBlocks);
    void ClearPieces();

    // Showing and picking

    Template cursorPrefab;
    float cursorRadius = 0.7f;
    Ref<Animator> boxAnimator;
    Ref<SpriteRenderer> boxTopL, boxTopR;
    LidArt regularParty, extraBox, chineseSimplified, chineseTraditional;
    Ref<GameObject> boxFlapL, boxFlapR;

    std::vector<Ref<PartyPickCursor>> cursors;

    void SetPlayerCount(int players);
    /// Spawns the player's pick cursor; absent for a number without a game player.
    Ref<PartyPickCursor> AddPlayer(int playerNumber, Animals animal);
    void ShowBox(bool isExtraBox);
    void Hide(bool forceQuickHide) override;
    /// Open, or closed a moment ago.
    bool IsStillActive() const { return Visible() || hideCounter > 0; }
    void ToPlayMode() { Hide(false); }
    void ToPlaceMode();
    void Pause() {}
    void Unpause() {}

    void OnPiecePicked(const MsgPiecePicked& message);
    void OnBoxOpen(const MsgPartyBoxOpen& message);
    void HandleEvent(GameEvent& e) override;

    // Called by the clips.

    void Shake();
    void OpenFlaps();
    void CloseFlaps();
    void BoxFlapFront();
    void BoxFlapBack();
    void CenterCursors();
    void FinishHide();

private:
    void ShowPickAdvice();
    void LocalPickerDone(int networkNumber);

    void Awake() override;
    void Start() override;
    void Update() override;

    void TakeBaseWeights();
    void RegisterPickables() const;
    void SkewByDifficulty();
    void SkewByDensity();
    void AddPiece(const PickableBlock& prototype, const char* origin);
    void LayOutAndSpawn();

    const LidArt& LidFor(bool isExtraBox) const;
    void SortFlaps(const char* layer, int lidOrder);
    void CountOff(int networkNumber);
    /// Players who take turns at one controller pick one after another: only the first still picking may.
    bool MayPickNow(const PartyPickCursor& cursor) const;
    void HandOnToNextPicker();
    void RemoveCursorOf(int networkNumber);
    void ReconnectCursorsOf(Ref<Player> player);
    void AddVotedItem(int blockNumber);
    void Trace(const std::string& line) const;

    WeightedBlockList baseBlockWeights;
    WeightedBlockList bombPrefabWeights;
    WeightedBlockList coinPrefabWeights;
    /// For each item that has glued variants: the item, then those.
    std::map<Ref<Placeable>, std::vector<Ref<Placeable>>> filteredVariantList;

    std::vector<Ref<SpriteRenderer>> boxFlapSprites;
    /// Network numbers, so that nobody counts twice, and one whose cursor has gone with its connection counts once.
    std::vector<int> stillPicking;
    // This machine's players who have yet to pick, for whom the line of advice shows.
    std::vector<int> localPickers;
    bool cursorsFound = false;
    float hideCounter = 0;
};

}  // namespace tarnwick
