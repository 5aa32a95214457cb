#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

/// The result codes that a console's services answer with, by name, for log lines. This platform has none of those
/// services, and nothing asks it yet.
class PlatformErrors {
public:
    /// "UNKNOWN" for a code that is not in the table. The table is built on the first call.
    static std::string GetErrorFromNumber(std::uint32_t hresult);
    /// How many times the table has been built: once at most.
    static int TablesBuilt();
};

}  // namespace tarnwick
