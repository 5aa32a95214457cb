#include "engine/core/resets.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace tarnwick {
namespace {

struct Reset {
    Resets::Span span;
    std::function<void()> forget;
};

// Reached from other files' initializers, so built on first use.
std::vector<Reset>& All() {
    static std::vector<Reset> all;
    return all;
}

}  // namespace

bool Resets::Add(Span span, std::function<void()> reset) {
    All().push_back({span, std::move(reset)});
    return true;
}

void Resets::End(Span span) {
    for (const Reset& reset : All()) {
        if (reset.span <= span) Guarded("a reset", reset.forget);
    }
}

}  // namespace tarnwick
