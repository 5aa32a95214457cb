/*
 * Turns one unlock record into its on-screen texts and its analytics event. The kind of unlock
 * picks the branch, and the animal's row in a constant table supplies the name or outfit part of a
 * translation key. Texts are built anew at each call, so they follow the current language. The
 * event also draws on the local player's save, so forPlayerLocalNumber has to be set before it is
 * sent.
 */
#include "game/save/unlock_info.h"

#include <bit>

#include "game/frame/script_localization.h"
#include "game/platform/analytic_event.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

struct AnimalTerms {
    std::string_view name;
    // The position is the bit number: mask 1 is the first entry, 8 the last.
    std::array<std::string_view, 4> outfits;  // by bit
};

/// From Brimble on, in the order of their numbers.
constexpr std::array<AnimalTerms, 12> kAnimalTerms{{
    {"Brimble", {"Brimble Mohawk", "Brimble Suspenders", "BrimbleFootballHelmet", "BrimbleArara"}},
    {"Quandor", {"Quandor Top Hat", "Quandor Bowtie", "QuandorZebra", "QuandorRaceDay"}},
    {"Sheep", {"Sheep Party hat", "Sheep Sash", "SheepGlasses", "BlackSheep"}},
    {"Raccoon", {"Raccoon Crown", "Raccoon NeckTie", "RaccoonHoodie", "RedPanda"}},
    {"Chameleon", {"Chameleon Goggles", "Chameleon Cape", "ChameleonShirt", "Axolotl"}},
    {"Squirrel", {"Squirrel Headphones", "Squirrel Rainboots", "SquirrelWingsuit", "Skunk"}},
    {"Bunny", {"Bunny Propeller", "Bunny Tutu", "BunnyUmbrella", "RegularBunny"}},
    {"Elephant", {"ElephantAerobics", "ElephantHeadband", "ElephantOxpecker", "Mammoth"}},
    {"Monkey", {"MonkeyLetterman", "MonkeyChefHat", "MonkeyBackpack", "RobotMonkey"}},
    {"Snake", {"SnakeScarf", "SnakeCap", "SnakeHoverboard", "Cobra"}},
    {"Hippo", {"HippoBoots", "HippoFloaty", "HippoBalloon", "Triceratops"}},
    {"Turtle", {"TurtleNinjaStripes", "TurtleHelmet", "TurtlePirateCostume", "Armadillo"}},
}};

// Number 1 is the first row and 12 the last. For 0 the subtraction wraps to the largest size_t, so
// the one bound check refuses it along with numbers above 12.
const AnimalTerms* TermsOf(Animals animal) {
    const auto index = static_cast<std::size_t>(animal) - 1;
    return index < kAnimalTerms.size() ? &kAnimalTerms[index] : nullptr;
}

std::string TextIn(std::string category, std::string_view name) { return Translate(category.append(name)); }

std::string LevelTitle(LevelName level) {
    const LevelFacts* facts = FactsOf(level);
    // The fallback is shown as it stands, without translation.
    return facts ? Translate(facts->title) : "no Level?";
}

// Mask 4 has its lowest set bit at 2, which for Quandor gives "QuandorZebra". A mask of 0, one
// with several bits such as 3, or one past the table such as 16 gives an empty title.
std::string OutfitTitle(const AnimalTerms* terms, unsigned outfit) {
    const auto bit = static_cast<std::size_t>(std::countr_zero(outfit));
    if (!terms || !std::has_single_bit(outfit) || bit >= terms->outfits.size()) return {};
    return TextIn("UnlockableText/", terms->outfits[bit]);
}

int CountOutfits(const SaveFileData& save) {
    int count = 0;
    // The unsigned constant also makes the operand unsigned, as std::popcount demands. Bits above
    // the lowest eight are not counted; masks 5 and 8 give 2 + 1 = 3.
    for (const int mask : save.Stat<StatCountArray>("OutfitsUnlocked").values) count += std::popcount(mask & 0xFFU);
    return count;
}

}  // namespace

// UnlockInfoLibrary::GetOutfitUnlock matches on this result, not on outfitPart itself.
int UnLockInfo::OutfitMaskNumber() const { return TermsOf(associatedCharacter) ? outfitPart : 0; }

std::string UnLockInfo::UpperString() const {
    const AnimalTerms* terms = TermsOf(associatedCharacter);
    switch (unlockType) {
        case UnlockType::Character:
            return terms ? TextIn("CharacterNames/", terms->name) : "No Character. You found a bug";
        case UnlockType::Outfit: return OutfitTitle(terms, outfitPart);
        case UnlockType::Level: return LevelTitle(associatedLevel);
    }
    // Reached just by a value outside the enumeration.
    return {};
}

std::string UnLockInfo::LowerString() const {
    switch (unlockType) {
        case UnlockType::Character: return ScriptLocalization::UnlockableText::characterUnlockLowerText();
        case UnlockType::Outfit: return ScriptLocalization::UnlockableText::outfitUnlockLowerText();
        case UnlockType::Level: return ScriptLocalization::UnlockableText::levelUnlockLowerText();
    }
    return {};
}

std::string UnLockInfo::GetSteamNameString() const {
    return displayName.empty() ? "" : ScriptLocalization::UnlockableText::forPlayer() + " " + displayName;
}

void UnLockInfo::SendUnlockedAnalytic() const {
    const Ref<SaveFileData> save = StatTracker::Instance().GetSaveFileDataForLocalPlayer(forPlayerLocalNumber, false);
    // An absent save still sends the event, with a play time and an outfit count of 0.
    const float playTime = save ? save->Stat<StatFloat>("TotalMatchTime").value : 0;
    switch (unlockType) {
        case UnlockType::Character: return AnalyticEvent::CharacterUnlockedEvent(associatedCharacter, playTime);
        case UnlockType::Level: return AnalyticEvent::LevelUnlockedEvent(associatedLevel, playTime);
        case UnlockType::Outfit:
            return AnalyticEvent::OutfitUnlocked(associatedCharacter, OutfitMaskNumber(),
                                                 save ? CountOutfits(*save) : 0, playTime);
    }
}

}  // namespace tarnwick
