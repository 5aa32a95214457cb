#include "game/blocks/lock_item.h"

namespace tarnwick {

std::vector<Ref<LockItem>> LockItem::InnerLocks() const {
    auto locks = GetComponentsInChildren<LockItem>(Search::IncludeInactive);
    std::erase_if(locks, [this](const Ref<LockItem>& lock) { return !lock || lock.Get() == this; });
    return locks;
}

void LockItem::Enable() {
    ActiveBlock::Enable();
    for (const auto& lock : InnerLocks()) lock->Enable();
}

void LockItem::Disable() {
    // A piece that is not placed hears no phase changes, and an open lock has to hear the next one.
    const bool wasPlaced = placed;
    ActiveBlock::Disable();
    placed = wasPlaced;
    for (const auto& lock : InnerLocks()) lock->Disable();
}

void LockItem::Reset() {
    ActiveBlock::Reset();
    Enable();
}

}  // namespace tarnwick
