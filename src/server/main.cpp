#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/storage/crypto.h"
#include "engine/storage/file.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "server/allocators.h"
#include "server/background_server.h"
#include "server/backup.h"
#include "server/board_limits.h"
#include "server/community.h"
#include "server/content_files.h"
#include "server/operator_lists.h"
#include "server/operator_status.h"
#include "server/refusal.h"
#include "server/room_service.h"
#include "server/routes.h"
#include "server/service_keys.h"
#include "server/store.h"
#include "server/store_migration.h"
#include "server/word_list.h"

namespace tarnwick {
namespace {

constexpr char kAddressFile[] = "service.address";

struct ServiceOptions {
    std::string listenAddress = "127.0.0.1";
    int listenPort = 8470;
    std::string publicAddress;
    std::filesystem::path dataFolder = Paths::Data() / "services";
    std::size_t maxRooms = 16;
    ContentLimits content;
    /// Empty for the file in the data folder.
    std::string storeAddress;
    /// Empty for the folder "files" in the data folder.
    std::filesystem::path filesFolder;
    std::filesystem::path hostProgram = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tarnwick");
    ClusterOptions cluster;
    std::filesystem::path backupTo;
    std::filesystem::path restoreFrom;
    std::string migrateTo;
    bool status = false;
    bool newKeys = false;
};

void DeclareOptions(CLI::App& app, ServiceOptions& options) {
    const auto readListen = [&options](const std::string& text) {
        const auto colon = text.rfind(':');
        const int port = colon == std::string::npos ? -1 : ParseInt(text.substr(colon + 1)).value_or(-1);
        if (colon == 0 || port < 0 || port > 65535) throw CLI::ValidationError("--listen", "must be ADDRESS:PORT");
        options.listenAddress = text.substr(0, colon);
        options.listenPort = port;
    };
    app.add_option_function<std::string>("--listen", readListen, "ADDRESS:PORT, by default 127.0.0.1:8470");
    app.add_option("--public-address", options.publicAddress,
                   "This machine's name or address as players know it, or the URL of a reverse proxy on it");
    app.add_option("--data-dir", options.dataFolder,
                   "Holds the keys, client-settings.json, words.txt and moderators.txt");
    app.add_option("--max-rooms", options.maxRooms, "By default 16")->check(CLI::Range(1, 1000));
    const auto postgresAddress = [](const std::string& address) -> std::string {
        if (address.starts_with("postgresql://") || address.starts_with("postgres://")) return "";
        return "must be a postgresql:// address";
    };
    app.add_option("--store", options.storeAddress,
                   "A PostgreSQL database (postgresql://USER@HOST/NAME) in place of store.sqlite in the data folder; "
                   "its password goes in the user's ~/.pgpass, not here")
        ->check(postgresAddress);
    app.add_option("--files-dir", options.filesFolder,
                   "Keep shared levels' files here rather than in the data folder: a folder that every service on "
                   "the same --store reads and writes");
    app.add_option("--host-program", options.hostProgram, "The game, if it is not beside this program");
    app.add_option_function<std::int64_t>(
           "--account-mib", [&options](std::int64_t mib) { options.content.accountBytes = mib << 20; },
           "What one account's shared levels may hold on the disk, by default 64")
        ->check(CLI::Range(1, 1 << 20));
    app.add_option_function<std::int64_t>(
           "--disk-reserve-mib", [&options](std::int64_t mib) { options.content.diskReserve = mib << 20; },
           "Free room on the disk of the shared levels' files below which uploads are refused, so that the store "
           "goes on writing; by default 512")
        ->check(CLI::Range(0, 1 << 24));
    app.add_option_function<std::int64_t>(
           "--address-mib", [&options](std::int64_t mib) { options.content.addressBytes = mib << 20; },
           "What the uploads from one address may bring to the disk in a day, over all its accounts; by default 256")
        ->check(CLI::Range(1, 1 << 24));

    auto* backup = app.add_option("--backup", options.backupTo,
                                  "Copy the store (with --store, or for services on a database, its dump by "
                                  "pg_dump) and the data folder into this new folder, whole while services run, and "
                                  "end");
    auto* restore = app.add_option("--restore", options.restoreFrom,
                                   "Make the data folder, which must be new, a copy of this backup (a database's "
                                   "into the empty database of --store), and end");
    auto* status = app.add_flag(
        "--status", options.status,
        "Show the rooms open on the service of --data-dir (or at --listen), and the accounts in them, and end");
    auto* migrate = app.add_option("--migrate-to", options.migrateTo,
                                   "Copy store.sqlite of the data folder into this empty PostgreSQL database "
                                   "(postgresql://USER@HOST/NAME), for services on --store, and end")
                        ->check(postgresAddress);
    auto* newKeys = app.add_flag("--new-keys", options.newKeys,
                                 "Give the data folder new keys, and with --store the whole community, whose "
                                 "services take them up; players' settings files with the old keys are refused "
                                 "from then on. Then end");
    newKeys->excludes(backup)->excludes(restore)->excludes(status)->excludes(migrate);
    backup->excludes(restore)->excludes(status)->excludes(migrate);
    restore->excludes(status)->excludes(migrate)->check(CLI::ExistingDirectory);
    status->excludes(migrate);

    auto* allocator = app.add_option("--allocator", options.cluster.url, "Ask this cluster allocator for hosts");
    app.add_option("--allocator-namespace", options.cluster.nameSpace)->needs(allocator);
    app.add_option("--allocator-cert", options.cluster.certificateFile)->needs(allocator)->check(CLI::ExistingFile);
    app.add_option("--allocator-key", options.cluster.keyFile)->needs(allocator)->check(CLI::ExistingFile);
    app.add_option("--allocator-ca", options.cluster.caFile)->needs(allocator)->check(CLI::ExistingFile);
}

struct Addresses {
    /// For programs on this machine.
    std::string localUrl;
    std::string publicUrl;
    std::string publicHost;
};

Addresses WorkOutAddresses(const ServiceOptions& options, int port) {
    const bool everywhere = options.listenAddress == "0.0.0.0";
    if (everywhere && options.publicAddress.empty()) {
        Log::Warning("Without --public-address only this machine's players can use the service");
    }
    const auto url = [port](const std::string& host) { return fmt::format("http://{}:{}", host, port); };
    const std::string localHost = everywhere ? "127.0.0.1" : options.listenAddress;
    std::string given = options.publicAddress.empty() ? localHost : options.publicAddress;

    const auto scheme = given.find("://");
    if (scheme == std::string::npos) return {url(localHost), url(given), given};
    while (given.ends_with('/')) given.pop_back();
    const std::string rest = given.substr(std::min(scheme + 3, given.size()));
    return {url(localHost), given, rest.substr(0, rest.find_first_of(":/"))};
}

HostAllocator ChooseAllocator(const ServiceOptions& options, const Addresses& addresses) {
    if (!options.cluster.url.empty()) return ClusterHosts(options.cluster);
    // Behind a reverse proxy the service listens on loopback, yet its hosts must be reached from outside.
    const auto isLoopback = [](const std::string& host) { return host.starts_with("127.") || host == "localhost"; };
    const bool loopbackOnly = isLoopback(options.listenAddress) && isLoopback(addresses.publicHost);
    const std::string bindAddress = addresses.publicHost == "localhost" ? "127.0.0.1" : addresses.publicHost;
    return LocalHosts({.program = options.hostProgram,
                       .dataFolder = options.dataFolder / "hosts",
                       .publicHost = addresses.publicHost,
                       .bindAddress = loopbackOnly ? bindAddress : ""});
}

/// Seconds since the epoch, which the services that share rooms count alike, on one machine or several.
class WallClock final : public Clock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
};

/// The address on which programs of this machine reach the service.
std::string LocalHost(const ServiceOptions& options) {
    return options.listenAddress == "0.0.0.0" ? "127.0.0.1" : options.listenAddress;
}

/// Must come before the first thread, so that only the main one sees these signals.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Two services on one folder would hand out the same keys and write one store from two places. The lock lasts
/// as long as the process.
void HoldDataFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const auto lockFile = folder / "service.lock";
    const int lock = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error("another service is using " + folder.string());
    }
}

/// Where the operator's tools on this machine find the service, written only when it changed, so that a start on a
/// full disk need not write. Not being able to write it costs only those tools their default.
void RecordAddress(const std::filesystem::path& folder, const std::string& hostAndPort) {
    const auto file = folder / kAddressFile;
    try {
        if (File::Exists(file) && Trim(File::ReadText(file, 256)) == hostAndPort) return;
        File::Write(file, hostAndPort + "\n", File::Access::OwnerOnly);
    } catch (const std::exception& failure) {
        Log::Warning("The service's address was not written for --status: {}", failure.what());
    }
}

/// Without `listenGiven`, asks the service wherever the service on that folder last said it listens.
void ShowStatus(const ServiceOptions& options, bool listenGiven) {
    std::string host = LocalHost(options);
    int port = options.listenPort;
    const auto recorded = options.dataFolder / kAddressFile;
    if (!listenGiven && File::Exists(recorded)) {
        const std::string address = Trim(File::ReadText(recorded, 256));
        const auto colon = address.rfind(':');
        host = address.substr(0, colon);
        port = ParseInt(address.substr(colon + 1)).value_or(port);
    }
    PrintStatus(ServiceKeys::Read(options.dataFolder), host, port);
}

constexpr int kRetryAfterSeconds = 2;
constexpr std::int64_t kUnfinishedItemSeconds = 24 * 60 * 60;
constexpr std::chrono::minutes kItemSweepInterval{10};

/// Removes the files that no item names any longer. Before serving everything goes; while serving, only what has
/// lain unnamed since the sweep before, which no upload under way can still be about to name.
void SweepFiles(Store& store, const ContentFiles& files, std::chrono::seconds grace) {
    try {
        files.Sweep(store.KeptFiles(), grace);
    } catch (const std::exception& failure) {
        Log::Error("Shared-level files that nothing names were not removed: {}", failure.what());
    }
}

/// Items that were made and never given a version within a day; their files go with the next sweep. A store that
/// cannot write now (its disk full, say) keeps them for a later try rather than keep the service from serving.
void RemoveUnfinishedItems(Store& store) {
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    try {
        if (const std::int64_t removed = store.RemoveUnpublishedItems(now - kUnfinishedItemSeconds); removed > 0) {
            Log::Info("Removed {} shared levels that were never published", removed);
        }
    } catch (const std::exception& failure) {
        Log::Error("Unfinished shared levels were not removed: {}", failure.what());
    }
}

/// What the boards kept before they held only what a run can give. A store that cannot be written now (its disk is
/// full) is served as it is, and dropped from at a later start.
void DropImpossibleEntries(Store& store, BoardLimits& limits) {
    try {
        const std::int64_t dropped =
            store.DropImpossibleEntries([&limits](const std::string& mapId) { return limits.Of(mapId); });
        if (dropped > 0) Log::Info("Dropped {} board entries that no run of their levels can give", dropped);
    } catch (const std::exception& failure) {
        Log::Error("The board entries that no run can give were not dropped: {}", failure.what());
    }
}

/// The folder of shared levels' files of services on a database, as given or as they recorded it.
std::filesystem::path SharedFiles(const ServiceOptions& options, const std::optional<RecordedStore>& recorded) {
    if (!options.filesFolder.empty()) return options.filesFolder;
    return recorded ? recorded->filesFolder : options.dataFolder / "files";
}

/// A backup of the store wherever it is: the one that --store names or that the services of the folder recorded,
/// or else the folder's own store.sqlite.
void BackUpEither(const ServiceOptions& options) {
    const std::optional<RecordedStore> recorded = ReadRecordedStore(options.dataFolder);
    const std::string address = options.storeAddress.empty() && recorded ? recorded->address : options.storeAddress;
    if (address.empty()) return BackUp(options.dataFolder, options.backupTo);
    BackUpDatabase(address, options.dataFolder, SharedFiles(options, recorded), options.backupTo);
}

void RestoreEither(const ServiceOptions& options) {
    if (!IsDatabaseBackup(options.restoreFrom)) {
        if (!options.storeAddress.empty()) {
            throw std::runtime_error(
                "the backup holds a store.sqlite: restore it without --store, and move it into the database with "
                "--migrate-to");
        }
        return Restore(options.restoreFrom, options.dataFolder);
    }
    if (options.storeAddress.empty()) {
        throw std::runtime_error(
            "the backup holds a database's dump: name the new, empty database to restore it into with --store "
            "(and with --files-dir the folder for the shared levels' files)");
    }
    RestoreDatabase(options.restoreFrom, options.storeAddress, options.dataFolder, SharedFiles(options, std::nullopt));
}

/// The community's keys for a service that starts with `keys`: a service that missed a change of them takes up the
/// new ones, and keeps them in its folder.
ServiceKeys JoinCommunity(Community& community, const ServiceKeys& keys, const std::filesystem::path& folder) {
    const std::string serving = community.Join(keys.Serialized());
    if (serving == keys.Serialized()) return keys;
    ServiceKeys taken = ServiceKeys::Parse(serving);
    taken.Save(folder);
    Log::Warning("The community's keys were changed since this service last ran: it serves with the new ones");
    return taken;
}

/// Whether the community's keys are others than `keys` now. A community that is away has not changed them.
bool KeysChanged(Community& community, const ServiceKeys& keys) {
    try {
        return community.KeysDigest() != Crypto::Sha256Hex(keys.Serialized());
    } catch (const StoreAway&) {
        return false;
    }
}

/// Gives the data folder new keys, and with `--store` the whole community, whose services take them up.
void ChangeKeys(const ServiceOptions& options) {
    const ServiceKeys replacement = ServiceKeys::Create();
    if (options.storeAddress.empty()) {
        // No service may serve the old ones meanwhile.
        HoldDataFolder(options.dataFolder);
        ServiceKeys::Read(options.dataFolder);
        replacement.Save(options.dataFolder);
        fmt::print("{} has new keys. Start the service, and give players the client-settings.json that it writes.\n",
                   options.dataFolder.string());
        return;
    }
    const ServiceKeys current = ServiceKeys::Read(options.dataFolder);
    const std::unique_ptr<Store> store = OpenPostgresStore(options.storeAddress);  // brings the database up to date
    OpenPostgresCommunity(options.storeAddress)->ChangeKeys(current.Serialized(), replacement.Serialized());
    replacement.Save(options.dataFolder);
    fmt::print(
        "The community has new keys. Every service on the database takes them up within seconds and writes a new "
        "client-settings.json into its data folder: give players that file. Settings files with the old keys are "
        "refused from now on.\n");
}

/// Answers whether the service is to start again, as it does to take up the community's new keys.
bool Serve(const ServiceOptions& options) {
    const sigset_t stopSignals = BlockStopSignals();
    Log::StampLines(true);
    Log::NameLines(fmt::format("{}:{}", options.listenAddress, options.listenPort));
    KeepToOwner(options.dataFolder);
    HoldDataFolder(options.dataFolder);
    const std::unique_ptr<Store> store = options.storeAddress.empty()
                                             ? OpenSqliteStore(options.dataFolder / "store.sqlite")
                                             : OpenPostgresStore(options.storeAddress);
    const bool shared = !options.storeAddress.empty();
    const std::unique_ptr<Community> community = shared ? OpenPostgresCommunity(options.storeAddress) : nullptr;
    if (shared) {
        RecordStore(
            options.dataFolder,
            {options.storeAddress, options.filesFolder.empty() ? options.dataFolder / "files" : options.filesFolder});
    }
    const ServiceKeys keys =
        community ? JoinCommunity(*community, ServiceKeys::LoadOrCreate(options.dataFolder), options.dataFolder)
                  : ServiceKeys::LoadOrCreate(options.dataFolder);
    OperatorLists lists(options.dataFolder, community.get());
    lists.Refresh();
    std::unique_ptr<RoomStore> roomStore =
        shared ? OpenPostgresRoomStore(options.storeAddress, keys.Serialized()) : MemoryRoomStore();
    // In a folder of its own (the data folder is this service's alone) nothing is uploading while the service
    // starts; in a folder that is named, another service may be, so that even the first sweep leaves what is new.
    const bool ownFiles = options.filesFolder.empty();
    const ContentFiles contentFiles(ownFiles ? options.dataFolder / "files" : options.filesFolder);
    RemoveUnfinishedItems(*store);
    SweepFiles(*store, contentFiles, ownFiles ? std::chrono::seconds{0} : kItemSweepInterval);
    const SystemClock ownClock;
    const WallClock sharedClock;
    std::optional<RoomService> rooms;

    // Every room that is being created holds a thread until its host is up, and every time post one until its
    // group is on the disk: threads mostly wait, so there are many.
    BackgroundServer server(options.maxRooms + 64);
    const int port = server.Bind(options.listenAddress, options.listenPort);
    Log::NameLines(fmt::format("{}:{}", options.listenAddress, port));
    // Whatever is turned down for the moment (a store that is away, no host to be had) says when to ask again.
    server.set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.status == 503 && !response.has_header("Retry-After")) {
            response.set_header("Retry-After", std::to_string(kRetryAfterSeconds));
        }
    });
    const Addresses addresses = WorkOutAddresses(options, port);
    RecordAddress(options.dataFolder, fmt::format("{}:{}", LocalHost(options), port));
    const std::string addressForHosts = options.cluster.url.empty() ? addresses.localUrl : addresses.publicUrl;
    const Clock& roomClock = shared ? static_cast<const Clock&>(sharedClock) : ownClock;
    rooms.emplace(
        RoomService::Options{.address = addressForHosts, .maxRooms = options.maxRooms, .hostKey = keys.hostKey},
        ChooseAllocator(options, addresses), roomClock, std::move(roomStore));
    AddRoomRoutes(server, *rooms, *store, keys);
    AddWordRoutes(server, keys);
    BoardLimits boardLimits(*store, contentFiles);
    DropImpossibleEntries(*store, boardLimits);
    AddBoardRoutes(server, *store, keys, boardLimits);
    AddContentRoutes(server, *store, contentFiles, keys, addresses.publicUrl, options.content);
    AddCoverRoute(server, *store, contentFiles);
    AddBackendRoutes(server, *store, keys, lists);
    AddHealthRoute(server, *store);
    AddOperatorRoutes(server, *rooms, *store, keys);
    server.Start();

    const auto settings = keys.WriteClientSettings(options.dataFolder, addresses.publicUrl);
    fmt::print("Serving at {}\nGive players this file, for tarnwick --settings FILE: {}\n", addresses.publicUrl,
               settings.string());
    std::fflush(stdout);

    const timespec sweepInterval{.tv_nsec = 200'000'000};
    auto nextItemSweep = std::chrono::steady_clock::now() + kItemSweepInterval;
    bool sweepFailed = false;
    int stopSignal = -1;
    bool startAgain = false;
    while ((stopSignal = sigtimedwait(&stopSignals, nullptr, &sweepInterval)) < 0) {
        lists.Refresh();
        if (community && KeysChanged(*community, keys)) {
            Log::Warning("The community's keys were changed: the service starts again with them");
            startAgain = true;
            break;
        }
        // A store that is away for a while (its database restarts) stops no room whose host lives: the sweep tries
        // again at its next turn.
        try {
            rooms->Sweep();
            if (std::exchange(sweepFailed, false)) Log::Info("The rooms are swept again");
        } catch (const StoreAway&) {
            sweepFailed = true;  // the store says so itself
        } catch (const std::exception& failure) {
            if (!std::exchange(sweepFailed, true)) Log::Error("The rooms could not be swept: {}", failure.what());
        }
        if (std::chrono::steady_clock::now() < nextItemSweep) continue;
        nextItemSweep += kItemSweepInterval;
        RemoveUnfinishedItems(*store);
        SweepFiles(*store, contentFiles, kItemSweepInterval);
    }
    if (!startAgain) Log::Info("The service stops ({})", strsignal(stopSignal));
    try {
        rooms->Close();
    } catch (const std::exception& failure) {
        Log::Warning("The rooms were not all ended as the service stopped: {}", failure.what());
    }
    return startAgain;
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    // Each thread would otherwise get a heap of its own, and under a steady load every one of some seventy grows
    // by itself to its own worst moment: memory that only creeps up. A few shared heaps keep it level.
    mallopt(M_ARENA_MAX, 4);
    CLI::App app("The room service of Tarnwick", "tarnwick-services");
    tarnwick::ServiceOptions options;
    tarnwick::DeclareOptions(app, options);
    bool serving = false;
    try {
        app.parse(argc, argv);
        // What the service writes holds secrets, and so does every copy of it.
        umask(S_IRWXG | S_IRWXO);
        if (!options.backupTo.empty()) {
            tarnwick::BackUpEither(options);
        } else if (!options.restoreFrom.empty()) {
            tarnwick::KeepToOwner(options.dataFolder);
            tarnwick::HoldDataFolder(options.dataFolder);
            tarnwick::RestoreEither(options);
        } else if (!options.migrateTo.empty()) {
            // No service may write the file while it is copied.
            tarnwick::HoldDataFolder(options.dataFolder);
            tarnwick::CopyToPostgres(options.dataFolder / "store.sqlite", options.migrateTo);
            // From now on a backup of this folder is one of the database, never of the store.sqlite left behind.
            tarnwick::RecordStore(options.dataFolder, {options.migrateTo, options.dataFolder / "files"});
            fmt::print(
                "The store is in the database now. Start the services with --store and, for the shared "
                "levels' files, --files-dir {}\n",
                (options.dataFolder / "files").string());
        } else if (options.status) {
            tarnwick::ShowStatus(options, app.count("--listen") > 0);
        } else if (options.newKeys) {
            tarnwick::ChangeKeys(options);
        } else {
            serving = true;
            if (tarnwick::Serve(options)) {
                // The same program and options, in this process, which a supervisor sees go on.
                execv("/proc/self/exe", argv);
                throw std::runtime_error(std::string("cannot start again: ") + std::strerror(errno));
            }
        }
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        const auto* away = dynamic_cast<const tarnwick::StoreAway*>(&error);
        const std::string reason = away ? away->reason : error.what();
        if (serving) {
            // The line that ends a service is one of its log's, with its time and level.
            tarnwick::Log::Error("The service ends: {}", tarnwick::Trim(reason));
        } else {
            fmt::print(stderr, "tarnwick-services: {}\n", reason);
        }
        return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : 1;
    }
}
