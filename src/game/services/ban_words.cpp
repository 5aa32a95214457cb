/*
 * Words a ban as one translated sentence; the player overload packs its two fields into a Ban and
 * takes the same path.
 */
#include "game/services/ban_words.h"

#include "engine/text/localization.h"
#include "game/services/backend_instance.h"

namespace tarnwick {

std::string BanWords(const Ban& ban) {
    const std::string reason = ban.reason.empty() ? Translate("Online/BanWithoutReason") : ban.reason;
    // An empty end time means a ban without end, so it leaves before the time is cut up.
    if (ban.ends.empty()) return Translate("Online/BannedForGood", reason);
    // "2026-12-29T03:10:09Z" reads as "2026-12-29 03:10 UTC".
    const std::string when =
        ban.ends.size() >= 16 ? ban.ends.substr(0, 10) + " " + ban.ends.substr(11, 5) + " UTC" : ban.ends;
    return Translate("Online/BannedUntil", when, reason);
}

std::string BanWords(const BackendPlayer& player) {
    return player.banned ? BanWords(Ban{player.banEnds, player.banReason}) : "";
}

}  // namespace tarnwick
