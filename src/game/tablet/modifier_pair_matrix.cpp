/*
 * Draws a set of modifiers and writes a random setting for each into a ModSource. The first is
 * taken from the candidate list without regard to weights; the others are drawn by the weights in
 * the first one's row of the table, and each leaves the list once picked. Values are set only when
 * the set is complete. The candidates, the table and the switch that sets the values must agree,
 * so a new modifier needs an entry in all three.
 */
#include "game/tablet/modifier_pair_matrix.h"

#include <array>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/frame/mod_source.h"
#include "game/frame/modifiers.h"

namespace tarnwick {
namespace {

// Each rule here has a case in DoRandomizeModifier and weights in the table below. One without a
// case would use up a pick and change nothing, and one listed twice could be picked twice.
constexpr TabletRule kCandidates[] = {
    TabletRule::ModifierGravity,
    TabletRule::ModifierJumpSpeed,
    TabletRule::ModifierSprintSpeed,
    TabletRule::ModifierWallJumpsDisabled,
    TabletRule::ModifierGameSpeed,
    TabletRule::ModifierDanceInvincibility,
    TabletRule::ModifierPlatformSpeed,
    TabletRule::ModifierRateOfFire,
    TabletRule::ModifierMultiJump,
    TabletRule::ModifierProjectilesExplode,
    TabletRule::ModifierCharacterSize,
    TabletRule::ModifierJetpackMode,
    TabletRule::ModifierPostDeathBehaviorMode,
    TabletRule::ModifierMirrorLevel,
    TabletRule::ModifierDoomsdayMeteors,
    TabletRule::ModifierDoomsdayLava,
    TabletRule::ModifierPlayerPlayerCollisions,
    TabletRule::ModifierProjectileSpeed,
    TabletRule::ModifierInvisibility,
    TabletRule::ModifierFrictionless,
};

using Row = std::array<float, ModifierPairMatrix::kColumns>;

// Movement goes with movement, shots with shots, and the world's hazards with whatever makes them harder to dodge.
// Columns 4, 7, 8, 9, 22 and 23 are modifiers that are never drawn.
constexpr std::array<Row, ModifierPairMatrix::kRows> kValues = {{
    // 1000 gravity
    {1,      .7146f, .5068f, .0875f, 0,      .2712f, .4493f, 0,      0,      0, .3577f, .3865f, .6026f,
     .1844f, .2718f, .0737f, .3813f, .0357f, .1419f, .0992f, .1787f, .0486f, 0, 0,      .1022f, .0298f},
    // 1001 jump speed
    {.6912f, 1,      .4420f, .1210f, 0,      .2305f, .3011f, 0,      0,      0, .2950f, .1480f, .7010f,
     .1120f, .3560f, .1830f, .2240f, .0510f, .2010f, .1760f, .1950f, .0640f, 0, 0,      .0880f, .1310f},
    // 1002 sprint speed
    {.4810f, .4390f, 1,      .1020f, 0,      .3950f, .2240f, 0,      0,      0, .3310f, .1270f, .2630f,
     .0920f, .2170f, .1190f, .2880f, .0610f, .1640f, .1390f, .3120f, .0880f, 0, 0,      .1150f, .4420f},
    // 1003 wall jumps disabled
    {.0950f, .1330f, .1040f, 1,      0,      .0610f, .0820f, 0,      0,      0, .0710f, .0530f, .3860f,
     .0420f, .0690f, .2110f, .0900f, .0230f, .0570f, .0480f, .0610f, .0190f, 0, 0,      .0310f, .0240f},
    // 1004 wall slides disabled: never drawn
    {},
    // 1005 game speed
    {.2590f, .2130f, .3820f, .0560f, 0,      1,      .1890f, 0,      0,      0, .4120f, .4430f, .1710f,
     .2010f, .1560f, .0830f, .2210f, .0440f, .2960f, .2730f, .1480f, .3920f, 0, 0,      .0770f, .0350f},
    // 1006 dance invincibility
    {.4410f, .2860f, .2170f, .0780f, 0,      .1760f, 1,      0,      0,      0, .1650f, .2870f, .1930f,
     .3210f, .1840f, .0590f, .4680f, .0380f, .3310f, .2990f, .2560f, .1730f, 0, 0,      .2110f, .1040f},
    {},
    {},
    {},  // 1007, 1008 and 1009 are never drawn
    // 1010 platform speed
    {.3480f, .2810f, .3190f, .0660f, 0,      .4050f, .1620f, 0,      0,      0, 1, .2590f, .2270f,
     .1180f, .2110f, .0910f, .1970f, .1120f, .1390f, .2240f, .1640f, .1780f, 0, 0, .0640f, .3690f},
    // 1011 rate of fire
    {.3720f, .1380f, .1210f, .0480f, 0,      .4260f, .2790f, 0,      0,      0, .2480f, 1,      .1290f,
     .7760f, .1930f, .1040f, .2590f, .0370f, .3980f, .1420f, .1380f, .7120f, 0, 0,      .1780f, .0560f},
    // 1012 multi-jump
    {.5920f, .6830f, .2540f, .3730f, 0,      .1640f, .1860f, 0,      0,      0, .2180f, .1230f, 1,
     .1050f, .2740f, .2470f, .2120f, .0810f, .2310f, .2640f, .1820f, .0710f, 0, 0,      .0920f, .2190f},
    // 1013 projectile explosions
    {.1790f, .1080f, .0890f, .0410f, 0,      .1930f, .3090f, 0,      0,      0, .1140f, .7540f, .1010f,
     1,      .2310f, .0480f, .2980f, .0290f, .4260f, .1170f, .1560f, .6830f, 0, 0,      .0960f, .1370f},
    // 1014 character size
    {.2650f, .3420f, .2090f, .0670f, 0,      .1510f, .1760f, 0,      0,      0, .2030f, .1850f, .2650f,
     .2240f, 1,      .0890f, .2420f, .1310f, .1780f, .1620f, .3870f, .1190f, 0, 0,      .1410f, .2160f},
    // 1015 jetpacks
    {.0720f, .1760f, .1140f, .2030f, 0,      .0800f, .0570f, 0,      0,      0, .0880f, .1000f, .2380f,
     .0470f, .0860f, 1,      .0930f, .0310f, .1880f, .1540f, .0750f, .0370f, 0, 0,      .0280f, .0620f},
    // 1016 post-death behaviour
    {.3710f, .2160f, .2780f, .0870f, 0,      .2140f, .4550f, 0,      0,      0, .1900f, .2500f, .2050f,
     .2900f, .2340f, .0900f, 1,      .0460f, .2830f, .2610f, .4890f, .1620f, 0, 0,      .3870f, .3930f},
    // 1017 mirror level
    {.0350f, .0490f, .0590f, .0220f, 0, .0430f, .0370f, 0,      0,      0, .1090f, .0360f, .0790f,
     .0280f, .1270f, .0300f, .0450f, 1, .0560f, .0520f, .0410f, .0260f, 0, 0,      .0080f, .0700f},
    // 1018 doomsday meteors
    {.1380f, .1950f, .1590f, .0550f, 0,      .2870f, .3220f, 0,      0,      0, .1350f, .3860f, .2240f,
     .4130f, .1730f, .1830f, .2750f, .0540f, 1,      .0900f, .2090f, .2960f, 0, 0,      .0890f, .2730f},
    // 1019 doomsday lava
    {.0960f, .1710f, .1350f, .0460f, 0,      .2650f, .2900f, 0,      0,      0, .2170f, .1380f, .2560f,
     .1130f, .1570f, .1500f, .2530f, .0500f, .0870f, 1,      .1760f, .1070f, 0, 0,      .0620f, .2950f},
    // 1020 player collisions
    {.1730f, .1890f, .3020f, .0590f, 0,      .1430f, .2480f, 0, 0,      0, .1590f, .1340f, .1760f,
     .1510f, .3750f, .0730f, .4740f, .0400f, .2030f, .1710f, 1, .1220f, 0, 0,      .1190f, .5450f},
    // 1021 projectile speed
    {.0470f, .0620f, .0850f, .0180f, 0,      .3800f, .1680f, 0,      0, 0, .1730f, .6900f, .0690f,
     .6620f, .1150f, .0360f, .1570f, .0250f, .2870f, .1040f, .1180f, 1, 0, 0,      .0950f, .4420f},
    {},
    {},  // 1022 and 1023 are settings of the tree house
    // 1024 invisibility
    {.0990f, .0850f, .1120f, .0300f, 0,      .0750f, .2050f, 0,      0,      0, .0620f, .1730f, .0890f,
     .0930f, .1370f, .0270f, .3750f, .0080f, .0860f, .0600f, .1150f, .0920f, 0, 0,      1,      .0140f},
    // 1025 frictionless
    {.1024f, .0955f, .0961f, .0187f, 0,      .0329f, .1111f, 0,      0,      0, .0375f, .0623f, .2287f,
     .1412f, .2214f, .0643f, .4048f, .0718f, .2816f, .3041f, .5622f, .4556f, 0, 0,      .0141f, 1},
    // 1026, the touch stick, is no modifier to draw; its row is kept for the table's shape.
    {.0500f, .0500f, .0500f, .0500f, 0,      .0500f, .0500f, 0,      0,      0, .0500f, .0500f, .0500f,
     .0500f, .0500f, .0500f, .0500f, .0500f, .0500f, .0500f, .0500f, .0500f, 0, 0,      .0500f, .0500f},
}};

// Adds up a row without its diagonal, the weight of a modifier with itself. Gravity's row comes to
// about 4.92. Row 26 has no column of its own and gives 0. The caller must already have checked
// that the row is in range.
float RowSum(int row) {
    if (row >= ModifierPairMatrix::kColumns) return 0;
    float sum = 0;
    for (int column = 0; column < ModifierPairMatrix::kColumns; ++column) {
        if (column != row) sum += kValues[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    return sum;
}

// The draw starts at 1, so entry 0 is left out, and the upper bound is exclusive: a table of 5
// gives 1 to 4. The table needs at least two entries for there to be anything to draw.
int NonDefault(std::size_t tableLength) { return Random::Range(1, static_cast<int>(tableLength)); }

}  // namespace

// The order of the two counts: gravity then jump speed has .7146, but jump speed then gravity
// .6912. In a draw the row is the first modifier picked and the column the candidate being
// weighed.
float ModifierPairMatrix::GetValue(int row, int column, bool normalize) {
    // Negative numbers must be caught before the casts to an unsigned type, which would turn them
    // into huge indexes.
    if (row < 0 || column < 0 || row >= kRows || column >= kColumns) {
        Log::Warning("Invalid values given for modifier matrix: {} x {}", row, column);
        return 0;
    }
    const float value = kValues[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    if (!normalize) return value;
    const float sum = RowSum(row);
    // The empty rows and row 26 have the sum 0 and would otherwise divide by zero. Gravity with
    // jump speed gives .7146 / 4.9235, about 0.145.
    return sum > 0 ? value / sum : 0;
}

// Modifiers that are not picked keep the values that mods already holds. A count of 0 or less
// changes nothing, and a count above the number of candidates picks each of them once.
void ModifierPairMatrix::RandomizeModifiers(ModSource& mods, int count) {
    if (count <= 0) return;
    // A copy, from which each pick is erased, so that no modifier is drawn twice.
    std::vector<TabletRule> left(std::begin(kCandidates), std::end(kCandidates));
    std::vector<TabletRule> picked;
    const int firstIndex = Random::Range(0, static_cast<int>(left.size()));
    const TabletRule first = left[static_cast<std::size_t>(firstIndex)];
    picked.push_back(first);
    left.erase(left.begin() + firstIndex);
    // Each further pick is weighed against the first modifier only, not against the others picked
    // since.
    for (int pick = 1; pick < count && !left.empty(); ++pick) {
        float chance = Random::Value();
        std::size_t index = 0;
        // Takes the weights off the chance until it is used up. After gravity, a chance of 0.2
        // loses 0.145 for jump speed, leaving 0.055, and then 0.103 for sprint speed, which takes
        // it below zero, so sprint speed is picked. Stopping at the last index keeps the result
        // valid when the weights do not use up the chance, as can happen through rounding.
        while (index + 1 < left.size()) {
            chance -= GetValue(first, left[index], true);
            if (chance <= 0) break;
            ++index;
        }
        picked.push_back(left[index]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
    }
    for (const TabletRule rule : picked) DoRandomizeModifier(mods, rule);
}

// Changes one field of mods, and reads the shared Modifiers only for the lengths of its tables. A
// rule without a case is logged and leaves mods as it is.
void ModifierPairMatrix::DoRandomizeModifier(ModSource& mods, TabletRule rule) {
    using enum TabletRule;
    Log::Warning("Randomizing modifier: {}", static_cast<int>(rule));
    const Modifiers& m = Modifiers::Instance();
    // For the settings that are not drawn from a table of values; 0 is left out here as well. It
    // is drawn on each call, even when the rule has no use for it.
    const int choice = Random::Range(1, Modifiers::kChoiceCount);
    switch (rule) {
        case ModifierGravity: mods.gravityMode = NonDefault(m.gravityValues.size()); break;
        case ModifierJumpSpeed: mods.jumpSpeedMode = NonDefault(m.jumpSpeedValues.size()); break;
        case ModifierSprintSpeed: mods.sprintSpeedMode = NonDefault(m.sprintModifiers.size()); break;
        case ModifierWallJumpsDisabled: mods.wallJumpsDisabled = true; break;
        case ModifierGameSpeed: mods.gameSpeedMode = NonDefault(m.gameSpeedValues.size()); break;
        case ModifierDanceInvincibility: mods.danceInvincibility = true; break;
        case ModifierPlatformSpeed: mods.platformSpeedMode = NonDefault(m.platformMoveSpeedValues.size()); break;
        case ModifierRateOfFire: mods.rateOfFireMode = NonDefault(m.rateOfFireValues.size()); break;
        case ModifierMultiJump: mods.multiJumpMode = NonDefault(m.multiJumpValues.size()); break;
        // The largest explosion is never drawn.
        case ModifierProjectilesExplode:
            // With 5 scales this draws from 1 to 3. The table needs three entries or more, since
            // its last is taken off as well as entry 0.
            mods.projectileExplosionMode = NonDefault(m.projectileExplosionScales.size() - 1);
            break;
        case ModifierCharacterSize: mods.characterSizeMode = NonDefault(m.characterScales.size()); break;
        case ModifierJetpackMode: mods.jetpackMode = true; break;
        case ModifierPostDeathBehaviorMode: mods.postDeathBehaviorMode = choice; break;
        case ModifierMirrorLevel: mods.cameraFlipMode = choice; break;
        case ModifierDoomsdayMeteors: mods.doomsdayMeteorsMode = NonDefault(m.doomsdayModifierTimes.size()); break;
        case ModifierDoomsdayLava: mods.doomsdayLavaMode = NonDefault(m.doomsdayModifierTimes.size()); break;
        case ModifierPlayerPlayerCollisions: mods.playerPlayerCollisions = true; break;
        case ModifierProjectileSpeed: mods.projectileSpeedMode = NonDefault(m.projectileSpeedValues.size()); break;
        case ModifierInvisibility: mods.invisibilityMode = choice; break;
        case ModifierFrictionless: mods.frictionless = true; break;
        default: break;
    }
}

}  // namespace tarnwick
