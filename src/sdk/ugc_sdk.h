#pragma once

#include <string>

namespace tarnwick {

/// Our side of the service that holds shared levels. So far it only knows who is signed in.
class UgcSdk {
public:
    struct Credentials {
        std::string provider;
        std::string providerApp;
        std::string playerId;
        std::string playerToken;
    };

    static void Init() { credentials = {}; }
    static void Login(Credentials given) { credentials = std::move(given); }
    static const std::string& PlayerId() { return credentials.playerId; }

private:
    static inline Credentials credentials;
};

}  // namespace tarnwick
