#pragma once

namespace tarnwick {

/// What a page of a book is. Buttons, props and menus open a book at a kind of page.
enum class PageTypes {
    TitlePage,
    StartPage,
    RulePage,
    InventoryPage1,
    InventoryPage2,
    InventoryPage3,
    InventoryPage4,
    InventoryPage5,
    InventoryPage6,
    InventoryPage7,
    InventoryPage8,
    InventoryPage9,
    PlayOnlinePage,
    OnlineOptionsPage,
    OptionsPage,
    TwitchOptionsPage,
    ControlsPage,
    LanguagesPage,
    AnimalStats,
    ItemStats,
    LevelStats,
    Credits,
    PausePage,
    ShareableSnapshot,
    ComputerTerminal,
    TableOfContents,
    SecondComputerTerminal,
    NonePage,
    RulesPointTypes,
    CurrentSnapshotInfo,
    TabletInterface,
    /// The tablet, opened on the modifiers.
    TabletInterfaceMods,
    /// The panels of a room's players, where they are muted, kicked and reported.
    OnlinePlayersPage,
};

constexpr bool IsItemPage(PageTypes type) {
    return type >= PageTypes::InventoryPage1 && type <= PageTypes::InventoryPage9;
}

}  // namespace tarnwick
