/*
 * Fills the label lists by fish index, each list checked on its own, so a list may be shorter than
 * the catalogue or have gaps.
 */
#include "game/tournament/TableStatistic.h"

#include <cstdio>

#include "game/core/FishData.h"

namespace {

std::string General(float v) {
    char buf[32];
    // Trailing zeros are dropped: a chance of 0.125 becomes 12.5 and reads "12.5%", 0.5 reads
    // "50%".
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

}  // namespace

std::string TableStatistic::ChanceText(float chance) {
    return General(chance * 100.f) + "%";
}

std::string TableStatistic::MaxWeightText(float weight) {
    return General(weight) + " lbs";
}

void TableStatistic::Start() {
    const FishData* data = FishData::instance.get();
    // Without a catalogue the labels keep the text they have.
    if (!data) return;
    for (std::size_t i = 0; i < data->Fishes.size(); ++i) {
        if (i < WeightsText.size() && WeightsText[i]) WeightsText[i]->setText(MaxWeightText(data->Fishes[i].maxWeight));
        if (i < NamesText.size() && NamesText[i]) NamesText[i]->setText(data->Fishes[i].name);
    }
}

void TableStatistic::SetChances(const std::vector<float>& chances) {
    for (std::size_t i = 0; i < ChancesText.size() && i < chances.size(); ++i)
        if (ChancesText[i]) ChancesText[i]->setText(ChanceText(chances[i]));
}
