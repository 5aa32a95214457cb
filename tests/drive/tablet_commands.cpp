// Works the tablet's rules as a player's dialog would, and shows the rules that this machine plays by.

#include "drive/drive.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "game/blocks/placeable.h"
#include "game/core/point_block_type.h"
#include "game/frame/modifiers.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"
#include "game/tablet/modifier_rows.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_block_list.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_styled_object.h"

namespace tarnwick::drive {
namespace {

Ref<Tablet> SceneTablet() {
    for (const auto& tablet : GameObject::FindAllOfType<Tablet>(Search::IncludeInactive)) return tablet;
    return nullptr;
}

TabletRulesScreen& Rules() {
    const auto tablet = SceneTablet();
    if (!tablet || !tablet->rulesScreen) throw std::runtime_error("there is no tablet; add one with tablet-add");
    return *tablet->rulesScreen;
}

/// A tablet of its own, for a scene whose book has none yet. Its rules screen hears what the others send.
const Command add("tablet-add", [](Arguments&, Json&) {
    if (!SceneTablet()) Instantiate(Templates::Get("RuleTablet"));
    // The hub's book has a tablet of its own, which sets up its screens and who may edit only when first shown.
    if (const auto tablet = SceneTablet(); tablet && tablet->rulesScreen) {
        tablet->rulesScreen->Initialize();
        tablet->rulesScreen->DisableUIforClient();
    }
});

const Command rules("rules", [](Arguments&, Json& answer) {
    const RoomRules& settings = RoomRules::Instance();
    const Modifiers& mods = Modifiers::Instance();
    Json modifiers = Json::object();
    for (const ModifierRow& row : ModifierRow::All()) modifiers[row.key] = row.Get(mods);
    Json points = Json::array();
    for (int type = 0; type <= static_cast<int>(PointBlockType::Fourth); ++type) {
        const auto point = static_cast<PointBlockType>(type);
        if (type == static_cast<int>(PointBlockType::Suicide)) continue;
        points.push_back(
            {settings.PointTypeValue(point), settings.PointTypeEnabled(point), settings.AlwaysAwardPointType(point)});
    }
    Json blocks = Json::array();
    const int count = static_cast<int>(RulePresets::Instance().defaultRuleset->blocks.size());
    for (int index = 0; index < count; ++index) blocks.push_back(settings.GetBlockFrequency(index));
    answer["rules"] = {
        {"maxScore", settings.MaxScore()},
        {"limit", static_cast<int>(settings.gameLimitType)},
        {"rounds", settings.MaxRounds()},
        {"time", settings.MaxTime()},
        {"placeTime", settings.placeTime},
        {"runTimer", settings.runTimerLimit},
        {"doubleBox", static_cast<int>(settings.doublePartyBox)},
        {"pieces", settings.creativePiecesPerRound},
        {"respawn", static_cast<int>(settings.respawnMode)},
        {"respawns", settings.numRespawns},
        {"partyBox", static_cast<int>(settings.partyBoxMode)},
        {"modifiers", modifiers},
        {"points", points},
        {"blocks", blocks},
    };
    answer["authority"] = TabletRulesScreen::IsRulesAuthority();
    if (const auto tablet = SceneTablet(); tablet && tablet->rulesScreen) {
        const TabletRulesScreen& screen = *tablet->rulesScreen;
        answer["dirty"] = screen.rulesDirty;
        answer["locked"] = !screen.clientDisableGroups.empty() && screen.clientDisableGroups.front()->disabled;
    }
});

/// `rule NUMBER choose INDEX` presses a choice; `rule NUMBER plus|minus TIMES` steps and accepts.
const Command rule("rule", [](Arguments& args, Json&) {
    TabletRulesScreen& screen = Rules();
    TabletModalOverlay& modal = *screen.modalOverlay;
    const auto which = static_cast<TabletRule>(args.Int());
    const std::string action = args.Word();
    const int amount = args.Int();
    screen.OpenModalOverlay(which);
    if (action == "choose") return modal.OnSelectChoice(amount);
    for (int i = 0; i < amount; ++i) action == "plus" ? modal.OnClickPlus() : modal.OnClickMinus();
    modal.OnAccept();
});

const Command preset("rule-preset",
                     [](Arguments& args, Json&) { Rules().LoadPreset(args.Int(), true, true, true, true); });

/// `rule-point TYPE plus|minus`, as the point page's keys do.
const Command point("rule-point", [](Arguments& args, Json&) {
    const auto type = static_cast<PointBlockType>(args.Int());
    Rules().StepPoint(type, args.Word() == "plus");
});

/// `rule-blocks plus|minus|off|on`, for every block at once.
const Command blocks("rule-blocks", [](Arguments& args, Json&) {
    TabletBlockList& list = *Rules().tabletBlockList;
    const std::string action = args.Word();
    if (action == "plus") list.OnClickEverythingPlus();
    if (action == "minus") list.OnClickEverythingMinus();
    if (action == "off") list.OnClickFilterNone();
    if (action == "on") list.OnClickFilterAll();
});

/// `rule-block NAME STEP`: one block's frequency, as its card's keys set it; the change goes to everybody.
const Command block("rule-block", [](Arguments& args, Json&) {
    const std::string name = args.Word();
    const int step = args.Int();
    for (const auto& card : Rules().tabletBlockList->tabletBlocks) {
        if (!card || !card->block || card->block->name != name) continue;
        card->SetProbability(step, true);
        card->SendPendingChange();
        return;
    }
    throw std::runtime_error("no card for " + name);
});

/// What the modifiers make of the game now, in the numbers that the game itself reads.
const Command inForce("mods", [](Arguments&, Json& answer) {
    const Modifiers& m = Modifiers::Instance();
    answer["applied"] = m.ModsApplied();
    answer["mods"] = {
        {"gravity", m.Gravity()},
        {"jump", m.JumpSpeed()},
        {"sprint", m.SprintSpeed()},
        {"wallJumpsOff", m.WallJumpsDisabled()},
        {"wallSlidesOff", m.WallSlidesDisabled()},
        {"gameSpeed", m.GameSpeed()},
        {"timeScale", Time::Scale()},
        {"dance", m.DanceInvincibility()},
        {"invisibleMoving", m.InvisibleWhenMoving()},
        {"invisibleStill", m.InvisibleWhenStationary()},
        {"mirrorControls", m.MirrorControls()},
        {"platforms", m.PlatformMoveSpeed()},
        {"fireRate", m.RateOfFire()},
        {"airJumps", m.MaxAirJumps()},
        {"explosions", m.ProjectilesExplode() ? m.ProjectileExplosionScale() : 0},
        {"size", m.CharacterScale()},
        {"jetpack", m.JetpackMode()},
        {"afterDeath", static_cast<int>(m.PostDeathBehavior())},
        {"flip", static_cast<int>(m.CameraFlipping())},
        {"meteors", m.DoomsdayMeteorsEnabled() ? m.DoomsdayMeteorsDelay() + 1 : 0},
        {"lava", m.DoomsdayLavaEnabled() ? m.DoomsdayLavaDelay() + 1 : 0},
        {"bumping", m.PlayerPlayerCollisions()},
        {"shotSpeed", m.ProjectileSpeed()},
        {"slippery", m.Frictionless()},
    };
});

const Command randomize("rule-random", [](Arguments&, Json&) { Rules().OnClickRandomizeModifiers(); });

}  // namespace
}  // namespace tarnwick::drive
