#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tarnwick {

/// What the services on one database hold as one community: the keys that players' settings files carry, and the
/// operator's lists (the moderators, the listed words). Each service hears another's change of them as it hears
/// the others' writes. Safe on any thread; a database that is away throws StoreAway.
class Community {
public:
    virtual ~Community() = default;

    /// The keys to serve with (as ServiceKeys::Serialized gives them), for a service that brings `keys`: those
    /// keys, for the first service or one that shares them; the community's, for one whose keys were replaced by
    /// a change that it missed. Throws for keys that the community never had.
    virtual std::string Join(const std::string& keys) = 0;
    /// The digest of the keys that the community's services serve with now.
    virtual std::string KeysDigest() = 0;
    /// The keys themselves.
    virtual std::string Keys() = 0;
    /// Replaces the keys `current`, which must be the community's now, by `replacement`; every service takes them up.
    virtual void ChangeKeys(const std::string& current, const std::string& replacement) = 0;

    /// A list as the operator wrote it, and when (nanoseconds since the epoch, as its file was last written).
    struct Text {
        std::string content;
        std::int64_t changed = 0;
    };
    virtual std::optional<Text> ReadText(const std::string& name) = 0;
    /// Kept unless the community holds a later change of it.
    virtual void WriteText(const std::string& name, const Text& text) = 0;
};

/// The community of the services whose store is the PostgreSQL database at `address` (which OpenPostgresStore
/// brought up to date).
std::unique_ptr<Community> OpenPostgresCommunity(const std::string& address);

}  // namespace tarnwick
