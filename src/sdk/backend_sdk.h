#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

/// Our side of the game back end: the address in the settings file's "backend.address". A device signs in with the
/// local account's id and token, and then runs the service's named scripts. Each answer comes in a later frame, on
/// the main thread. A settings file without a back end leaves the client uninitialised, so it is never used.
class BackendSdk : public Component {
public:
    using OnSuccess = std::function<void(const std::string& replyJson)>;
    /// The HTTP status (0 when no answer came), the service's reason code and its message.
    using OnFailure = std::function<void(int status, int reasonCode, const std::string& error)>;

    void SetWrapperName(std::string name) { wrapperName = std::move(name); }
    void Initialise();
    bool Initialised() const { return initialised; }
    bool Authenticated() const { return !session.empty(); }

    /// The next anonymous sign-in uses these. The profile id is not used by our service.
    void SetIdentity(std::optional<std::string> profileId, std::string anonymousId);
    void AuthenticateAnonymously(OnSuccess succeeded, OnFailure failed);
    /// Our service keeps no accounts of its own or of a social network: these fail.
    void AuthenticateUniversal(const std::string& userName, const std::string& password, bool createIfMissing,
                               OnSuccess succeeded, OnFailure failed);
    void AuthenticateFacebook(const std::string& userId, const std::string& accessToken, bool createIfMissing,
                              OnSuccess succeeded, OnFailure failed);
    void ForgetAnonymousId() { anonymousId.clear(); }
    void RunScript(const std::string& scriptName, const std::string& argumentJson, OnSuccess succeeded,
                   OnFailure failed, float timeoutSeconds = 15);
    void Shutdown();

private:
    void Send(std::string path, std::string body, std::string authorization, OnSuccess succeeded, OnFailure failed,
              float timeoutSeconds = 15);

    std::string wrapperName;
    std::string address;
    std::string anonymousId;
    std::string session;
    bool initialised = false;
    int generation = 0;  // a shut-down client drops the answers that are still under way
};

}  // namespace tarnwick
