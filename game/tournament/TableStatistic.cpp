/*
 * Fills the species table: Start writes names and maximum weights from the catalogue, SetChances
 * rewrites the percentages, and both skip rows without a label.
 */
#include "game/tournament/TableStatistic.h"

#include <cstdio>

#include "game/core/FishData.h"
#include "game/core/Lang.h"
#include "game/ui/LangLabel.h"

namespace {

std::string General(float v) {
    char buf[32];
    // Up to seven significant digits and no trailing zeros: 12.3f gives "12.3", not 12.30000019,
    // and 25 stays "25".
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

}  // namespace

std::string TableStatistic::ChanceText(float chance) {
    return Lang::Decimal(General(chance * 100.f)) + "%";
}

std::string TableStatistic::MaxWeightText(float weight) {
    return Lang::Get("unit.weight_lbs", {Lang::Raw("weight", Lang::Decimal(General(weight)))});
}

void TableStatistic::Start() {
    const FishData* data = FishData::instance.get();
    // Without a catalogue the labels keep what they had.
    if (!data) return;
    for (std::size_t i = 0; i < data->Fishes.size(); ++i) {
        // The label lists may be shorter than the catalogue.
        if (i < WeightsText.size() && WeightsText[i]) WeightsText[i]->setText(MaxWeightText(data->Fishes[i].maxWeight));
        if (i < NamesText.size() && NamesText[i])
            LangLabel::Set(NamesText[i].get(), FishData::NameKey(static_cast<int>(i)));
    }
}

void TableStatistic::SetChances(const std::vector<float>& chances) {
    for (std::size_t i = 0; i < ChancesText.size() && i < chances.size(); ++i)
        if (ChancesText[i]) ChancesText[i]->setText(ChanceText(chances[i]));
}
