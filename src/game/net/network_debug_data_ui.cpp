/*
 * Refreshes the two byte totals every frame and the rate about once a second, all from NetClient's
 * running counters.
 */
#include "game/net/network_debug_data_ui.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/net/net_client.h"
#include "engine/ui/text.h"
#include "game/net/lobby_manager.h"

namespace tarnwick {

void NetworkDebugDataUI::Update() {
    if (!LobbyManager::Instance()) return;
    const std::uint64_t sent = NetClient::BytesSent(), received = NetClient::BytesReceived();
    mTimeBetweenBytesPerSecondUpdate += Time::UnscaledDelta();
    if (mTimeBetweenBytesPerSecondUpdate >= 1) {
        mTimeBetweenBytesPerSecondUpdate = 0;
        // The growth of the total since the last refresh: from 3000 to 5000 bytes shows 2000 B/s.
        if (bytesPerSecondTxt) bytesPerSecondTxt->text = fmt::format("{} B/s", sent + received - mLastBytesCount);
        // Moves on even without a rate text, so a difference covers one interval only.
        mLastBytesCount = sent + received;
    }
    if (totalBytesSentTxt) totalBytesSentTxt->text = fmt::format("{} B", sent);
    if (totalBytesReceivedTxt) totalBytesReceivedTxt->text = fmt::format("{} B", received);
}

}  // namespace tarnwick
