/*
 * Looks up a statistic by name and kind and answers 0 when the save has none, so that callers need
 * no null check.
 */
#include "game/save/stat_figures.h"

namespace tarnwick::StatFigures {

int CountOf(const SaveFileData& save, std::string_view name) {
    const auto* stat = save.GetStat<StatCount>(name);
    return stat ? stat->count : 0;
}

float AmountOf(const SaveFileData& save, std::string_view name) {
    const auto* stat = save.GetStat<StatFloat>(name);
    return stat ? stat->value : 0;
}

// An empty array gives 0, just as a missing one does.
int SumOf(const SaveFileData& save, std::string_view name) {
    const auto* stat = save.GetStat<StatCountArray>(name);
    int sum = 0;
    if (stat) {
        for (const int value : stat->values) sum += value;
    }
    return sum;
}

}  // namespace tarnwick::StatFigures
