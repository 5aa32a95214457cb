/*
 * Asks an Agones allocator for a game server and returns its name, address and first port as a
 * room host. ClusterHosts wraps the options in a function, and a call of it opens a client of its
 * own, posts one request and either returns a host or throws.
 */
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "server/allocators.h"

namespace tarnwick {
namespace {

using Json = nlohmann::json;

std::unique_ptr<RoomHost> Allocate(const ClusterOptions& options, const Annotations& annotations) {
    httplib::Client client(options.url, options.certificateFile, options.keyFile);
    if (!client.is_valid()) throw std::runtime_error("the allocator's address, certificate or key cannot be used");
    if (!options.caFile.empty()) client.set_ca_cert_path(options.caFile);
    client.enable_server_certificate_verification(true);
    client.set_connection_timeout(5);
    client.set_read_timeout(10);

    // The braces around matchLabels make the selectors a list that holds one object, which picks
    // servers by their fleet label.
    const Json request{{"namespace", options.nameSpace},
                       {"gameServerSelectors", {{{"matchLabels", {{"agones.dev/fleet", "tarnwick"}}}}}},
                       {"metadata", {{"annotations", annotations}}}};
    const auto answer = client.Post("/gameserverallocation", request.dump(), "application/json");
    if (!answer) throw std::runtime_error("the allocator is out of reach: " + httplib::to_string(answer.error()));
    if (answer->status != 200) throw std::runtime_error("the allocator answered " + std::to_string(answer->status));

    // Parsed without exceptions, whose messages would quote the answer and with it the credential.
    const Json server = Json::parse(answer->body, nullptr, false);
    // An answer that was not JSON is a discarded value here, and the first at() on it throws.
    auto host = std::make_unique<RoomHost>();
    host->address = {server.at("gameServerName"), server.at("address"), server.at("ports").at(0).at("port")};
    return host;
}

}  // namespace

// The options are captured by value, so the allocator outlives this call's argument.
HostAllocator ClusterHosts(ClusterOptions options) {
    while (options.url.ends_with('/')) options.url.pop_back();
    return [options](const Annotations& annotations) { return Allocate(options, annotations); };
}

}  // namespace tarnwick
