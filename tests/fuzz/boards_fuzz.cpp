// Sends whatever arrives as the values of a board call's query, signed and stamped as the game signs them, so that
// every input gets past the signature to the board's own reading: the first byte picks the call (and whether the
// player's credential comes along), the rest are the values, one a line.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_boot.h"
#include "fuzz/service_harness.h"

namespace tarnwick::fuzz {
namespace {

std::vector<std::string> Lines(std::string_view text, std::size_t count) {
    std::vector<std::string> lines;
    while (lines.size() + 1 < count) {
        const auto end = text.find('\n');
        if (end == std::string_view::npos) break;
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    lines.emplace_back(text);
    lines.resize(count);
    return lines;
}

Bytes BoardCall(std::uint8_t choice, std::string_view values) {
    const Service& service = RunningService();
    using namespace std::chrono;
    const std::string stamp =
        std::to_string(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    const std::string credential = choice & 0x80 ? std::string(kOwnCredential) : "";
    switch ((choice & 0x7f) % 3) {
        case 0: {
            const auto v = Lines(values, 3);  // MapId, Type, Fields
            return Request(
                "GET",
                "/boards/PruvStatisticsR?" +
                    SignedQuery(service.keys, {{"MapId", v[0]}, {"Type", v[1]}, {"Fields", v[2]}, {"Timestamp", stamp}},
                                {v[0], stamp}),
                credential);
        }
        case 1: {
            const auto v = Lines(values, 4);  // LbType, MapId, Score, Member
            return Request(
                "GET",
                "/boards/PruvLbR?" +
                    SignedQuery(
                        service.keys,
                        {{"LbType", v[0]}, {"MapId", v[1]}, {"Score", v[2]}, {"Member", v[3]}, {"Timestamp", stamp}},
                        {v[0], v[1], v[2], v[3], stamp}),
                credential);
        }
        default: {
            const auto v = Lines(values, 2);  // MapId, Member
            return Request("GET",
                           "/boards/PruvLbG?" + SignedQuery(service.keys,
                                                            {{"MapId", v[0]}, {"Member", v[1]}, {"Timestamp", stamp}},
                                                            {v[0], v[1], stamp}),
                           credential);
        }
    }
}

}  // namespace
}  // namespace tarnwick::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick::fuzz;
    if (size == 0) return 0;
    const std::string_view values(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The store failing is the one answer a bad query may not get.
    if (RunningService().Call(BoardCall(data[0], values), true) >= 500) std::abort();
    return 0;
}

std::vector<tarnwick::Bytes> tarnwick::fuzz::Seeds() {
    using namespace tarnwick;
    const auto seed = [](std::uint8_t choice, const std::string& values) {
        Bytes bytes{choice};
        bytes.insert(bytes.end(), values.begin(), values.end());
        return bytes;
    };
    const std::string member = std::string(kPlayer) + "_Fuzz";
    return {
        seed(0, "level:Farm\nRecord\n[\"share\",\"attempt\"]"),
        seed(0, "ABCDE\nGet\n"),
        seed(0x80 | 1, "Time\nlevel:Farm\n9000\n" + member),
        seed(0x80 | 1, "Point\nCDFHJKM\n12\n" + member),
        seed(1, "Time\nlevel:Farm\n9000\nann_Ann"),
        // A nickname that is no UTF-8, which the board read below once answered with a failure.
        seed(0x80 | 1, "Time\nlevel:Farm\n8000\n" + member + "\xff"),
        seed(2, "level:Farm\n" + member),
        seed(2, "CDFHJKM\nbob_Bob"),
    };
}
