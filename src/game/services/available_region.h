#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/relay/task.h"

namespace tarnwick {

struct ServerConnectionData;
namespace TWKServices {
class Service;
}

/// A region of the relay service, as its file in the region store describes it.
class AvailableRegion {
public:
    std::string id;
    std::string queryAddress;  // the host of the region's service
    std::string name;          // its term under "Network/"
    std::string shortName;     // the term of its short name, under "Network/"
    int ping = -1;             // milliseconds, the mean of three health checks; -1 until one run succeeds

    std::string LocalizedName() const;
    std::string LocalizedShortName() const;

private:
    mutable std::string nameKey;
    mutable std::string shortNameKey;
};

struct AvailableRegionsResponse {
    std::vector<std::shared_ptr<AvailableRegion>> availableRegions;
};

/// The localized name of the relay region that the next session starts in; empty while none is chosen.
std::string CurrentRelayRegionName();
/// The object names of a store listing, in its order. Throws when the text is not an XML document.
std::vector<std::string> ParseAvailableRegionsFiles(const std::string& aXml);
/// A region read from its file; throws when the text is not a JSON object.
std::shared_ptr<AvailableRegion> ReadRegionFile(const std::string& json);

/// The regions in the store whose root the settings file names. Ends with an error without a store, on a listing
/// that the store did not answer with success, and on a listing or region file that does not read.
Task<AvailableRegionsResponse> GetAvailableRegions(TWKServices::Service& service);
/// Measures `aRegion`'s ping from three health checks in a row, in game time. An error of one leaves it as it was.
Task<> GetServerPing(TWKServices::Service& service, std::shared_ptr<AvailableRegion> aRegion);

/// The relay's constants and its known regions.
class RelayConstants {
public:
    static std::vector<std::shared_ptr<AvailableRegion>>& AvailableRegions() { return availableRegions; }

    /// The settings file's "relay.key", shared with the relay server.
    static std::string CryptoKey();

    /// Fills the list from the store once; a filled list sends nothing.
    static Task<> PopulateAvailableRegions();
    /// The first region whose id is exactly `regionId`.
    static std::shared_ptr<AvailableRegion> FindRegionById(const std::string& regionId);

private:
    static ServerConnectionData Server();

    static inline std::vector<std::shared_ptr<AvailableRegion>> availableRegions;
};

/// Pings the regions not yet measured, all at once, and makes the fastest one the closest and the selected region.
class RegionPinger {
public:
    /// A call during a run measures nothing and ends with that run.
    static Task<> PingAllRegions();
    /// Fills the list from the region store, once, and then measures and selects the closest region. Fails without a
    /// store, or when the store does not answer.
    static Task<> FindRegions();

private:
    static inline std::optional<Task<>> currentPingTaskCompletionSource;
};

/// In a development build, R lists the regions of the store.
class ServiceTests : public Component {
public:
    void Update() override;
};

/// Gives `root` the relay service's connector, whose calls go to the selected region, and in a development build the
/// region test.
void AddRelayServices(GameObject& root);

}  // namespace tarnwick
