#pragma once

#include <filesystem>
#include <string>

namespace tarnwick {

/// Copies the store of one machine's file into the PostgreSQL database at `address`, which must hold no community
/// yet: players and their tokens' digests, boards, counters, sessions, shared levels with their versions, pictures,
/// likes, subscriptions and reports, player reports, bans and featured batches, all in one transaction, so that the
/// database holds all of it or nothing. The levels' files stay in their folder, which the services then name with
/// --files-dir; rooms live in memory and are not copied. No service may run on the file meanwhile.
void CopyToPostgres(const std::filesystem::path& file, const std::string& address);

}  // namespace tarnwick
