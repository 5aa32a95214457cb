/*
 * Reads text files into rules and sound names, and turns an event's name into the actions of the
 * best rule for it. Loading goes line by line and keeps the rules sorted with the most specific
 * first. Resolving takes the rules whose pattern fits the name, in that order, and returns the
 * first whose condition holds and whose sounds exist. The fits are remembered by name, while
 * conditions and fill-ins are worked out anew each time, because switches and states can change
 * between events.
 */
#include "engine/audio/event_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/audio/sound_line.h"
#include "engine/storage/file.h"
#include "engine/text/strings.h"

namespace tarnwick {
namespace {

using Kind = SoundAction::Kind;

// Longer events are refused, and a pattern without a star counts as this long, which ranks it
// above any star pattern that could still match.
constexpr std::size_t kLongestEventName = 128;
// Event names come from content, a few hundred at most; past this many the remembered fits start again.
constexpr std::size_t kNamesRemembered = 4096;

struct Verb {
    std::string_view word;
    Kind kind;
    bool namesSound;
    // In seconds, used when the clause gives no fade of its own.
    float fade;
};

constexpr std::array<Verb, 8> kVerbs{{
    {"play", Kind::Play, true, 0},
    {"loop", Kind::Loop, true, 0.05f},
    {"ambience", Kind::Ambience, true, 1.5f},
    {"music", Kind::Music, true, 0.6f},
    {"stop", Kind::Stop, true, 0.12f},
    {"muffle", Kind::Muffle, false, 0},
    {"unmuffle", Kind::Unmuffle, false, 0},
    {"nothing", Kind::Nothing, false, 0},
}};

// Takes its own copy of the clause because the options are taken out of it; what remains should be
// the verb and, for some verbs, a sound.
SoundAction ParseAction(SoundLine clause) {
    const auto verb = std::find_if(kVerbs.begin(), kVerbs.end(), [&](auto& v) { return v.word == clause.Word(0); });
    // The verb is used right below, so this relies on Fail throwing.
    if (verb == kVerbs.end()) clause.Fail(fmt::format("\"{}\" is not an action", clause.Word(0)));
    SoundAction action;
    action.kind = verb->kind;
    action.gain = clause.TakeNumber("gain", 1);
    action.pitch = std::clamp(clause.TakeNumber("pitch", 1), 0.25f, 4.0f);
    action.vary = std::clamp(clause.TakeNumber("vary", 0), 0.0f, 0.5f);
    action.fade = clause.TakeNumber("fade", verb->fade);
    action.level = clause.Take("level").value_or("");
    action.spatial = clause.TakeFlag("spatial");
    action.everywhere = clause.TakeFlag("everywhere");
    if (verb->namesSound) action.sound = clause.Word(1);
    clause.ExpectNoMoreThan(verb->namesSound ? 2 : 1);
    return action;
}

/// "{1}" stands for what the first "*" matched and "{Group}" for that switch or state, in lower case.
std::string FillIn(std::string sound, const std::vector<std::string>& captures, const EventTable::GroupValue& group) {
    for (std::size_t open = sound.find('{'); open != sound.npos; open = sound.find('{', open)) {
        // Relies on a closing brace being there, which AddRule checks when the rule is read.
        const std::size_t length = sound.find('}', open) - open;
        const std::string key = sound.substr(open + 1, length - 1);
        // "1" becomes index 0. Any other first character gives an index beyond the captures or
        // wraps round to a huge one, and the key is then asked for as a group.
        const auto index = static_cast<std::size_t>(key[0] - '1');
        const std::string value = ToLower(key.size() == 1 && index < captures.size() ? captures[index] : group(key));
        sound.replace(open, length + 1, value);
        // Steps over the value, so braces inside it are not filled in again.
        open += value.size();
    }
    return sound;
}

}  // namespace

EventTable EventTable::Load(const std::filesystem::path& folder) {
    EventTable table;
    for (const auto& path : File::List(folder, ".sounds")) table.Add(File::ReadText(path), path.stem());
    return table;
}

void EventTable::Add(std::string_view text, const std::string& fileStem) {
    fitsByName.clear();  // new rules and sounds change what fits a name met before
    for (const SoundLine& line : SoundLine::Parse(text, fileStem + ".sounds")) {
        try {
            // Each line is tried by itself: a bad one is noted as a problem and the rest of the
            // file still loads.
            AddLine(line, fileStem);
        } catch (const SoundFileError& error) {
            problems.emplace_back(error.what());
        }
    }
}

void EventTable::AddLine(const SoundLine& line, const std::string& fileStem) {
    const std::string& keyword = line.Word(0);
    if (keyword == "on") {
        AddRule(line);
    } else if (keyword == "volume") {
        (line.Word(1) == "music" ? musicVolumeParameter : effectsVolumeParameter) = line.Word(2);
    } else if (keyword == "sound" || keyword == "music") {
        const std::string& name = line.Word(1);
        // A sound "creak" in doors.sounds becomes "doors/creak.wav". On a second definition the
        // first one stays.
        if (!files.emplace(name, fileStem + "/" + name + ".wav").second) line.Fail(name + " is defined twice");
    }
}

// In "on door.* when Surface=Wood play creak" the actions begin at word 4; without a condition
// they begin at word 2.
void EventTable::AddRule(const SoundLine& line) {
    Rule rule{line.Word(1), {}, {}, {}, line.place};
    std::ptrdiff_t headLength = 2;
    if (line.Word(2) == "when") {
        const std::vector<std::string> condition = Split(line.Word(3), '=');
        if (condition.size() != 2) line.Fail("a condition reads Group=Value");
        rule.group = condition[0];
        rule.value = condition[1];
        headLength = 4;
    }
    const SoundLine actions({line.words.begin() + headLength, line.words.end()}, line.place);
    for (const SoundLine& clause : actions.Clauses()) {
        rule.actions.push_back(ParseAction(clause));
        const std::string& sound = rule.actions.back().sound;
        // Looking at the last opening brace is enough: if a closing one follows it, one follows
        // every earlier brace too.
        if (const auto open = sound.rfind('{'); open != sound.npos && sound.find('}', open) == sound.npos) {
            line.Fail("a brace is left open");
        }
    }

    // A rule that fills in its sound's name may stand before a fallback for the same events.
    const auto isFixed = [](const SoundAction& action) { return !ContainsText(action.sound, "{"); };
    for (const Rule& other : rules) {
        const bool sameEvents = other.pattern == rule.pattern && other.group == rule.group && other.value == rule.value;
        if (sameEvents && std::all_of(other.actions.begin(), other.actions.end(), isFixed)) {
            line.Fail(fmt::format("{} already has a rule at {}", rule.pattern, other.place));
        }
    }
    const auto moreSpecific = [](const Rule& a, const Rule& b) { return a.Specificity() > b.Specificity(); };
    // Inserts after rules of equal rank, so those keep the order they were read in and a fill-in
    // rule is asked before its fallback.
    const auto position = std::upper_bound(rules.begin(), rules.end(), rule, moreSpecific);
    rules.insert(position, std::move(rule));
}

// "door.*" has 5 fixed characters and scores 10, or 11 with a condition; a pattern without stars
// scores 256 or 257. A condition thus only decides between patterns of equal weight.
std::size_t EventTable::Rule::Specificity() const {
    const auto stars = static_cast<std::size_t>(std::count(pattern.begin(), pattern.end(), '*'));
    const std::size_t fixedCharacters = stars == 0 ? kLongestEventName : pattern.size() - stars;
    return 2 * fixedCharacters + (group.empty() ? 0 : 1);
}

// Each star takes the shortest stretch that lets the rest match. "*.step.*" on "hero.step.wood"
// captures "hero" and "wood". When nothing matches, the captures are left as they were.
bool EventTable::Matches(std::string_view pattern, std::string_view name, std::vector<std::string>& captures) {
    const std::size_t star = pattern.find('*');
    if (star == pattern.npos) return pattern == name;
    if (!name.starts_with(pattern.substr(0, star))) return false;
    const std::size_t slot = captures.size();
    // Starts with an empty stretch and goes up to the whole rest, so a star may also match
    // nothing.
    for (std::size_t end = star; end <= name.size(); ++end) {
        if (!Matches(pattern.substr(star + 1), name.substr(end), captures)) continue;
        // The stars further right have added theirs already, so this one goes in front of them to
        // keep the order of the pattern.
        captures.emplace(captures.begin() + static_cast<std::ptrdiff_t>(slot), name.substr(star, end - star));
        return true;
    }
    return false;
}

// The result lives in the cache, so it holds only until a later call or new rules clear that.
const std::vector<EventTable::Fit>& EventTable::FitsOf(const std::string& name) const {
    if (const auto known = fitsByName.find(name); known != fitsByName.end()) return known->second;
    if (fitsByName.size() >= kNamesRemembered) fitsByName.clear();
    std::vector<Fit> fits;
    std::vector<std::string> captures;
    for (std::size_t index = 0; index < rules.size(); ++index) {
        captures.clear();
        const Rule& rule = rules[index];
        if (!Matches(rule.pattern, name, captures)) continue;
        // Stores the rule's index, which stays right because Add clears the cache before rules can
        // shift.
        fits.push_back({index, captures});
        // A rule without a condition or a fill-in, whose sounds exist, always wins: nothing after it is ever asked.
        const auto settled = [&](const SoundAction& action) {
            return !ContainsText(action.sound, "{") && !LacksSound(action);
        };
        if (rule.group.empty() && std::all_of(rule.actions.begin(), rule.actions.end(), settled)) break;
    }
    return fitsByName.emplace(name, std::move(fits)).first->second;
}

// Empty when no rule applies, which differs from a rule that says to do nothing.
std::optional<std::vector<SoundAction>> EventTable::Resolve(std::string_view event,
                                                            const GroupValue& groupValue) const {
    if (event.size() > kLongestEventName) return std::nullopt;
    for (const Fit& fit : FitsOf(Trim(event))) {
        const Rule& rule = rules[fit.rule];
        // Compared exactly, upper and lower case included, unlike fill-ins, which are put in lower
        // case.
        if (!rule.group.empty() && groupValue(rule.group) != rule.value) continue;
        std::vector<SoundAction> actions = rule.actions;
        // Fills in a copy, since the rule must keep its braces for the next event.
        for (SoundAction& action : actions) action.sound = FillIn(action.sound, fit.captures, groupValue);
        // A rule counts as a whole: if one of its sounds is missing, none of its actions are used
        // and the next fit is tried.
        if (std::none_of(actions.begin(), actions.end(), [&](auto& a) { return LacksSound(a); })) return actions;
    }
    return std::nullopt;
}

bool EventTable::LacksSound(const SoundAction& action) const {
    // Actions such as muffle name no sound, and a stop with a star is a pattern rather than a
    // name, so neither can lack one.
    if (action.sound.empty() || (action.kind == Kind::Stop && ContainsText(action.sound, "*"))) return false;
    return !files.contains(action.sound);
}

std::vector<std::string> EventTable::Problems() const {
    std::vector<std::string> all = problems;
    for (const Rule& rule : rules) {
        for (const SoundAction& action : rule.actions) {
            // A name with a fill-in is known only once an event arrives, so it cannot be checked
            // here.
            if (ContainsText(action.sound, "{") || !LacksSound(action)) continue;
            all.push_back(fmt::format("{}: there is no sound called {}", rule.place, action.sound));
        }
    }
    return all;
}

}  // namespace tarnwick
