#pragma once

#include <cstdint>
#include <string>

#include "server/store.h"

namespace httplib {
class Request;
class Server;
}  // namespace httplib

namespace tarnwick {

struct ServiceKeys;

/// How fast accounts may be made: a new name costs a stranger one request, so every limit per account would
/// otherwise cost nothing to step around. An operator raises them for an event where many new players arrive at
/// once, from one address or from everywhere.
struct NewcomerLimits {
    std::int64_t perAddress = 10;
    std::int64_t inAll = 600;
    std::int64_t windowSeconds = 3600;
};

/// Where a player's account is checked, and the only place where one is made. A refusal throws Refusal (a
/// Throttled one while no new account may be made).
class SignIns {
public:
    SignIns(Store& store, NewcomerLimits limits) : store(store), limits(limits) {}

    /// Whether the id and token are the player's; makes the account of an id that never signed in, within the
    /// limits for the address that the request came from. Answers whether the account is new.
    bool SignIn(const httplib::Request& request, const std::string& userId, const std::string& token) const;

    /// The group of addresses that one stranger holds as easily as one: an IPv6 address stands for its /64.
    static std::string AddressGroup(const std::string& address);

private:
    Store& store;
    NewcomerLimits limits;
};

/// POST /content/sessions and POST /backend/auth/device: each takes the game's credential (HTTP Basic) and the
/// local account's user id and token, and answers a session of its own service.
void AddSignInRoutes(httplib::Server& server, Store& store, const ServiceKeys& keys, const NewcomerLimits& limits);

}  // namespace tarnwick
