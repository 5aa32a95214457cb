#pragma once

#include <arpa/inet.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace tarnwick {

/// What the uploads from one address may bring to the disk in a day, whichever accounts they are for, so that fresh
/// accounts do not multiply one address's share. An IPv6 address counts with the rest of its /64, which one
/// subscriber holds whole. Kept in memory, by each service for itself. Safe on any thread.
class UploadBudget {
public:
    static constexpr std::int64_t kWindow = 24 * 60 * 60;  // seconds

    explicit UploadBudget(std::int64_t bytesPerWindow) : bytesPerWindow(bytesPerWindow) {}

    /// Counts the upload against its address's budget, unless it would pass it.
    bool Take(const std::string& address, std::int64_t bytes, std::int64_t now) {
        const std::lock_guard lock(mutex);
        if (spent.size() >= kAddresses && !spent.contains(Holder(address))) MakeRoom(now);
        Spent& holder = spent[Holder(address)];
        if (now - holder.since >= kWindow) holder = {now, 0};
        if (holder.bytes + bytes > bytesPerWindow) return false;
        holder.bytes += bytes;
        return true;
    }

    /// Who holds the address: itself, or for IPv6 its /64.
    static std::string Holder(const std::string& address) {
        in6_addr bytes{};
        if (address.find(':') == std::string::npos || inet_pton(AF_INET6, address.c_str(), &bytes) != 1) return address;
        // An IPv4 address written as IPv6 is its own.
        if (IN6_IS_ADDR_V4MAPPED(&bytes)) return address;
        std::fill(std::begin(bytes.s6_addr) + 8, std::end(bytes.s6_addr), 0);
        char written[INET6_ADDRSTRLEN] = {};
        inet_ntop(AF_INET6, &bytes, written, sizeof written);
        return std::string(written) + "/64";
    }

private:
    // Some 100 bytes each.
    static constexpr std::size_t kAddresses = 65536;
    struct Spent {
        std::int64_t since = 0;
        std::int64_t bytes = 0;
    };

    /// Forgets the windows that have ended; with none, the oldest, which has counted longest.
    void MakeRoom(std::int64_t now) {
        std::erase_if(spent, [now](const auto& entry) { return now - entry.second.since >= kWindow; });
        if (spent.size() < kAddresses) return;
        auto oldest = spent.begin();
        for (auto each = spent.begin(); each != spent.end(); ++each) {
            if (each->second.since < oldest->second.since) oldest = each;
        }
        spent.erase(oldest);
    }

    const std::int64_t bytesPerWindow;
    std::mutex mutex;  // guards `spent`
    std::unordered_map<std::string, Spent> spent;
};

}  // namespace tarnwick
