#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/services/data_record.h"

namespace tarnwick {

class BackendRequestData;
class GameObject;

/// The moderators' scripts of the back end, which only the ids that its operator lists may run.
namespace admin_requests {

/// The script's answer record, or none when it failed or the device is not signed in; either way `done` is called
/// once, in a later frame, unless the back end shuts down meanwhile. A refusal is logged with its reason.
void Run(const std::string& script, const BackendRequestData& scriptData,
         std::function<void(std::optional<DataRecord>)> done);

/// Runs `read` on an answer's records: true once it has read them all, false when one was not of the shape it
/// expected, which is logged.
bool Read(const std::function<void()>& read);

/// Rows made while the terminal's page is shown, and parts shown after the book took in its page, join the page, so
/// that its cursors can press their buttons, hidden ones too.
void JoinBookPage(GameObject& row);

}  // namespace admin_requests

}  // namespace tarnwick
