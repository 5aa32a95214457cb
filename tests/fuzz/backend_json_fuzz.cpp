// Reads whatever arrives as the back end's answers. Its reader refuses only with its own error; what it read must
// be written and read again to the same text.
#include "fuzz/fuzz_boot.h"
#include "game/services/backend_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    fuzz::Boot(fuzz::Depth::Engine);
    try {
        const BackendValue value = BackendJson::From(std::string(reinterpret_cast<const char*>(data), size));
        const std::string written = BackendJson::To(value);
        if (BackendJson::To(BackendJson::From(written)) != written) std::abort();
    } catch (const BackendJson::Error&) {
    }
    return 0;
}

std::vector<tarnwick::Bytes> tarnwick::fuzz::Seeds() {
    const std::string answers[] = {
        R"({"status":200,"data":{"response":{"banned":false,"banSeconds":0,"codes":["CDFHJKM","K39XHR4"]}}})",
        R"({"error":{"code":40100,"message":"the session is unknown or has expired"}})",
        R"([1.5e3, -2, true, false, null, "tab\tquote\" \u00e9 \ud83d\ude00", {}, [], {"a":[{"b":{}}]},])",
    };
    std::vector<Bytes> seeds;
    for (const std::string& answer : answers) seeds.emplace_back(answer.begin(), answer.end());
    return seeds;
}
