#include "game/ui/LocationProgress.h"

#include <algorithm>
#include <string>

#include "game/core/Lang.h"
#include "game/core/PlayerData.h"

namespace {
const Location* LocationAt(int index) {
    const PlayerData* p = PlayerData::instance.get();
    if (!p || index < 0 || index >= static_cast<int>(p->locationInfos.size())) return nullptr;
    return &p->locationInfos[static_cast<std::size_t>(index)];
}
}  // namespace

std::string LocationProgress::BeatenLine(int index) {
    const Location* l = LocationAt(index);
    if (!l) return "";
    // The ladder opens one level per win at its top, so the highest open level counts the levels
    // beaten (replays of a beaten level open nothing).
    const int levels = PlayerData::instance->countLevels;
    return Lang::Get("hall.beaten",
                     {Lang::Num("beaten", std::clamp(l->maxLevel, 0, levels)), Lang::Num("count", levels)});
}

std::string LocationProgress::RareFishLine(int index) {
    const Location* l = LocationAt(index);
    return l ? Lang::Get("hall.rare_fish", {Lang::Num("count", l->countOfGreatFishs)}) : "";
}

void LocationProgress::OnEnable() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].beaten) rows[i].beaten->setText(BeatenLine(static_cast<int>(i)));
        if (rows[i].rareFish) rows[i].rareFish->setText(RareFishLine(static_cast<int>(i)));
    }
}
