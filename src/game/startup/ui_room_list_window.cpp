/*
 * Lists the online rooms and takes the player into one, by creating it, by quick join, by code or
 * from a row. Requests the player starts run between BeginRequest and EndRequest, which show the
 * waiting window and pause the timed refresh. Joining goes through CheckAndJoin, which asks the
 * service about the room again before Join, and ends in Leave or FailJoin. A ban empties the list
 * and stops the refresh until LiftBan.
 */
#include "game/startup/ui_room_list_window.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "game/cursors/order_button.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_extension.h"
#include "game/services/backend_instance.h"
#include "game/services/ban_words.h"
#include "game/services/cloud_config.h"
#include "game/services/room_manager.h"
#include "game/startup/room_dialogs.h"
#include "game/startup/ui_room_list_item.h"

namespace tarnwick {
namespace {

// In seconds, counted from the last refresh or the end of the last request.
constexpr float kRefreshInterval = 5;
constexpr const char* kListedRoomIsGone = "房间不存在,请刷新列表";

void Tell(const std::string& text) {
    UIExtension::OpenConfirmWindow(*GameEntry::ui, text, [] {});
}

}  // namespace

void UIRoomListWindow::OnAwake() {
    listView->fillCell = [this](GameObject& cell, int row) {
        cell.SetName(fmt::format("Cell {}", row));
        // The list asks for rows by index, so allRoomInfos must already hold the rooms that Reload
        // announced.
        cell.GetComponent<UIRoomListItem>()->RefreshUI(allRoomInfos.at(row));
    };
}

void UIRoomListWindow::OnOpen(const std::any& data) {
    openData = RecordOf<UIRoomListWindowData>(data);
    // Must be cleared before RefreshList, whose EndRequest would otherwise leave the timed refresh
    // off.
    banned = false;
    for (const auto& control : serviceControls) control->SetActive(CloudConfig::IsSet());
    emptyText->text = CloudConfig::IsSet() ? "" : Translate("Rooms/NoService");
    BackendInstance& backend = BackendInstance::Instance();
    if (backend.Player().banned) {
        ShowBan(BanWords(backend.Player()));
    } else {
        RefreshList(true);
    }
    // A ban may have come, or been lifted, since the sign-in; the service refuses a banned player's rooms in any case.
    backend.AskAgain([self = Ref<UIRoomListWindow>(this)](const BackendPlayer& player) {
        // The answer can come after the window is gone.
        if (!self) return;
        if (player.banned) return self->ShowBan(BanWords(player));
        // Without a ban on show the list was already requested above, so nothing needs doing.
        if (self->banned) self->LiftBan();
    });
}

void UIRoomListWindow::LiftBan() {
    Log::Info("The room list opens again: the ban was lifted");
    banned = false;
    for (const auto& control : serviceControls) control->SetActive(CloudConfig::IsSet());
    emptyText->text = CloudConfig::IsSet() ? "" : Translate("Rooms/NoService");
    RefreshList(true);
}

void UIRoomListWindow::ShowBan(const std::string& words) {
    Log::Info("The room list is closed to a banned player");
    banned = true;
    canRefresh = false;
    for (const auto& control : serviceControls) control->SetActive(false);
    ShowRooms({});
    // Comes after ShowRooms, which writes its own text for an empty list.
    emptyText->text = words;
}

void UIRoomListWindow::OnUpdate() {
    if (!canRefresh || banned) return;
    timer += Time::Delta();
    if (timer >= kRefreshInterval) RefreshList(false);
}

void UIRoomListWindow::BeginRequest() {
    UIExtension::OpenWaiting(*GameEntry::ui);
    canRefresh = false;
}

void UIRoomListWindow::EndRequest() {
    UIExtension::CloseWaiting(*GameEntry::ui);
    // A ban can arrive while a request is running, and its end must not start the refresh again.
    canRefresh = !banned;
    timer = 0;
}

void UIRoomListWindow::RefreshList(bool withWaiting) {
    // Reset when the request starts, or a slow answer would let OnUpdate send another one each
    // frame.
    timer = 0;
    // Leaves before the waiting window opens, as no answer would come to close it.
    if (!CloudConfig::IsSet()) return;
    if (withWaiting) BeginRequest();

    // A refresh in the background leaves the waiting window to whichever request opened it.
    const auto onRooms = [=, this](std::vector<RoomData> rooms) {
        Log::Info("刷新房间列表成功！");
        if (withWaiting) EndRequest();
        // Rooms that arrive after a ban are dropped, which keeps the ban's words on screen.
        if (!banned) ShowRooms(std::move(rooms));
    };
    const auto onFail = [=, this](const std::string& text) {
        Log::Error("刷新列表失败！msg=" + text);
        // Rooms already listed stay after a failure; the text shows only where there are none.
        if (allRoomInfos.empty() && !banned) emptyText->text = text;
        // A failed background refresh opens no message, since the player did not ask for it.
        if (!withWaiting) return;
        EndRequest();
        Tell(text);
    };
    RoomManager::Instance().QueryRoomList(onRooms, onFail);
}

void UIRoomListWindow::SortRooms(std::vector<RoomData>& rooms) {
    const auto obstacles = [](const RoomData& room) {
        // Compared from left to right with false first: open rooms lead, then locked ones, then
        // full ones, then those not ready. The stable sort keeps the service's order among equals.
        return std::tuple(room.roomState != RoomState::Ready, room.IsFull(), !room.roomPassword.empty());
    };
    std::stable_sort(rooms.begin(), rooms.end(), [&](auto& a, auto& b) { return obstacles(a) < obstacles(b); });
}

void UIRoomListWindow::ShowRooms(std::vector<RoomData> rooms) {
    SortRooms(rooms);
    allRoomInfos = std::move(rooms);
    // Reload comes after the new rooms are stored, because fillCell reads them from allRoomInfos.
    listView->Reload(Count(allRoomInfos));
    emptyText->text = allRoomInfos.empty() ? Translate("Rooms/NoRooms") : "";
    pageText->text = fmt::format("{}/{}", RoomManager::Instance().PageIndex(), RoomManager::Instance().PageTotal());
}

void UIRoomListWindow::OnPageChangeClick(int step) {
    RoomManager::Instance().SetPageIndex(RoomManager::Instance().PageIndex() + step);
    RefreshList(true);
}

void UIRoomListWindow::OnBtnBackClick() {
    if (OrderButton::Instance()) OrderButton::Instance()->SetClickable(true);
    Close();
}

void UIRoomListWindow::OnBtnCreateClick() {
    const auto onCreated = [this](const RoomData& room) {
        Log::Info("创建房间成功！roomData:" + room.roomUuid);
        Leave(openData.onCreatedRoomAction);
    };
    const auto onFail = [this](const std::string& text) {
        Log::Error("创建房间失败！msg=" + text);
        EndRequest();
        Tell(text);
    };
    // Copies both handlers, since the dialog calls this long after the method has returned.
    const auto create = [=, this](GameMode mode, LobbyTags tag, const std::string& password) {
        BeginRequest();
        RoomManager::Instance().CreateRoom(mode, tag, password, onCreated, onFail);
    };
    GameEntry::ui->OpenWindow(UIWindowId::UICreateRoomWindow, UICreateRoomWindowData{create});
}

void UIRoomListWindow::OnBtnQuickJoin() {
    BeginRequest();
    RoomManager::Instance().QueryQuickJoinRoom([this](const std::optional<RoomData>& room) {
        // Ends this request first, because joining the found room begins another or opens the
        // password question. With no room found, nothing more happens.
        EndRequest();
        if (room) OnRoomItemClick(*room);
    });
}

void UIRoomListWindow::OnBtnLobbyCodeJoinClick() {
    // The nullopt says that no password has been asked for yet, unlike "", which is an answer.
    const auto join = [this](const std::string& code) { CheckAndJoin(Trim(code), std::nullopt, "房间不存在"); };
    GameEntry::ui->OpenWindow(UIWindowId::UILobbyCodeWindow, UILobbyCodeWindowData{join});
}

void UIRoomListWindow::OnRoomItemClick(const RoomData& room) {
    room.roomPassword.empty() ? CheckAndJoin(room.roomUuid, "", kListedRoomIsGone) : AskPassword(room.roomUuid);
}

void UIRoomListWindow::AskPassword(const std::string& roomUuid) {
    // Holds the timed refresh while the question is open. An answer leads to a request whose end
    // turns it on again; cancelling has to do so itself.
    canRefresh = false;
    const auto join = [=, this](const std::string& password) { CheckAndJoin(roomUuid, password, kListedRoomIsGone); };
    const auto cancel = [this] {
        canRefresh = true;
        // Already set when the question came out of CheckAndJoin, as it does for a room found by
        // code.
        RoomManager::Instance().isJoining = false;
    };
    GameEntry::ui->OpenWindow(UIWindowId::UIJoinRoomWindow, UIJoinRoomWindowData{join, cancel});
}

void UIRoomListWindow::CheckAndJoin(const std::string& roomUuid, std::optional<std::string> password,
                                    const char* missingText) {
    RoomManager::Instance().isJoining = true;
    BeginRequest();
    const auto onRoom = [=, this](const RoomData& room, const QueryRoomResponse&) {
        // The listed state may be out of date, so the fresh answer decides, and a full or running
        // room is turned down before a password matters.
        if (room.IsFull()) return FailJoin("房间已满");
        if (room.roomState == RoomState::Gameing) return FailJoin("游戏中不支持加入");
        // For a locked room, nullopt falls through to the question, and the typed password then
        // comes back through CheckAndJoin and passes here. An empty string counts as given, so it
        // goes to the service as it is.
        if (password || room.roomPassword.empty()) return Join(room.roomUuid, password.value_or(""));
        EndRequest();
        AskPassword(room.roomUuid);
    };
    // Each failure of the query shows the caller's missingText in place of the service's own
    // words.
    RoomManager::Instance().QueryRoom(roomUuid, onRoom, [=, this](const std::string&) { FailJoin(missingText); });
}

void UIRoomListWindow::Join(const std::string& roomUuid, const std::string& password) {
    const auto onJoined = [this](const RoomData& room) {
        Log::Info("加入房间成功！roomData:" + room.roomUuid);
        Leave(openData.onJoinedRoomAction);
    };
    // The waiting window from CheckAndJoin is still open here; Leave or FailJoin closes it.
    RoomManager::Instance().JoinRoom(roomUuid, password, onJoined, [this](const std::string& text) { FailJoin(text); });
}

void UIRoomListWindow::FailJoin(const std::string& text) {
    EndRequest();
    Tell(text);
    Log::Error("加入房间失败！");
    RoomManager::Instance().isJoining = false;
}

void UIRoomListWindow::Leave(const std::function<void()>& next) {
    // The waiting window and this one are closed before the next step runs, so it starts without
    // them.
    EndRequest();
    Close();
    if (next) next();
}

}  // namespace tarnwick
