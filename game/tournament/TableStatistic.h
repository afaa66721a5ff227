// TableStatistic: the gear shop screen's statistics table: one row per fish species, in catalogue
// order, with the species' name, its maximum weight and the catch chance the item on show gives
// it. Names and weights are written once when the table starts, the chances on every call.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class TableStatistic : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> ChancesText;  // row i: fish i
    std::vector<engine::Ref<engine::Text>> WeightsText;
    // Without the species' name a row's numbers say nothing; may be empty.
    std::vector<engine::Ref<engine::Text>> NamesText;

    void Start() override;
    // Fractions (0.25 shows 25%); rows past the end of `chances` keep what they show.
    void SetChances(const std::vector<float>& chances);

    // "25%" for 0.25: the percentage as general decimal text.
    static std::string ChanceText(float chance);
    // "12.5 lbs".
    static std::string MaxWeightText(float weight);
};
