#pragma once

#include <stdexcept>
#include <string>

namespace tarnwick {

/// A request that is turned down, with the HTTP status that says why.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& reason) : std::runtime_error(reason), status(status) {}
    int status;
};

}  // namespace tarnwick
