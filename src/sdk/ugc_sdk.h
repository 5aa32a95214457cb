#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/resets.h"
#include "sdk/ban_refusal.h"

namespace tarnwick {

/// Our side of the service that holds shared levels: the address in the settings file's "content.address", the
/// player signed in with the local account. Every operation returns at once with a task of its own, which ends in a
/// later frame (the engine polls the requests once a frame); callers test `Ended()` once a frame. Main thread only.
class UgcSdk {
public:
    /// A content service is named in the settings: without one, nothing is shared and the lists stay empty.
    static bool IsSet();

    struct Credentials {
        std::string provider;
        std::string providerApp;
        std::string playerId;
        std::string playerToken;
    };

    template <class T>
    struct Task {
        bool done = false;
        bool failed = false;
        std::string error;       // why it failed, as the service or the transport said
        int status = 0;          // of the service's answer; 0 when none came, as when the service cannot be reached
        std::optional<Ban> ban;  // when it failed because the player is banned
        T result{};

        bool Ended() const { return done || failed; }
    };

    struct Version {
        std::string id;
        std::string updated;  // "2026-12-29T03:10:09Z"
    };
    struct Item {
        std::string id;  // the level's share code
        std::string owner;
        std::string name;
        std::string author;
        std::string description;
        std::string cover;  // a link, or empty
        std::map<std::string, std::string> properties;
        std::string updated;
        std::optional<Version> version;  // none until a version is submitted
    };
    struct Page {
        std::vector<Item> items;
        int total = 0;  // of all the items that match
    };
    struct Metadata {
        std::string name;
        std::string author;
        std::optional<std::string> description;  // none keeps the item's
        std::string cover;
        std::map<std::string, std::string> properties;
    };
    struct Search {
        std::string nameText;
        int page = 1;  // from 1
        int perPage = 6;
        std::string sortKey;  // "LIKE_COUNT", "SUBSCRIPTION_COUNT" or empty for the newest first
        std::map<std::string, std::string> properties;  // "Modifier" or "GameMode", matched exactly
        int cutoffDays = 0;                             // 0: any age
        float lowestCompletionRate = 0;
        float highestCompletionRate = 1;
        std::string owner;  // a player's id, or empty for everybody's
    };
    struct VersionEntry {
        std::string path;
        std::string link;  // the level file
    };
    struct Counts {
        int likes = 0;
        int subscriptions = 0;
    };
    struct Flags {
        bool liked = false;
        bool subscribed = false;
    };

    static void Init();
    /// Starts the sign-in; operations that need it wait for it.
    static void Login(Credentials given);
    static const std::string& PlayerId() { return credentials.playerId; }

    static std::shared_ptr<Task<Item>> CreateItem(const std::string& name, const std::string& author,
                                                  const std::string& description);
    /// Answers the files that failed: none on success.
    static std::shared_ptr<Task<std::vector<std::string>>> UploadItemFile(const std::string& id,
                                                                          const std::string& path,
                                                                          const std::string& data);
    /// Answers the picture's link.
    static std::shared_ptr<Task<std::string>> UploadItemResource(const std::string& id, const std::string& path,
                                                                 const std::string& png);
    static std::shared_ptr<Task<Item>> UpdateItem(const std::string& id, const Metadata& metadata);
    static std::shared_ptr<Task<Item>> SubmitVersion(const std::string& id, const std::string& version,
                                                     const std::string& description);
    static std::shared_ptr<Task<Page>> SearchPublishedItems(const Search& search);
    static std::shared_ptr<Task<Page>> ListOwnItems(int page, int perPage);
    static std::shared_ptr<Task<Page>> ListSubscribedItems(int page, int perPage);
    /// Fails when no published item has the id.
    static std::shared_ptr<Task<Item>> GetPublishedItem(const std::string& id);
    /// The lasting public address of a published level's cover, which anybody may open; empty while no service is set.
    static std::string CoverLink(const std::string& id);
    static std::shared_ptr<Task<std::vector<VersionEntry>>> ListVersionEntries(const std::string& id,
                                                                               const std::string& versionId, int page,
                                                                               int perPage);
    static std::shared_ptr<Task<Counts>> GetItemCounts(const std::string& id);
    static std::shared_ptr<Task<Flags>> GetOwnFlags(const std::string& id);
    static std::shared_ptr<Task<bool>> DeleteItem(const std::string& id);
    /// One like and one subscription per player: each answers the item's count after the change.
    static std::shared_ptr<Task<int>> LikeItem(const std::string& id, bool like);
    static std::shared_ptr<Task<int>> SubscribeItem(const std::string& id, bool subscribe);
    /// One report per player and item; a later one replaces the reason.
    static std::shared_ptr<Task<bool>> ReportItem(const std::string& id, const std::string& reason);

private:
    static inline Credentials credentials;
    static inline const bool forgetsCredentials = Resets::Add(Resets::Engine, [] { credentials = {}; });
};

}  // namespace tarnwick
