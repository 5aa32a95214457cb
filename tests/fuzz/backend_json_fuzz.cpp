// Reads whatever arrives as the back end's answers. Its reader refuses only with its own error; what it read can be
// written, and read again.
#include "fuzz/fuzz_boot.h"
#include "game/services/backend_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    fuzz::Boot(fuzz::Depth::Engine);
    try {
        // Bytes that are not UTF-8 are written as U+FFFD, which can make two keys of a map one; from the first
        // text written on, reading and writing again changes nothing.
        const std::string written =
            BackendJson::To(BackendJson::From(std::string(reinterpret_cast<const char*>(data), size)));
        const std::string again = BackendJson::To(BackendJson::From(written));
        if (BackendJson::To(BackendJson::From(again)) != again) std::abort();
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
