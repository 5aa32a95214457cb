#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "server/community.h"

namespace tarnwick {

/// The operator's lists: the moderators (moderators.txt, a user id a line, "#" for a comment) and the words that
/// the word filter lists (words.txt), in the data folder. Alone, a service reads its own files as they change. With
/// a community, the lists are the community's: a file that the operator writes into any service's folder replaces
/// the community's list (unless the community holds a later change), and each service writes the community's
/// lists into its own folder, so that every folder shows them as they are. Safe on any thread.
class OperatorLists {
public:
    /// `community` may be null, for a service alone.
    OperatorLists(const std::filesystem::path& dataFolder, Community* community);

    /// Whether the player is a moderator now, the files and the community read as they are at this call.
    bool IsModerator(const std::string& userId);
    /// Takes up whatever changed in either list, and gives the word filter its words when they changed. A
    /// community that is away leaves the lists as they were.
    void Refresh();

private:
    struct List {
        std::string name;
        std::filesystem::path file;
        /// The file as it was last seen: its time and size, or nothing while there was none.
        std::optional<std::pair<std::filesystem::file_time_type, std::uintmax_t>> seen;
        bool looked = false;
        std::string fileContent;
        std::string content;     // what holds
        bool unwritten = false;  // the community's list could not be written into the file
    };
    /// Under the mutex: answers whether what holds changed.
    bool Take(List& list);

    Community* community;
    std::mutex mutex;  // guards everything below
    List moderators;
    List words;
    std::set<std::string> moderatorIds;
};

}  // namespace tarnwick
