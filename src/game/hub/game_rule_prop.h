#pragma once

#include <string>

#include "game/character/usable_prop.h"
#include "game/cursors/page_types.h"

namespace tarnwick {

class InventoryBook;

/// A prop that opens the rule book at one of its pages.
class GameRuleProp : public UsableProp {
public:
    /// Set by the hub when it makes the book.
    static inline Ref<InventoryBook> gameRuleBook;

    PageTypes targetPage = PageTypes::TabletInterface;
    std::string audioString;

    bool Use(Ref<LobbyPlayer> lobbyPlayer, InputKey key) override;
};

}  // namespace tarnwick
