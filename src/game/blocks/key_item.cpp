#include "game/blocks/key_item.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/blocks/lock_item.h"
#include "game/character/tag_comparer.h"
#include "game/net/network_surrogate.h"

namespace tarnwick {

void KeyItem::OnTriggerEnter(Collider& other) {
    // Asleep between runs, or already taken: nothing to open.
    if (!isActive || disabled) return;
    if (!HasAny(TagComparer::GetMaskFromTagString(other.SceneObject().Tag()), Tag::Player)) return;
    // Machines see a character a moment apart, and a near miss on one can be a touch on another: the first touch
    // anywhere opens the locks everywhere.
    if (netSurrogate) netSurrogate->SetTriggerVal();
    Open();
}

void KeyItem::Update() {
    // Reading spends the trigger, so that one that comes while the key sleeps opens nothing later.
    if (netSurrogate && netSurrogate->TriggerVal() && isActive && !disabled) Open();
}

void KeyItem::Open() {
    for (const auto& lock : locks) {
        if (lock) lock->Disable();
    }
    Audio::PostEvent("SFX_Level_OldHouse_Key", SceneObject());
    Disable();
}

void KeyItem::Disable() {
    // As with its locks: the next phase has to bring it back.
    const bool wasPlaced = placed;
    ActiveBlock::Disable();
    placed = wasPlaced;
}

void KeyItem::Reset() {
    ActiveBlock::Reset();
    Enable();
}

}  // namespace tarnwick
