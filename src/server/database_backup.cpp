/*
 * Backs up a PostgreSQL store into a folder and restores it from one, by running pg_dump and
 * pg_restore as child processes. A backup is the dump, a subfolder with the content files that the
 * database names, and the data folder's own files such as the keys. Both directions copy content
 * files through the same checked routine, and both report failure by throwing. A small JSON record
 * in the data folder keeps the store's address and files folder, so that they can be read back
 * later.
 */
#include <fmt/core.h>
#include <libpq-fe.h>
#include <spawn.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/file.h"
#include "server/backup.h"
#include "server/content_files.h"
#include "server/postgres_connection.h"

extern char** environ;

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr char kDump[] = "store.dump";
constexpr char kFiles[] = "files";
constexpr char kRecord[] = "store.json";

/// The program's path in PATH, or nothing.
std::optional<fs::path> Find(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    // With "/usr/bin:/bin" the first pass takes 0 to 8, "/usr/bin"; the second starts at 9, finds
    // no colon, and `min` turns npos into the length 13, giving "/bin". Then start is 14 and the
    // loop ends.
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const fs::path candidate = fs::path(folders.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// `instead` finishes the error's sentence with what the operator can do without the program.
fs::path Need(const std::string& program, const std::string& instead) {
    if (auto found = Find(program)) return *found;
    throw std::runtime_error("the store is a PostgreSQL database, which " + program +
                             " copies, and it is not installed (Debian's postgresql-client): install it, or " +
                             instead);
}

/// Runs the program with its output on this one's, and throws unless it succeeds. Its arguments go to it as they
/// are, through no shell.
void Run(const fs::path& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> all{program.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    // The pointers lead into the strings of `all`, so `all` must not change from here until the
    // spawn. The list has to end in a null pointer.
    for (std::string& argument : all) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, pointers.data(), environ) != 0) {
        throw std::runtime_error("cannot run " + program.string());
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so it is taken up again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal has no exit code, and counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(program.filename().string() + " failed; it said why above");
    }
}

/// Copies the files that the store names from `from` into `to`, the keys and the lists beside.
std::size_t CopyNamed(const std::vector<std::string>& names, const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (const std::string& name : names) {
        // The name is checked before it is joined to a path. One bad or missing file stops the
        // whole copy, since a store without a file it names would be incomplete.
        if (!ContentFiles::IsName(name) || !fs::exists(from / name)) {
            throw std::runtime_error("the store refers to the file " + name + ", which is not in " + from.string());
        }
        CopyFile(from / name, to / name);
    }
    Sync(to);
    return names.size();
}

// Files that aren't there are skipped. The result is a list such as ", a, b", led by a comma so
// that it can be appended to the caller's report.
std::string CopyOwnFiles(const fs::path& from, const fs::path& to) {
    std::string copied;
    for (const char* name : kBackedUpFiles) {
        if (!fs::exists(from / name)) continue;
        CopyFile(from / name, to / name);
        copied += fmt::format(", {}", name);
    }
    return copied;
}

bool HoldsPassword(const std::string& address) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(address.c_str(), &error);
    if (error) PQfreemem(error);
    bool password = false;
    // The array ends with an entry whose keyword is null.
    for (PQconninfoOption* option = options; option && option->keyword; ++option) {
        if (std::string_view(option->keyword) == "password" && option->val && *option->val) password = true;
    }
    if (options) PQconninfoFree(options);
    return password;
}

}  // namespace

void BackUpDatabase(const std::string& address, const fs::path& dataFolder, const fs::path& filesFolder,
                    const fs::path& target) {
    const fs::path dump = Need("pg_dump", "dump the database with its server's own tools beside a copy of " +
                                              filesFolder.string() + " and " + (dataFolder / "keys.json").string());
    if (!fs::exists(dataFolder / "keys.json"))
        throw std::runtime_error("there is no keys.json in " + dataFolder.string());
    const std::string copied = FillWhole(target, [&](const fs::path& partial) {
        // No service removes a file from now until every file that the dump names is copied.
        const FolderLock copying(filesFolder, FolderLock::Kind::Shared);
        // The dump reads the database as this transaction sees it, so the files named here are those it names.
        postgres::Connection connection(address);
        // Repeatable read keeps one snapshot for the whole transaction, so the query for file
        // names after the dump sees the same rows as the dump.
        connection.Query("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY");
        const std::string snapshot = connection.Query("SELECT pg_export_snapshot()").Text(0, 0);
        // An exported snapshot can be taken up only while the transaction that exported it is
        // open, so pg_dump must finish before the COMMIT below.
        Run(dump, {"--format=custom", "--snapshot=" + snapshot, "--file=" + (partial / kDump).string(),
                   "--dbname=" + address});
        // UNION drops duplicates, so a file named by several rows is copied and counted once.
        const postgres::Rows named = connection.Query(
            "SELECT file FROM items WHERE file <> '' UNION SELECT file FROM versions UNION SELECT file FROM "
            "item_pictures");
        connection.Query("COMMIT");
        std::vector<std::string> names;
        for (int row = 0; row < named.Count(); ++row) names.push_back(named.Text(row, 0));
        // The dump holds the whole store, so only its owner may read it. This comes before the
        // sync so that the mode is set by then.
        fs::permissions(partial / kDump, fs::perms::owner_read | fs::perms::owner_write);
        Sync(partial / kDump);
        std::string held =
            fmt::format("{} (pg_dump), {} shared-level files", kDump, CopyNamed(names, filesFolder, partial / kFiles));
        held += CopyOwnFiles(dataFolder, partial);
        Sync(partial);
        return held;
    });
    fmt::print("Backed up the database of {} into {}: {}\n", dataFolder.string(), target.string(), copied);
}

void RestoreDatabase(const fs::path& source, const std::string& address, const fs::path& dataFolder,
                     const fs::path& filesFolder) {
    for (const char* name : {kDump, "keys.json"}) {
        if (!fs::exists(source / name)) throw std::runtime_error(source.string() + " holds no " + name);
    }
    // An existing keys.json marks a data folder in use; its keys would otherwise be overwritten.
    if (fs::exists(dataFolder / "keys.json")) {
        throw std::runtime_error(dataFolder.string() + " holds a keys.json already: restore into a new folder");
    }
    const fs::path restore = Need("pg_restore", "restore " + (source / kDump).string() + " with it by hand");
    {
        postgres::Connection connection(address);
        // to_regclass gives null for a table that doesn't exist, so "t" means that there is no
        // store here yet. The block closes this connection before pg_restore opens its own.
        if (connection.Query("SELECT to_regclass('store_version') IS NULL").Text(0, 0) != "t") {
            throw std::runtime_error("the database holds a store already: restore into a new, empty one");
        }
    }
    // In a single transaction that stops at the first error, a failed pg_restore leaves nothing
    // half restored. Without owners and privileges, the objects belong to the role that connects,
    // and the roles of the old server need not exist.
    Run(restore, {"--no-owner", "--no-privileges", "--single-transaction", "--exit-on-error", "--dbname=" + address,
                  (source / kDump).string()});
    std::vector<std::string> names;
    // The names come from the backup's folder rather than the database, and CopyNamed still
    // refuses one that is no content file name.
    for (const auto& entry : fs::directory_iterator(source / kFiles)) names.push_back(entry.path().filename());
    MakeOwnFolder(filesFolder);
    const std::size_t files = CopyNamed(names, source / kFiles, filesFolder);
    // The keys last, so that a restore that was cut off can be run again.
    std::string copied;
    for (const char* name : kBackedUpFiles) {
        if (std::string_view(name) == "keys.json" || !fs::exists(source / name)) continue;
        CopyFile(source / name, dataFolder / name);
        copied += fmt::format(", {}", name);
    }
    CopyFile(source / "keys.json", dataFolder / "keys.json");
    Sync(dataFolder);
    RecordStore(dataFolder, {address, filesFolder});
    fmt::print("Restored the database and {} from {}: {} shared-level files, keys.json{}\n", dataFolder.string(),
               source.string(), files, copied);
}

// The dump alone tells this kind of backup from others.
bool IsDatabaseBackup(const fs::path& folder) { return fs::exists(folder / kDump); }

void RecordStore(const fs::path& dataFolder, const RecordedStore& store) {
    // A password belongs in ~/.pgpass, never in a file of the data folder.
    if (HoldsPassword(store.address)) {
        Log::Warning("The store's address holds a password: put it in ~/.pgpass, and give --backup the --store");
        return;
    }
    // The files folder is made absolute, so the record still holds when a later run starts in
    // another working directory.
    const std::string content =
        nlohmann::json{{"address", store.address}, {"files", fs::absolute(store.filesFolder).string()}}.dump(2) + "\n";
    const fs::path file = dataFolder / kRecord;
    try {
        // Written only when it changed, so that a start on a full disk need not write.
        if (File::Exists(file) && File::ReadText(file) == content) return;
        File::Write(file, content, File::Access::OwnerOnly);
    } catch (const std::exception& failure) {
        // Failing to write the record is only a warning, so it doesn't stop the caller.
        Log::Warning("Where the store is was not written for --backup: {}", failure.what());
    }
}

// Nothing means that no record was written. A record that can't be parsed, lacks a field or has
// one of the wrong type throws instead, so damage isn't taken for absence.
std::optional<RecordedStore> ReadRecordedStore(const fs::path& dataFolder) {
    const fs::path file = dataFolder / kRecord;
    if (!File::Exists(file)) return std::nullopt;
    try {
        const nlohmann::json kept = nlohmann::json::parse(File::ReadText(file));
        return RecordedStore{kept.at("address").get<std::string>(), kept.at("files").get<std::string>()};
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error(file.string() + " is damaged: give --store and --files-dir");
    }
}

}  // namespace tarnwick
