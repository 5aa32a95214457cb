#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/net/net_component.h"
#include "game/blocks/i_pickable.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Animator;
class ParticleSystem;
class Placeable;
class SpriteRenderer;
class Text;

/// The picture of an item that a player can pick, in the party box or the book. Picking it builds the real piece.
/// Those in the box are spawned by the host; those in a book are local.
class PickableBlock : public NetComponent, public IPickable, public IGameEventListener {
public:
    PickableBlock();
    ~PickableBlock() override;

    /// The prototype of its item.
    Ref<Placeable> placeablePrefab;
    int blockSerializeIndex = -1;
    int damageLevel = 0;
    bool canHaveCustomColorSet = false;
    Color customColor = colors::kClear;

    std::vector<Ref<Collider>> pickColliders;
    std::vector<Ref<SpriteRenderer>> artSprites;
    std::vector<Ref<ParticleSystem>> particleSystems;
    Ref<SpriteRenderer> crossOut;
    Ref<SpriteRenderer> twitchLogo;
    Ref<Text> buttonText;
    /// Moves the picture while it is hovered.
    Ref<Animator> animator;
    bool playOnce = false;
    /// The art keeps colours of its own, to which the tint is added.
    bool nonDefaultColors = false;
    /// The picture's extent at scale 1, around the origin.
    Vec2 pictureSize{1, 1};
    float partyBoxScale = 1;

    std::string hoverSoundEvent;
    std::string clickSoundEvent;
    bool playUiHoverSoundOn = true;
    bool playUiSelectSound = true;

    Synced<bool> visible{*this, false};
    /// It lies in the hub's book.
    Synced<bool> inLobby{*this, false};
    Synced<bool> inPartybox{*this, false};
    Synced<std::string> spriteLayer{*this, "Default"};
    Synced<Vec3> startPosition{*this};
    /// When it starts it moves into the party box.
    Synced<bool> findPartyBox{*this, false};
    Synced<bool> useStartPosition{*this, false};
    Synced<bool> isTwitchItem{*this, false};

    /// A fresh one from the template whose prototype this is.
    PickableBlock& InstantiateFromPrototype(Ref<GameObject> parent = nullptr) const;

    /// Whether the rules let it be picked.
    bool Available() const;
    void SetInitialScale(float scale);
    void ChangeArtLayer(const std::string& layer);
    void EnsureSerializeIndex();

    /// Changes the item's frequency in the rules.
    void SetFrequency(int frequency, bool sendNetworkMessage = false, bool force = false);
    void ActivateItem();
    void DeactivateItem();

    std::string Name() const override { return SceneObject().Name(); }
    std::string SFXEventName() const override;
    Ref<PickableBlock> ThisPickableBlock() override { return this; }
    std::uint32_t NetIdValue() const override { return NetID(); }
    SortOrder& SpriteSortOrder() override { return *spriteSortOrder; }
    void OnAccept(Ref<PickCursor> cursor) override;
    void PlayHoverSound() override;
    void Enable(bool enable = true) override;
    void Disable() override;
    void SetTextCanvasOrder(int order) override;
    void HandleEvent(GameEvent& e) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void EnableEverywhere(bool enable);
    void MoveIntoPartyBox();
    void GrowWhileHovered();
    void AnimateWhileHovered();
    bool ReactsToCursors() const;
    bool EditsRules() const;
    int DefaultFrequency() const;
    void FollowFrequencyMessages(const GameEvent& e);

    std::unique_ptr<SortOrder> spriteSortOrder;
    std::vector<Color> initialColors;
    Vec3 initialScale{1, 1, 1};
    float initialsAnimatorSpeed = 1;
    float hoverTimer = 0;
    bool animating = false;

public:
    ClientCall<&PickableBlock::Enable> rpcEnable{*this, "RpcEnable", Receivers::Others};
    Command<&PickableBlock::EnableEverywhere> cmdEnable{*this, "CmdEnable"};
};

}  // namespace tarnwick
