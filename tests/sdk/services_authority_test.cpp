/*
 * Checks, with real HTTPS requests to two loopback services, that an added certificate authority
 * counts only for requests to the addresses it was given with. The trust is set apart from the
 * requests and holds until the next TrustAuthority call, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "engine/net/http.h"
#include "support/relay_fakes.h"

namespace tarnwick {
namespace {

FakeRelayService::Answer Fine(const FakeRelayService::Seen&) { return {200, "application/json", "{}"}; }

// Two servers on one host with one certificate: only the port tells the service's address from another.
TEST(ServicesAuthority, IsTrustedForTheServicesOwnAddressesAlone) {
    const LoopbackCertificate certificate(std::filesystem::path(testing::TempDir()) / "services-authority");
    const FakeRelayService service(certificate, Fine);
    const FakeRelayService elsewhere(certificate, Fine);
    const std::string serviceUrl = fmt::format("https://127.0.0.1:{}", service.port);
    const std::string elsewhereUrl = fmt::format("https://127.0.0.1:{}", elsewhere.port);
    const auto reached = [](std::string url, std::string caFile = {}) {
        return Http::SendAndWait({.url = std::move(url), .timeout = 10, .caFile = std::move(caFile)}).Ok();
    };
    EXPECT_FALSE(reached(serviceUrl + "/health")) << "the system's authorities do not know it";

    // The /content path must not narrow the trust: /health and ?anything on the same host and port
    // are still reached. The empty and the plain http entries must not spoil the first.
    Http::TrustAuthority(certificate.certificate, {serviceUrl + "/content", "", "http://127.0.0.1:1/boards/"});
    EXPECT_TRUE(reached(serviceUrl + "/health"));
    EXPECT_TRUE(reached(serviceUrl + "?anything"));
    EXPECT_FALSE(reached(elsewhereUrl + "/health"));
    EXPECT_TRUE(reached(elsewhereUrl + "/health", certificate.certificate)) << "a request's own authority holds";

    // Takes the trust back, for later tests in this process too.
    Http::TrustAuthority("", {});
    EXPECT_FALSE(reached(serviceUrl + "/health"));
}

}  // namespace
}  // namespace tarnwick
