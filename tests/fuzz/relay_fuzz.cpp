// Reads whatever arrives as what the relay servers answer: the first byte picks the reader, the rest is its input.
// The records of an exchange are JSON; the service's answers are relay messages, as JSON or on the wire. A reader
// may refuse only by throwing; what it read must be written again.

#include "engine/net/http.h"
#include "fuzz/fuzz_boot.h"
#include "sdk/relay/relay_client.h"
#include "sdk/relay/relay_service.h"

namespace tarnwick {
namespace {

void ReadAnswer(const std::string& type, const std::string& body, Relay::Message& into) {
    HttpResponse response{.status = 200, .body = body, .contentType = type};
    if (!TWKServices::GenerateResponse(response, into)) return;
    // Both forms of what was read are read again.
    response = {.status = 200, .body = TWKServices::Detail::ToWire(into), .contentType = "application/x-protobuf"};
    TWKServices::GenerateResponse(response, into);
    response = {.status = 200, .body = TWKServices::Detail::ToJson(into), .contentType = "application/json"};
    TWKServices::GenerateResponse(response, into);
}

}  // namespace
}  // namespace tarnwick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    fuzz::Boot(fuzz::Depth::Engine);
    if (size == 0) return 0;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string type = data[0] & 1 ? "application/json" : "application/x-protobuf";
    try {
        switch (data[0] >> 1 & 7) {
            case 0: RelayMessageId(input); break;
            case 1: {
                const MPSDResponseMessage message = MPSDResponseMessage::ToMessage(input);
                if (MPSDResponseMessage::ToMessage(message.ToString()).ToString() != message.ToString()) std::abort();
                break;
            }
            case 2: {
                Relay::GetGameServerResponse answer;
                ReadAnswer(type, input, answer);
                break;
            }
            case 3: {
                Relay::GetNextAvailableServerResponse answer;
                ReadAnswer(type, input, answer);
                break;
            }
            case 4: {
                Relay::GetIpResponse answer;
                ReadAnswer(type, input, answer);
                break;
            }
            default: {
                Relay::ServiceError answer;
                ReadAnswer(type, input, answer);
                break;
            }
        }
    } catch (const std::exception&) {
    }
    return 0;
}

std::vector<tarnwick::Bytes> tarnwick::fuzz::Seeds() {
    using namespace tarnwick;
    const auto seed = [](int reader, bool json, const std::string& text) {
        Bytes bytes{static_cast<std::uint8_t>(reader << 1 | (json ? 1 : 0))};
        bytes.insert(bytes.end(), text.begin(), text.end());
        return bytes;
    };
    Relay::GetGameServerResponse server;
    server.set_serverip("10.0.0.7");
    server.set_serverport(7777);
    Relay::ServiceError error;
    error.set_errorcode(404);
    error.set_path("/game-server");
    return {
        seed(0, true, R"({"ID":"7f3a","Type":"Join"})"),
        seed(1, true, R"({"ID":"7f3a","IsSuccess":true,"Response":"{\"Port\":7777}"})"),
        seed(2, true, TWKServices::Detail::ToJson(server)),
        seed(2, false, TWKServices::Detail::ToWire(server)),
        seed(5, true, TWKServices::Detail::ToJson(error)),
        seed(5, false, TWKServices::Detail::ToWire(error)),
    };
}
