#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/storage/file.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "server/allocators.h"
#include "server/background_server.h"
#include "server/backup.h"
#include "server/board_limits.h"
#include "server/content_files.h"
#include "server/operator_status.h"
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

    auto* backup =
        app.add_option("--backup", options.backupTo,
                       "Copy the data folder into this new folder, whole while a service runs on it, and end");
    auto* restore = app.add_option("--restore", options.restoreFrom,
                                   "Make the data folder, which must be new, a copy of this backup, and end");
    auto* status = app.add_flag(
        "--status", options.status,
        "Show the rooms open on the service of --data-dir (or at --listen), and the accounts in them, and end");
    auto* migrate = app.add_option("--migrate-to", options.migrateTo,
                                   "Copy store.sqlite of the data folder into this empty PostgreSQL database "
                                   "(postgresql://USER@HOST/NAME), for services on --store, and end")
                        ->check(postgresAddress);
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

void Serve(const ServiceOptions& options) {
    const sigset_t stopSignals = BlockStopSignals();
    Log::StampLines(true);
    KeepToOwner(options.dataFolder);
    HoldDataFolder(options.dataFolder);
    const ServiceKeys keys = ServiceKeys::LoadOrCreate(options.dataFolder);
    const std::unique_ptr<Store> store = options.storeAddress.empty()
                                             ? OpenSqliteStore(options.dataFolder / "store.sqlite")
                                             : OpenPostgresStore(options.storeAddress);
    const bool shared = !options.storeAddress.empty();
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
    const Addresses addresses = WorkOutAddresses(options, port);
    RecordAddress(options.dataFolder, fmt::format("{}:{}", LocalHost(options), port));
    const std::string addressForHosts = options.cluster.url.empty() ? addresses.localUrl : addresses.publicUrl;
    const Clock& roomClock = shared ? static_cast<const Clock&>(sharedClock) : ownClock;
    rooms.emplace(
        RoomService::Options{.address = addressForHosts, .maxRooms = options.maxRooms, .hostKey = keys.hostKey},
        ChooseAllocator(options, addresses), roomClock, std::move(roomStore));
    AddRoomRoutes(server, *rooms, *store, keys);
    WordList::Load(options.dataFolder / "words.txt");
    AddWordRoutes(server, keys);
    BoardLimits boardLimits(*store, contentFiles);
    DropImpossibleEntries(*store, boardLimits);
    AddBoardRoutes(server, *store, keys, boardLimits);
    AddContentRoutes(server, *store, contentFiles, keys, addresses.publicUrl, options.content);
    AddCoverRoute(server, *store, contentFiles);
    AddBackendRoutes(server, *store, keys, options.dataFolder / "moderators.txt");
    AddHealthRoute(server, *store);
    AddOperatorRoutes(server, *rooms, *store, keys);
    server.Start();

    const auto settings = keys.WriteClientSettings(options.dataFolder, addresses.publicUrl);
    fmt::print("Serving at {}\nGive players this file, for tarnwick --settings FILE: {}\n", addresses.publicUrl,
               settings.string());
    std::fflush(stdout);

    const timespec sweepInterval{.tv_nsec = 200'000'000};
    auto nextItemSweep = std::chrono::steady_clock::now() + kItemSweepInterval;
    while (sigtimedwait(&stopSignals, nullptr, &sweepInterval) < 0) {
        rooms->Sweep();
        if (std::chrono::steady_clock::now() < nextItemSweep) continue;
        nextItemSweep += kItemSweepInterval;
        RemoveUnfinishedItems(*store);
        SweepFiles(*store, contentFiles, kItemSweepInterval);
    }
    rooms->Close();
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
    try {
        app.parse(argc, argv);
        // What the service writes holds secrets, and so does every copy of it.
        umask(S_IRWXG | S_IRWXO);
        if (!options.backupTo.empty()) {
            tarnwick::BackUp(options.dataFolder, options.backupTo);
        } else if (!options.restoreFrom.empty()) {
            tarnwick::KeepToOwner(options.dataFolder);
            tarnwick::HoldDataFolder(options.dataFolder);
            tarnwick::Restore(options.restoreFrom, options.dataFolder);
        } else if (!options.migrateTo.empty()) {
            // No service may write the file while it is copied.
            tarnwick::HoldDataFolder(options.dataFolder);
            tarnwick::CopyToPostgres(options.dataFolder / "store.sqlite", options.migrateTo);
            fmt::print(
                "The store is in the database now. Start the services with --store and, for the shared "
                "levels' files, --files-dir {}\n",
                (options.dataFolder / "files").string());
        } else if (options.status) {
            tarnwick::ShowStatus(options, app.count("--listen") > 0);
        } else {
            tarnwick::Serve(options);
        }
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick-services: {}\n", error.what());
        return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : 1;
    }
}
