#pragma once

#include "engine/render/sprite.h"
#include "game/blocks/multipiece_part.h"

namespace tarnwick {

/// An item of parts that are placed together, but stand and fall one by one. It goes when the last part has.
class MultipieceBlock : public ActiveBlock {
public:
    /// In their order along the item.
    std::vector<Ref<MultipiecePart>> pieceParts;
    /// Cursors handle the parts one by one.
    bool separable = false;
    /// Each run of parts on one support is drawn with two ends and a middle.
    bool useSpriteParts = true;
    Sprite left, center, right, single;

    /// One part that fits is enough.
    bool CanPlace() override;
    /// Every part must fit.
    bool CanPlaceWithParts();
    /// Its own reason, or that of the first part that does not fit.
    PlacementRefusal WhyRefused() override;
    /// Parts that do not fit are destroyed.
    void Place(int playerNumber, bool sendEvent, bool force) override;
    using Placeable::Place;
    void RemovePart(MultipiecePart& part);

    float GetTotalMass() override;
    std::vector<Ref<Placeable>> GetChildrenAndParts() const override;

    // These are passed on to the parts.
    void Enable() override;
    void Disable() override;
    void EnablePlacement(bool showGuides) override;
    void EnablePlaced() override;
    void PickUp() override;
    void SetPickedUp(bool value) override;
    void DetachAllChildren(bool keepAttachments) override;
    void DestroySelf(bool destroyChildren, bool useSmoke, bool sendNetworkSignal) override;
    void SetColor(Color color) override;
    void Tint() override;

protected:
    void Awake() override;
    void Update() override;

    /// A copy, without the absent ones.
    std::vector<Ref<MultipiecePart>> PresentParts() const;

private:
    void ChoosePartSprites(const std::vector<bool>& stands);
};

}  // namespace tarnwick
