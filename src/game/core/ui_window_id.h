/*
 * Lists the UI's window groups and windows, each with a compile-time table from value to name. A
 * new enumerator needs its row in the matching table too, since nothing here ties the two
 * together.
 */
#pragma once

#include <array>

#include "game/core/enum_names.h"

namespace tarnwick {

/// Each group is drawn above those before it.
enum class UIGroupId { First, Second, Third, Tips, Loading };

// The values follow the position, from 0 for UICommonConfirmWindow to 10 for UINameWindow, so an
// entry inserted in the middle shifts all later ones.
enum class UIWindowId {
    UICommonConfirmWindow,
    UICommonTipWindow,
    UIWaitingWindow,
    UILoginWindow,
    UIRoomListWindow,
    UICommonWindow,
    UICreateRoomWindow,
    UIJoinRoomWindow,
    UILobbyCodeWindow,
    UISettingPanelWindow,
    UINameWindow,
};

constexpr auto EnumMembers(UIGroupId) {
    using enum UIGroupId;
    return std::to_array<EnumMember<UIGroupId>>({
        {First, "First"},
        {Second, "Second"},
        {Third, "Third"},
        {Tips, "Tips"},
        {Loading, "Loading"},
    });
}

// The argument's type alone selects this overload; its value is not read.
constexpr auto EnumMembers(UIWindowId) {
    using enum UIWindowId;
    return std::to_array<EnumMember<UIWindowId>>({
        {UICommonConfirmWindow, "UICommonConfirmWindow"},
        {UICommonTipWindow, "UICommonTipWindow"},
        {UIWaitingWindow, "UIWaitingWindow"},
        {UILoginWindow, "UILoginWindow"},
        {UIRoomListWindow, "UIRoomListWindow"},
        {UICommonWindow, "UICommonWindow"},
        {UICreateRoomWindow, "UICreateRoomWindow"},
        {UIJoinRoomWindow, "UIJoinRoomWindow"},
        {UILobbyCodeWindow, "UILobbyCodeWindow"},
        {UISettingPanelWindow, "UISettingPanelWindow"},
        {UINameWindow, "UINameWindow"},
    });
}

}  // namespace tarnwick
