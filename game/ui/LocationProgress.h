// LocationProgress: the profile page's record of every location — how many of its twenty
// tournaments the player has beaten and how many rare fish were landed there — read from the
// profile each time the page is shown.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class LocationProgress : public engine::Behaviour {
public:
    struct Row {
        engine::Ref<engine::Text> beaten;    // "BEATEN 3/20"
        engine::Ref<engine::Text> rareFish;  // "RARE FISH 1"
    };
    std::vector<Row> rows;  // one per location, in the profile's order

    void OnEnable() override;

    // The lines of location `index` as they read now ("" without a profile or such a location).
    static std::string BeatenLine(int index);
    static std::string RareFishLine(int index);
};
