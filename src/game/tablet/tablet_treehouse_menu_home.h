#pragma once

#include "engine/scene/component.h"
#include "game/core/game_event.h"
#include "game/core/game_mode.h"

namespace tarnwick {

class CanvasGroup;
class Tablet;
class TabletDisableGroup;
class TabletToggleImage;
class Text;

/// The sidebar's page in the hub, with the game mode and its lock.
class TabletTreehouseMenuHome : public Component, public IGameEventListener {
public:
    Ref<Tablet> tablet;
    Ref<Text> modeText;
    Ref<TabletToggleImage> gameModeLock;
    Ref<TabletDisableGroup> gameModeWidgetDisableGroup;
    /// The owner of an online room sees `OnlineText` in its place.
    Ref<CanvasGroup> titleCanvasGroup;
    Ref<Text> onlineText;

    /// The room's title in the current language: "Ann's room", or a plain one for somebody with no name.
    static std::string RoomTitle(const std::string& ownerName);
    /// Suits the page to this player's rights.
    void Open();
    /// Whether this player may choose and lock the mode.
    void AllowModeChoice(bool allowed);
    void OnGameModeLockValueChanged();
    void OnClickMode();
    void HandleEvent(GameEvent& e) override;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void ShowMode(GameMode mode);
    void HotseatChanged();

    bool lastUsingHotseat = false;
};

}  // namespace tarnwick
