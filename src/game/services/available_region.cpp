/*
 * Reads the relay regions from a listed file store, times them and selects the fastest.
 * `FindRegions` chains the two halves: `PopulateAvailableRegions` fills the shared list in
 * `RelayConstants`, then `PingAllRegions` measures its entries and `SelectClosestRegion` sorts
 * that list and writes the choice to `SessionStart`. The waiting happens in routines run by the
 * relay service, which report through a `Task`; its copies share one outcome, so the caller's copy
 * ends when the routine completes its own. Regions are held by shared pointer, so a ping written
 * by a routine shows in the list.
 */
#include "game/services/available_region.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/game_object.h"
#include "engine/text/localization.h"
#include "game/core/session_start.h"
#include "game/frame/game_tuning.h"
#include "sdk/relay/relay_service.h"

namespace tarnwick {
namespace {

using TWKServices::Service;

/// The game clock of this frame in whole milliseconds.
std::int64_t GameMilliseconds() { return static_cast<std::int64_t>(Time::PreciseNow() * 1000); }

/// A plain GET of the store, waited for.
Routine Fetch(std::string url, std::shared_ptr<HttpResponse> into) {
    const std::shared_ptr<HttpCall> call = Http::Send({.url = std::move(url), .caFile = RelaySettings::Authority()});
    while (!call->done) co_await NextFrame();
    *into = call->response;
}

// Ends `result` once, with all regions or with an error: a region file that does not parse fails
// the whole listing, while an empty one is only skipped.
Routine FetchRegions(std::string store, Task<AvailableRegionsResponse> result) {
    try {
        auto answer = std::make_shared<HttpResponse>();
        co_await Fetch(store + "?list-type=2", answer);
        // An error page would otherwise read as a store without regions.
        if (answer->status < 200 || answer->status > 299) {
            throw std::runtime_error(fmt::format("The region store answered {}: {}", answer->status, answer->error));
        }
        AvailableRegionsResponse response;
        // The names are parsed into a list of their own before the first pass, so the loop may
        // reuse `answer` for the files. Each name is appended to the store's root as it stands, so
        // that root must bring its own closing separator.
        for (const std::string& file : ParseAvailableRegionsFiles(answer->body)) {
            Log::Info("Found region file " + file);
            co_await Fetch(store + file, answer);
            if (answer->body.empty()) {
                Log::Warning("The region file " + file + " is empty");
                continue;
            }
            response.availableRegions.push_back(ReadRegionFile(answer->body));
        }
        result.Complete(std::move(response));
    } catch (...) {
        result.Fail(std::current_exception());
    }
}

Routine MeasurePing(std::shared_ptr<Service> service, std::shared_ptr<AvailableRegion> region, Task<> result) {
    try {
        std::int64_t total = 0;
        for (int i = 0; i < 3; ++i) {
            const std::int64_t start = GameMilliseconds();
            const Task<Relay::PingResponse> ping = service->SendPing(region->queryAddress);
            co_await WaitFor(ping);
            (void)ping.Result();
            total += GameMilliseconds() - start;
        }
        // Written only after all three checks, so a failure midway keeps the old value. The
        // division drops the remainder: 30, 31 and 34 ms add up to 95 and give 31.
        region->ping = static_cast<int>(total / 3);
        Log::Info("Region {0} ping: {1}", region->name, region->ping);
        result.Complete();
    } catch (...) {
        result.Fail(std::current_exception());
    }
}

/// Sorts the list by ping, the earlier first among equals, and selects the first measured region.
void SelectClosestRegion() {
    auto& regions = RelayConstants::AvailableRegions();
    std::ranges::stable_sort(regions, {}, [](const auto& region) { return region->ping; });
    // Unmeasured regions hold -1 and therefore sort to the front: pings 80, -1 and 35 become -1,
    // 35, 80 and the pick is 35. With nothing measured the earlier selection stays.
    const auto closest = std::ranges::find_if(regions, [](const auto& region) { return region->ping != -1; });
    if (closest == regions.end()) return;
    SessionStart& start = SessionStart::Instance();
    start.closestRegion = *closest;
    start.selectedRegion = *closest;
    Log::Info("Default region set to {0} with ping {1}", (*closest)->name, (*closest)->ping);
}

// Looks at the pings each frame until all are done or one has failed. A failure ends the wait at
// once, yet `run` still completes without error and the choice falls among the regions measured by
// then; the remaining pings go on and may fill in their value later.
Routine PingRegions(std::vector<Task<>> pings, Task<> run) {
    for (;;) {
        const auto failed = std::ranges::find_if(pings, &Task<>::Failed);
        if (failed != pings.end()) {
            Log::Error("Error pinging regions");
            try {
                std::rethrow_exception(failed->Error());
            } catch (const std::exception& error) {
                Log::Error(std::string("Exception: ") + error.what());
            }
            break;
        }
        if (std::ranges::all_of(pings, &Task<>::IsDone)) break;
        co_await NextFrame();
    }
    SelectClosestRegion();
    run.Complete();
}

Routine Populate(std::shared_ptr<Service> service, Task<> result) {
    const Task<AvailableRegionsResponse> regions = GetAvailableRegions(*service);
    co_await WaitFor(regions);
    if (regions.Failed()) {
        result.Fail(regions.Error());
        co_return;
    }
    auto& list = RelayConstants::AvailableRegions();
    list.insert(list.end(), regions.Result().availableRegions.begin(), regions.Result().availableRegions.end());
    result.Complete();
}

}  // namespace

std::string AvailableRegion::LocalizedName() const {
    // The key is built on the first call and kept, so `name` must be set before it; the text is
    // translated on every call.
    if (nameKey.empty()) nameKey = "Network/" + name;
    return Translate(nameKey);
}

std::string AvailableRegion::LocalizedShortName() const {
    if (shortNameKey.empty()) shortNameKey = "Network/" + shortName;
    return Translate(shortNameKey);
}

std::string CurrentRelayRegionName() {
    const auto& region = SessionStart::Instance().selectedRegion;
    return region ? region->LocalizedName() : "";
}

std::vector<std::string> ParseAvailableRegionsFiles(const std::string& aXml) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(aXml.c_str());
    if (!parsed) throw std::runtime_error(std::string("The region listing is not XML: ") + parsed.description());
    std::vector<std::string> names;
    // The query finds `Contents` elements at any depth. A listing without them gives an empty
    // list, not an error.
    for (const pugi::xpath_node& contents : document.select_nodes("//Contents")) {
        names.emplace_back(contents.node().child("Key").text().get());
    }
    return names;
}

std::shared_ptr<AvailableRegion> ReadRegionFile(const std::string& json) {
    const nlohmann::json file = nlohmann::json::parse(json);
    if (!file.is_object()) throw std::runtime_error("A region file is not a JSON object");
    auto region = std::make_shared<AvailableRegion>();
    // A missing member reads as an empty text, while one of another type makes nlohmann throw.
    // `ping` keeps its -1, which marks the region as not yet measured.
    region->id = file.value("id", "");
    region->queryAddress = file.value("queryAddress", "");
    region->name = file.value("name", "");
    region->shortName = file.value("shortName", "");
    return region;
}

Task<AvailableRegionsResponse> GetAvailableRegions(Service& service) {
    Task<AvailableRegionsResponse> result;
    const std::string store = RelaySettings::RegionStore();
    if (store.empty()) {
        result.Fail(std::runtime_error("No region store is set"));
        return result;
    }
    try {
        service.Run(FetchRegions(store, result));
    } catch (...) {
        result.Fail(std::current_exception());
    }
    return result;
}

Task<> GetServerPing(Service& service, std::shared_ptr<AvailableRegion> aRegion) {
    Task<> result;
    try {
        // `shared_from_this` needs a service that is owned by a shared pointer and throws
        // otherwise, which ends `result` with an error.
        service.Run(MeasurePing(service.shared_from_this(), std::move(aRegion), result));
    } catch (...) {
        result.Fail(std::current_exception());
    }
    return result;
}

ServerConnectionData RelayConstants::Server() {
    // The connection data of the session wins over the settings file.
    if (const auto& data = SessionStart::Instance().relayServerConnectionData) return *data;
    if (std::optional<ServerConnectionData> data = RelaySettings::Server()) return *data;
    throw std::runtime_error("No relay server is set");
}

std::string RelayConstants::CryptoKey() { return RelaySettings::CryptoKey(); }

Task<> RelayConstants::PopulateAvailableRegions() {
    Task<> result;
    // An empty list is the only mark of one not yet filled, so a store that listed no regions is
    // asked again by the next call.
    if (!availableRegions.empty()) {
        result.Complete();
        return result;
    }
    try {
        Service& service = TWKServices::TWKOnlineConnector::Service();
        service.Run(Populate(service.shared_from_this(), result));
    } catch (...) {
        result.Fail(std::current_exception());
    }
    return result;
}

std::shared_ptr<AvailableRegion> RelayConstants::FindRegionById(const std::string& regionId) {
    const auto found =
        std::ranges::find_if(availableRegions, [&](const auto& region) { return region->id == regionId; });
    return found == availableRegions.end() ? nullptr : *found;
}

Task<> RegionPinger::PingAllRegions() {
    if (currentPingTaskCompletionSource) {
        Log::Info("Pinger is already doing it's thing, wait for it to complete.");
        return *currentPingTaskCompletionSource;
    }
    Task<> run;
    currentPingTaskCompletionSource = run;
    // Set up before any work starts, because the run can end inside this very call, as it does
    // when nothing is left to measure. It fires on failure as well, so the next call can begin a
    // new run.
    run.OnDone([](const Task<>&) { currentPingTaskCompletionSource.reset(); });
    try {
        Service& service = TWKServices::TWKOnlineConnector::Service();
        std::vector<Task<>> pings;
        for (const auto& region : RelayConstants::AvailableRegions()) {
            if (region->ping == -1) pings.push_back(GetServerPing(service, region));
        }
        if (pings.empty()) {
            SelectClosestRegion();
            run.Complete();
        } else {
            service.Run(PingRegions(std::move(pings), run));
        }
    } catch (...) {
        run.Fail(std::current_exception());
    }
    // Returns the local copy, since the shared one may already be reset.
    return run;
}

Task<> RegionPinger::FindRegions() {
    Task<> found;
    // Each callback holds a copy of `found`, which shares its outcome with the returned one. A
    // region that cannot be pinged does not fail it, as `PingRegions` completes regardless.
    RelayConstants::PopulateAvailableRegions().OnDone([found](const Task<>& filled) mutable {
        if (filled.Failed()) return found.Fail(filled.Error());
        PingAllRegions().OnDone([found](const Task<>& pinged) mutable {
            if (pinged.Failed()) return found.Fail(pinged.Error());
            found.Complete();
        });
    });
    return found;
}

void ServiceTests::Update() {
    // R is also a player's key, for the book and the dance: the listing is for development builds alone.
    if (!GameTuning::Instance().DebugAidsEnabled() || !Input::GetKeyDown(KeyCode::R)) return;
    Guarded("the region test", [] {
        // The regions themselves are dropped; what shows is the log line that `FetchRegions`
        // writes for each file.
        GetAvailableRegions(TWKServices::TWKOnlineConnector::Service()).OnDone([](const auto& regions) {
            if (regions.Failed()) Log::Warning("The region store could not be listed");
        });
    });
}

void AddRelayServices(GameObject& root) {
    root.AddComponent<TWKServices::TWKOnlineConnector>();
    // The function reads the selection when it is called, so a region chosen later by
    // `SelectClosestRegion` counts without being set here again.
    TWKServices::TWKOnlineConnector::Service().selectedRegionHost = []() -> std::optional<std::string> {
        const auto& region = SessionStart::Instance().selectedRegion;
        if (!region) return std::nullopt;
        return region->queryAddress;
    };
    if (GameTuning::Instance().DebugAidsEnabled()) root.AddComponent<ServiceTests>();
}

}  // namespace tarnwick
