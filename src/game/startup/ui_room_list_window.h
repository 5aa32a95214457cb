#pragma once

#include <functional>
#include <vector>

#include "game/frame/ui_window_base.h"
#include "game/services/room_data.h"

namespace tarnwick {

class RecyclingList;
class Text;

struct UIRoomListWindowData {
    std::function<void()> onCreatedRoomAction;
    std::function<void()> onJoinedRoomAction;
};

/// The way into online play: a page of rooms that refreshes itself, and every way to join or create one.
class UIRoomListWindow : public UIWindowBase {
public:
    Ref<RecyclingList> listView;
    Ref<Text> pageText;
    /// Says why the list is empty.
    Ref<Text> emptyText;
    /// What is of no use without a room service.
    std::vector<Ref<GameObject>> serviceControls;

    UIGroupId GroupId() const override { return UIGroupId::Second; }
    UIWindowId WindowId() const override { return UIWindowId::UIRoomListWindow; }
    void OnOpen(const std::any& data) override;

    void OnBtnQuickJoin();
    void OnBtnCreateClick();
    void OnBtnRefreshClick() { RefreshList(true); }
    void OnBtnLobbyCodeJoinClick();
    void OnBtnBackClick();
    void OnPageChangeClick(int step);
    void OnRoomItemClick(const RoomData& room);

    /// Those that can be joined first, and among them those without a password.
    static void SortRooms(std::vector<RoomData>& rooms);

private:
    void OnAwake() override;
    void OnUpdate() override;

    void RefreshList(bool withWaiting);
    void ShowRooms(std::vector<RoomData> rooms);
    void BeginRequest();
    void EndRequest();
    /// `password` is absent until the player has been asked.
    void CheckAndJoin(const std::string& roomUuid, std::optional<std::string> password, const char* missingText);
    void AskPassword(const std::string& roomUuid);
    void Join(const std::string& roomUuid, const std::string& password);
    void FailJoin(const std::string& text);
    /// A banned player sees why there is no room for them, and nothing to press but back.
    void ShowBan(const std::string& words);
    void LiftBan();
    void Leave(const std::function<void()>& next);

    UIRoomListWindowData openData;
    std::vector<RoomData> allRoomInfos;
    float timer = 0;
    bool canRefresh = true;
    bool banned = false;
};

}  // namespace tarnwick
