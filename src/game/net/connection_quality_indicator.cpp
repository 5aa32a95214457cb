#include "game/net/connection_quality_indicator.h"

#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/net/host_silence.h"
#include "game/net/lobby_manager.h"

namespace tarnwick {

void ConnectionQualityIndicator::Update() {
    const Ref<LobbyManager> session = LobbyManager::Instance();
    // A host that went silent has no round trip left to grade: the last one stands, however good it was.
    if (session && HostIsSilent(*session)) {
        qualityText->SetEnabled(true);
        qualityText->text = "● " + Translate("Network/Host Silent");
        qualityText->color = poorColour;
        return;
    }
    ShowQuality(session && session->IsInOnlineGame() ? session->GetConnectionQuality() : ConnectionQuality::GREAT);
}

void ConnectionQualityIndicator::ShowQuality(ConnectionQuality quality) {
    qualityText->SetEnabled(quality < ConnectionQuality::GOOD);
    if (!qualityText->IsEnabled()) return;
    qualityText->text = "● " + Translate("Network/Poor Connection");
    qualityText->color = quality == ConnectionQuality::POOR ? poorColour : slowColour;
}

}  // namespace tarnwick
