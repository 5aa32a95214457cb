/*
 * Shows an item as a picture that grows, is tinted and animates under cursors, and edits how often
 * the item occurs in the rules. Start puts it in place and applies its synced state through
 * Enable. From then on Update works out hovering and LateUpdate the colours, both idle while it is
 * hidden or paused. Frequency changes, whether made here or received as messages, all pass through
 * SetFrequency, which updates the rules and the cross.
 */
#include "game/blocks/pickable_block.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/blocks/item_box.h"
#include "game/blocks/pickables_book.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata.h"
#include "game/blocks/sort_order.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/rarity.h"
#include "game/frame/game_tuning.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

// Both are defined here, where sort_order.h is included, because the unique_ptr needs the full
// type to delete it.
PickableBlock::PickableBlock() = default;
PickableBlock::~PickableBlock() = default;

PickableBlock& PickableBlock::InstantiateFromPrototype(Ref<GameObject> parent) const {
    return Instantiate<PickableBlock>(Template::Of(SceneObject()), parent);
}

void PickableBlock::Awake() {
    spriteSortOrder = std::make_unique<SortOrder>(SceneObject());
    initialScale = SceneObject().LocalScale();
    GameEventManager::ChangeListener<PauseEvent, NetworkMessageReceivedEvent, SetpieceColorChangeEvent>(*this, true);
    if (animator) initialsAnimatorSpeed = animator->speed;
    EnsureSerializeIndex();
    // Taken before LateUpdate overwrites the sprites' colours. LateUpdate reads this list by the
    // index in artSprites, so sprites added later would have no entry.
    for (const auto& sprite : artSprites) initialColors.push_back(sprite->color);
}

void PickableBlock::Start() {
    if (!inventoryBook) inventoryBook = GetComponentInParent<PickablesBook>(Search::IncludeInactive);
    // Comes first because the choice of position below depends on whether there is a book. Moving
    // into the box must also precede it, since the position is relative to the parent.
    if (findPartyBox) MoveIntoPartyBox();
    if (useStartPosition && !inventoryBook) {
        SceneObject().SetLocalPosition(startPosition.Get());
    } else {
        startPosition = SceneObject().LocalPosition();
    }
    ChangeArtLayer(spriteLayer);
    crossOut->color = GameTuning::Instance().disabledXoutColor;
    Enable(visible);
}

void PickableBlock::MoveIntoPartyBox() {
    // The host made it inside its box already; a client, which was sent no parent, looks through the whole scene.
    Ref<ItemBox> box = GetComponentInParent<ItemBox>(Search::IncludeInactive);
    if (!box) box = GameObject::FindFirstOfType<ItemBox>(Search::IncludeInactive);
    if (!box) return;
    SceneObject().SetParent(box->Carton());
    SetInitialScale(GameTuning::Instance().partyBoxItemScale * partyBoxScale);
    SceneObject().SetLocalRotation(0);
}

void PickableBlock::EnsureSerializeIndex() {
    if (blockSerializeIndex >= 0) return;
    // Messages and rules know the item by this index, so it is read from the prototype's metadata
    // if none was set.
    blockSerializeIndex = placeablePrefab->GetComponent<PlaceableMetadata>()->blockSerializeIndex;
}

bool PickableBlock::Available() const {
    // In freeplay outside the lobby everything is available. In the lobby the item filter decides,
    // even when the mode is freeplay.
    return (!inLobby && RoomRules::Instance().gameMode == GameMode::FREEPLAY) ||
           placeablePrefab->IsAllowedByItemFilter();
}

std::string PickableBlock::SFXEventName() const { return placeablePrefab->sfxEventName; }

void PickableBlock::Enable(bool enable) {
    visible = enable;
    for (const auto& collider : pickColliders) collider->SetEnabled(enable);
    for (const auto& sprite : artSprites) sprite->SetEnabled(enable);
    for (const auto& particles : particleSystems) particles->SceneObject().SetActive(enable);
    crossOut->SetEnabled(enable && !inPartybox && !Available());
    if (buttonText) buttonText->SetEnabled(enable);
    if (twitchLogo) twitchLogo->SetEnabled(enable && isTwitchItem);
    // Brings the hover state up to date at once instead of on the next frame.
    if (enable) Update();
}

void PickableBlock::Disable() {
    Enable(false);
    if (animator) animator->SetBool("Active", false);
}

void PickableBlock::EnableEverywhere(bool enable) {
    visible = enable;
    rpcEnable(enable);
}

void PickableBlock::OnAccept(Ref<PickCursor>) {
    if (!clickSoundEvent.empty()) Audio::PostEvent(clickSoundEvent, SceneObject());
    // An sfxEventName of "Saw" posts "UI_Inventory_Select_Saw". An unavailable item makes only the
    // click sound, if it has one.
    if (playUiSelectSound && Available()) Audio::PostEvent("UI_Inventory_Select_" + SFXEventName(), SceneObject());
}

void PickableBlock::PlayHoverSound() {
    if (!hoverSoundEvent.empty()) Audio::PostEvent(hoverSoundEvent, SceneObject());
    if (playUiHoverSoundOn && Available()) Audio::PostEvent("UI_Inventory_ScrollOn_" + SFXEventName(), SceneObject());
}

void PickableBlock::SetInitialScale(float scale) {
    // Stored as well as applied, because GrowWhileHovered steers the scale back to this value.
    initialScale = Vec3(scale);
    SceneObject().SetLocalScale(initialScale);
}

void PickableBlock::ChangeArtLayer(const std::string& layer) {
    spriteLayer = layer;
    for (const auto& sprite : GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        sprite->sortingLayer = layer;
    }
}

void PickableBlock::SetTextCanvasOrder(int order) {
    if (const auto canvas = GetComponentInChildren<Canvas>()) canvas->sortingOrder = order;
}

bool PickableBlock::ReactsToCursors() const {
    return !hoveredCursors.empty() && (inPartybox || inLobby || Available());
}

void PickableBlock::Update() {
    if (!visible || paused) {
        // The exchange makes this run once per interrupted animation. The animator needs no check,
        // since animating becomes true only in AnimateWhileHovered, which runs only with one.
        if (std::exchange(animating, false)) {
            animator->SetBool("Keep Active", false);
            animator->SetTrigger("ImmediateHold");
        }
        return;
    }
    if (inventoryBook) {
        if (!inventoryBook->IsOpen()) return;
        // In the lobby's book, pictures are dimmed by LateUpdate for a player who may not edit the
        // rules.
        deactivatedInBook = inLobby && !inventoryBook->EditsRules();
    }
    // A cursor that has gone would otherwise keep the picture hovered.
    RemoveAbsent(hoveredCursors);
    GrowWhileHovered();
    if (animator) AnimateWhileHovered();
}

void PickableBlock::GrowWhileHovered() {
    const GameTuning& tuning = GameTuning::Instance();
    const bool hovered = ReactsToCursors();
    // Starts again from 0 whenever hovering stops. AnimateWhileHovered compares it with its delay,
    // so it must run after this.
    hoverTimer = hovered ? hoverTimer + Time::Delta() : 0;
    const Vec3 target = hovered ? initialScale * tuning.hoverScaledAmount : initialScale;
    // Scales with the picture, so small and large ones take equally long. At speed 2 and a frame
    // of 0.02 s, the step is 0.02 for an initial scale of 0.5 and 0.04 for 1.
    const float step = tuning.hoverScaledSpeed * Time::Delta() * initialScale.x;
    SceneObject().SetLocalScale(MoveTowards(SceneObject().LocalScale(), target, step));
}

void PickableBlock::AnimateWhileHovered() {
    const bool wanted = !hoveredCursors.empty() && hoverTimer >= GameTuning::Instance().animationDelay && Available();
    // The trigger fires only as the animation becomes wanted, not on each frame. With playOnce,
    // "Keep Active" stays false.
    if (wanted && !animating) animator->SetTrigger("Active");
    animator->SetBool("Keep Active", wanted && !playOnce);
    animating = wanted;
}

void PickableBlock::LateUpdate() {
    if (!visible || paused) return;
    const GameTuning& tuning = GameTuning::Instance();
    const Color tint = tuning.HighlightColor(ReactsToCursors() ? Count(hoveredCursors) : 0);
    float alpha = deactivatedInBook ? tuning.cantChangeBecauseNotHostAlpha : 1;
    if (!inPartybox && !Available()) {
        // Multiplies with the book's dimming: 0.5 and 0.5 leave an alpha of 0.25.
        alpha *= inLobby ? tuning.disabledObjectAlpha : tuning.disabledObjectInGameAlpha;
    }
    for (std::size_t i = 0; i < artSprites.size(); ++i) {
        // Only the tint's difference from neutralColor shifts the art's own colour: 0.4 with tint
        // 0.9 and neutral 0.8 gives 0.5. The alpha of the sum is replaced below.
        const Color color = nonDefaultColors ? initialColors[i] + tint + tuning.neutralColor * -1 : tint;
        artSprites[i]->color = color.WithAlpha(alpha);
    }
}

int PickableBlock::DefaultFrequency() const { return StepOfRarity(placeablePrefab->baseRarity); }

bool PickableBlock::EditsRules() const { return inventoryBook && inventoryBook->EditsRules(); }

// Goes back to the frequency of the item's base rarity, not to the one it had before it was
// deactivated.
void PickableBlock::ActivateItem() { SetFrequency(DefaultFrequency(), EditsRules()); }
void PickableBlock::DeactivateItem() { SetFrequency(0, EditsRules()); }

void PickableBlock::SetFrequency(int frequency, bool sendNetworkMessage, bool force) {
    RoomRules& rules = RoomRules::Instance();
    frequency = Clamp(frequency, 0, BlockData::maxFrequency);
    // An unchanged frequency is neither stored nor sent unless forced, but the cross is brought up
    // to date in either case.
    if (force || frequency != rules.GetBlockFrequency(blockSerializeIndex)) {
        rules.SetBlockFrequency(blockSerializeIndex, frequency);
        if (sendNetworkMessage) SendToHost(MsgSetBlockFrequency{blockSerializeIndex, frequency});
    }
    // On a closed page the cross would float over the level.
    crossOut->SetEnabled(visible && frequency < 1);
}

void PickableBlock::FollowFrequencyMessages(const GameEvent& e) {
    if (const auto* one = MessageOf<MsgSetBlockFrequency>(e)) {
        // Leaves sendNetworkMessage false, as the other branches do, so a received change is not
        // sent back to the host.
        if (one->blockIndex == blockSerializeIndex) SetFrequency(one->frequency);
    } else if (const auto* all = MessageOf<MsgSetAllBlockFrequencies>(e)) {
        // Here -1 asks for each item's own default. It must be translated first, as SetFrequency
        // would clamp it to 0.
        SetFrequency(all->frequency == -1 ? DefaultFrequency() : all->frequency);
    } else if (const auto* each = MessageOf<MsgSendAllBlockFrequencies>(e)) {
        if (blockSerializeIndex >= 0 && blockSerializeIndex < Count(each->frequencies)) {
            SetFrequency(each->frequencies[blockSerializeIndex]);
        }
    }
}

void PickableBlock::HandleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) {
        paused = pause->paused;
        if (animator) animator->speed = paused ? 0 : initialsAnimatorSpeed;
    } else if (const auto* change = e.As<SetpieceColorChangeEvent>()) {
        if (!canHaveCustomColorSet) return;
        customColor = change->newColor;
        // Keeps each sprite's own alpha. The new colour shows only with nonDefaultColors, as
        // LateUpdate otherwise ignores this list.
        for (Color& color : initialColors) color = customColor.WithAlpha(color.a);
    } else {
        FollowFrequencyMessages(e);
    }
}

}  // namespace tarnwick
