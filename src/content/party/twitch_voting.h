#pragma once

namespace tarnwick {

/// The templates of the viewers' voting: the networked votes, the chat client, the rows and the flying names.
void RegisterTwitchVoting();
/// The run-long controller that joins the channel, with its vote list and voter line.
void AddTwitchChatController();

}  // namespace tarnwick
