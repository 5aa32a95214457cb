/*
 * Tracks how far the analytics start-up has come in one static stage; the key and channel
 * arguments are accepted and ignored.
 */
#include "sdk/analytics_sdk.h"

#include "sdk/launch.h"

namespace tarnwick {

std::string AnalyticsSdk::AppKey() { return SettingsFile::Text("analytics.appKey"); }

void AnalyticsSdk::PreInit(const std::string& /*appKey*/, const std::string& /*channel*/) {
    stage = Stage::PreInitialized;
}

void AnalyticsSdk::Init(const std::string& /*appKey*/, const std::string& /*channel*/) { stage = Stage::Started; }

}  // namespace tarnwick
