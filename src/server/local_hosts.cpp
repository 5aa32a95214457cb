#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "sdk/game_server/room_access.h"
#include "server/allocators.h"
#include "server/background_server.h"
#include "server/child_process.h"
#include "server/host_ports.h"

namespace tarnwick {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::seconds kHealthLimit{30};

/// A host's lines go into the service's log marked with its room, at the level that the host gave them; the host's
/// lesser chatter is not the operator's concern and stays at info.
ChildProcess::LineHandler HostLines(const std::string& room) {
    return [prefix = "host " + room + ": "](std::string_view line) {
        Log::Level level = Log::Level::Info;
        for (const auto& [mark, marked] : {std::pair{std::string_view("warning: "), Log::Level::Warning},
                                           std::pair{std::string_view("error: "), Log::Level::Error}}) {
            if (line.starts_with(mark)) {
                level = marked;
                line.remove_prefix(mark.size());
            }
        }
        Log::Write(level, prefix + std::string(line));
    };
}

class LocalHost : public RoomHost {
public:
    LocalHost(const LocalHostOptions& options, Annotations given) : annotations(std::move(given)) {
        address = {"tarnwick-" + annotations.at(RoomAccess::kRoomAnnotation), options.publicHost, port.Number()};
        folder = options.dataFolder / address.name;

        std::map<std::string, std::string> variables{{"AGONES_SDK_HTTP_PORT", std::to_string(StartScheduler())}};
        if (!options.bindAddress.empty()) variables[RoomAccess::kBindVariable] = options.bindAddress;
        process.emplace(std::vector<std::string>{options.program, "--host", "--port", std::to_string(address.port),
                                                 "--data-dir", folder},
                        variables, HostLines(annotations.at(RoomAccess::kRoomAnnotation)));
    }

    ~LocalHost() override {
        process.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    bool StopsWithService() const override { return true; }

    bool HasEnded() override {
        return shutDown || process->HasEnded() || SteadyClock::now() - lastHealth.load() > kHealthLimit;
    }

private:
    int StartScheduler() {
        const auto onPost = [this](const std::string& path, std::function<void()> action) {
            scheduler.Post(path, [action](const httplib::Request&, httplib::Response& response) {
                action();
                response.set_content("{}", "application/json");
            });
        };
        onPost("/ready", [this] { ready = true; });
        onPost("/health", [this] { lastHealth = SteadyClock::now(); });
        onPost("/shutdown", [this] { shutDown = true; });
        scheduler.Get("/gameserver", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(Describe().dump(), "application/json");
        });
        const int port = scheduler.Bind("127.0.0.1", 0);
        scheduler.Start();
        return port;
    }

    /// The host was started for its room, so it is allocated the moment it is ready.
    nlohmann::json Describe() const {
        const bool allocated = ready;
        return {{"object_meta",
                 {{"name", address.name},
                  {"labels", nlohmann::json::object()},
                  {"annotations", allocated ? annotations : Annotations()}}},
                {"status",
                 {{"state", allocated ? "Allocated" : "Scheduled"},
                  {"address", address.ip},
                  {"ports", {{{"name", "default"}, {"port", address.port}}}}}}};
    }

    const Annotations annotations;
    // Claimed until the host has gone, which it has once its process has.
    const HostPort port = HostPort::Claim();
    std::filesystem::path folder;
    std::atomic<bool> ready = false;
    std::atomic<bool> shutDown = false;
    std::atomic<SteadyClock::time_point> lastHealth = SteadyClock::now();
    BackgroundServer scheduler{2};
    std::optional<ChildProcess> process;
};

}  // namespace

HostAllocator LocalHosts(LocalHostOptions options) {
    // What the hosts of a service that died left behind: the service that starts now holds the data folder alone,
    // and its hosts died with the one before, so none of these is in use.
    std::error_code failed;
    std::size_t left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder, failed)) {
        if (std::filesystem::remove_all(entry.path(), failed) > 0) ++left;
    }
    if (left > 0) Log::Info("Removed the folders of {} hosts that an earlier start of the service left", left);
    return [options](const Annotations& annotations) { return std::make_unique<LocalHost>(options, annotations); };
}

}  // namespace tarnwick
