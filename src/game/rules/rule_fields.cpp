/*
 * Builds the table through which presets, XML, the settings asset and plain numbers all reach the
 * same rule values. Field makes an entry's functions from a pointer to the preset's member, an
 * InForce accessor and the limits, while FromNumber, ReadAttribute and WriteAttribute choose by
 * type how to treat a flag, a choice, a decimal or an integer. Bounds are looked up in the tuning
 * at each use, not when the table is made. The table is made once, on the first call of All.
 */
#include "game/rules/rule_fields.h"

#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/numbers.h"
#include "game/core/enum_names.h"
#include "game/core/game_xml.h"
#include "game/frame/game_tuning.h"
#include "game/frame/tuning_reader.h"
#include "game/rules/game_rule_preset.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

/// Where the rules in force keep a field: a member, or a getter and a setter.
template <class T>
struct InForce {
    // Plain member access: a value set this way is stored unclamped, so the limits have to be
    // applied before it.
    InForce(T RulesInForce::*member)
        : get([member](const RulesInForce& rules) { return rules.*member; }),
          set([member](RulesInForce& rules, T value) { rules.*member = value; }) {}
    // For values behind a setter, which may change what it is given: the score, round and time
    // setters clamp.
    InForce(T (RulesInForce::*getter)() const, void (RulesInForce::*setter)(T))
        : get([getter](const RulesInForce& rules) { return (rules.*getter)(); }),
          set([setter](RulesInForce& rules, T value) { (rules.*setter)(value); }) {}

    std::function<T(const RulesInForce&)> get;
    std::function<void(RulesInForce&, T)> set;
};

const GameTuning& Tuning() { return GameTuning::Instance(); }

/// A number's limits, as a field keeps them.
struct Limits {
    RuleBound low, high;
    // Flags and choices leave both bounds at 0, so they must not be clamped here; their branches
    // below don't use the limits.
    int Clamped(int number) const { return Clamp(number, low.Of(Tuning()), high.Of(Tuning())); }
};

/// A choice comes to its members, and a flag to 0 or 1.
template <class T>
T FromNumber(Limits limits, int number) {
    if constexpr (std::is_same_v<T, bool>) {
        return number != 0;
    } else if constexpr (std::is_enum_v<T>) {
        // Relies on the members being numbered from 0 without gaps. With three members, 7 becomes
        // 2 and -1 becomes 0.
        return static_cast<T>(Clamp(number, 0, static_cast<int>(EnumMembers(T{}).size()) - 1));
    } else {
        return static_cast<T>(limits.Clamped(number));
    }
}

template <class T>
T ReadAttribute(const pugi::xml_node& rules, const char* name, Limits limits, T fallback) {
    if constexpr (std::is_same_v<T, bool>) {
        return GameXml::ParseAttrBool(rules, name, fallback);
    } else if constexpr (std::is_enum_v<T>) {
        return GameXml::ParseAttrEnum(rules, name, fallback);
    } else if constexpr (std::is_same_v<T, float>) {
        return Clamp(GameXml::ParseAttrFloat(rules, name, fallback), static_cast<float>(limits.low.Of(Tuning())),
                     static_cast<float>(limits.high.Of(Tuning())));
    } else {
        // The fallback is clamped as well, as in the decimal branch: a preset value outside the
        // bounds is pulled in even when the attribute is missing.
        return limits.Clamped(GameXml::ParseAttrInt(rules, name, fallback));
    }
}

template <class T>
void WriteAttribute(pugi::xml_node& rules, const char* name, T value) {
    // Choices are saved by name, so renumbering the members leaves old files readable, but
    // renaming one does not.
    if constexpr (std::is_enum_v<T>) {
        GameXml::AddAttribute(rules, name, EnumName(value));
    } else {
        GameXml::AddAttribute(rules, name, value);
    }
}

template <class T>
RuleField Field(const char* name, const char* tuningName, T GameRulePreset::*inPreset, InForce<T> inForce,
                RuleBound low = {}, RuleBound high = {}) {
    const Limits limits{low, high};
    // The lambdas outlive this call, so each keeps its own copy of the accessor that it needs.
    const auto get = inForce.get;
    const auto set = inForce.set;
    RuleField field{name, tuningName, low, high};
    field.put = [inPreset, set](const GameRulePreset& preset, RulesInForce& rules) { set(rules, preset.*inPreset); };
    field.take = [inPreset, get](const RulesInForce& rules, GameRulePreset& preset) { preset.*inPreset = get(rules); };
    // Compares with what the setter let through: under a maximum of 100, a preset's 120 is put in
    // force as 100 and then counts as different.
    field.same = [inPreset, get](const GameRulePreset& preset, const RulesInForce& rules) {
        return preset.*inPreset == get(rules);
    };
    field.read = [inPreset, name, limits](const pugi::xml_node& rules, GameRulePreset& preset) {
        // The preset's present value is the fallback, which is how a missing attribute leaves it
        // unchanged, apart from the clamp.
        preset.*inPreset = ReadAttribute(rules, name, limits, preset.*inPreset);
    };
    field.write = [inPreset, name](const GameRulePreset& preset, pugi::xml_node& rules) {
        WriteAttribute(rules, name, preset.*inPreset);
    };
    field.readTuning = [inPreset, tuningName](TuningReader& tuning, GameRulePreset& preset) {
        // No limits are applied on this way in; a value with a clamping setter is bounded only
        // when it is put in force.
        tuning.Read(tuningName, preset.*inPreset);
    };
    // The cast drops a fraction: a place time of 12.5 is given as 12, here and in number below.
    field.presetNumber = [inPreset](const GameRulePreset& preset) { return static_cast<int>(preset.*inPreset); };
    field.number = [get](const RulesInForce& rules) { return static_cast<int>(get(rules)); };
    field.setNumber = [limits, set](RulesInForce& rules, int number) { set(rules, FromNumber<T>(limits, number)); };
    return field;
}

/// Older files hold a flag here.
void ReadDoublePartyBox(const pugi::xml_node& rules, GameRulePreset& preset) {
    // True becomes TwoPlayers and false becomes Off. Text that isn't a flag goes on to be read as
    // a choice's name.
    if (const auto flag = ParseBool(GameXml::ParseAttrStr(rules, "DoublePartyBox"))) {
        preset.doublePartyBox = *flag ? DoublePartyBox::TwoPlayers : DoublePartyBox::Off;
    } else {
        preset.doublePartyBox = GameXml::ParseAttrEnum(rules, "DoublePartyBox", preset.doublePartyBox);
    }
}

// Only reading is replaced. Writing stays that of Field, so a saved preset holds the choice's name
// and not a flag.
RuleField ReadingWith(RuleField field, void (*read)(const pugi::xml_node&, GameRulePreset&)) {
    field.read = read;
    return field;
}

std::vector<RuleField> MakeFields() {
    using P = GameRulePreset;
    using R = RulesInForce;
    using T = GameTuning;
    // A plain number is a fixed bound and a &T:: pointer one of the tuning's; entries without
    // bounds are flags and choices. The two names of an entry are separate keys and can differ in
    // case, as RespawnMode and respawnMode do, so neither can stand in for the other.
    return {
        Field("MaxScore", "MaxScore", &P::maxScore, InForce<int>(&R::MaxScore, &R::SetMaxScore), &T::minMaxScore,
              &T::maxMaxScore),
        Field("MaxRounds", "MaxRounds", &P::maxRounds, InForce<int>(&R::MaxRounds, &R::SetMaxRounds), &T::minMaxRounds,
              &T::maxMaxRounds),
        Field("MaxTime", "MaxTime", &P::maxTime, InForce<int>(&R::MaxTime, &R::SetMaxTime), &T::minMaxTime,
              &T::maxMaxTime),
        Field("PlaceTime", "PlaceTime", &P::placeTime, InForce<float>(&R::placeTime), 0, &T::maxPlaceTime),
        Field("UsePlaceTimer", "UsePlaceTimer", &P::usePlaceTimer, InForce<bool>(&R::usePlaceTimer)),
        Field("GameLimitType", "GameLimitType", &P::gameLimitType, InForce<GameLimitType>(&R::gameLimitType)),
        ReadingWith(
            Field("DoublePartyBox", "DoublePartyBox", &P::doublePartyBox, InForce<DoublePartyBox>(&R::doublePartyBox)),
            ReadDoublePartyBox),
        Field("RunTimerLimit", "RunTimerLimit", &P::runTimerLimit, InForce<int>(&R::runTimerLimit), &T::minRunTimer,
              &T::maxRunTimer),
        Field("CreativePiecesPerRound", "CreativePiecesPerRound", &P::creativePiecesPerRound,
              InForce<int>(&R::creativePiecesPerRound), 1, &T::maxCreativePieces),
        Field("RespawnMode", "respawnMode", &P::respawnMode, InForce<RespawnMode>(&R::respawnMode)),
        Field("NumRespawns", "numRespawns", &P::numRespawns, InForce<int>(&R::numRespawns), &T::minRespawns,
              &T::maxRespawns),
        Field("PartyBoxMode", "partyBoxMode", &P::partyBoxMode, InForce<PartyBoxMode>(&R::partyBoxMode)),
    };
}

}  // namespace

// A tuning member takes precedence over the fixed number; the pointer is null in a bound made from
// a number.
int RuleBound::Of(const GameTuning& tuning) const { return tuned ? tuning.*tuned : fixed; }

std::span<const RuleField> RuleField::All() {
    // The vector is never changed after this, so spans and references into it stay valid while the
    // program runs.
    static const std::vector<RuleField> fields = MakeFields();
    return fields;
}

const RuleField& RuleField::Named(const char* name) {
    for (const RuleField& field : All()) {
        // The view makes this a comparison of the text; two plain char pointers would be compared
        // by address.
        if (std::string_view(field.name) == name) return field;
    }
    throw std::out_of_range(std::string("no rule field is named ") + name);
}

}  // namespace tarnwick
