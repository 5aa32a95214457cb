#pragma once

#include <string>

namespace tarnwick {

/// Our side of the publisher's analytics. There is no service behind it, so nothing leaves the machine.
class AnalyticsSdk {
public:
    enum class Stage { Off, PreInitialized, Started };

    static constexpr const char* kChannel = "QUIB-Android";

    /// The setting "analytics.appKey"; none is built in.
    static std::string AppKey();

    static void PreInit(const std::string& appKey, const std::string& channel);
    static void Init(const std::string& appKey, const std::string& channel);
    static Stage CurrentStage() { return stage; }

private:
    static inline Stage stage = Stage::Off;
};

}  // namespace tarnwick
