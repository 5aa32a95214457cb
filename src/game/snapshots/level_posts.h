#pragma once

#include <string>

namespace tarnwick {

/// A shared level's code leaves the game for a post: to the forum, whose text is copied first, or to the post page.
namespace LevelPosts {

/// The forum post's text: copied, then the forum's thread for shared levels opens.
std::string ForumPostText(const std::string& snapshotName, const std::string& code, const std::string& imageURL);
void ShareSnapshotCodeOnReddit(const std::string& snapshotName, const std::string& code, const std::string& imageURL);
/// The post page's address with the post's text; empty while no post page is set.
std::string PostPageUrl(const std::string& snapshotName, const std::string& code, std::string imageURL);
void ShareSnapshotCodeOnTwitter(const std::string& snapshotName, const std::string& code, const std::string& imageURL);
/// Posts a shared level's code to the forum or to the post page, with its cover's public address as the picture link
/// once the service has said that it has one. Runs on the game state, so that it outlives the screen that asked.
void PostSharedLevel(bool forum, const std::string& snapshotName, const std::string& code);

}  // namespace LevelPosts

}  // namespace tarnwick
