#include "game/autoplay/LadderShopping.h"

#include <set>

#include "game/core/FishData.h"
#include "game/fishing/FishZone.h"
#include "game/fishing/FishZonesData.h"

namespace {

// The catalogue's tables, built once.
const FishData& Catalogue() {
    static const FishData* fd = [] {
        auto* d = new FishData;
        d->Initialize();
        return d;
    }();
    return *fd;
}

// The chance that `row` of a hold table keeps each of `fish` the rod reaches, summed.
float Holds(const FishData::ChanceTable& t, int row, const std::vector<int>& fish, int reach) {
    float sum = 0.f;
    for (int id : fish)
        if (id <= reach) sum += t(row, id);
    return sum;
}

}  // namespace

int LadderShopping::Reach(int rod) {
    const FishData::ChanceTable& t = Catalogue().chanceToFish;
    int reach = -1;
    for (int i = 0; i < t.columns(); ++i)
        if (t(rod, i) > 0.f) reach = i;
    return reach;
}

std::vector<int> LadderShopping::FishOf(int location) {
    std::set<int> ids;
    for (const FishZonesData::Zone& z : FishZonesData::ZonesOf(location))
        for (int id : FishZone::GetFish(z.fish))
            if (id >= 0) ids.insert(id);
    return {ids.begin(), ids.end()};
}

bool LadderShopping::Better(Kind kind, int from, int to, int location, int rod) {
    const std::vector<int> fish = FishOf(location);
    if (fish.empty() || to == from) return false;
    if (kind == Kind::Rod) {
        // More of the water's fish within reach: a rod that only reaches farther into fish the
        // location does not have is no step.
        auto reached = [&fish](int r) {
            int n = 0;
            for (int id : fish) n += id <= Reach(r);
            return n;
        };
        return reached(to) > reached(from);
    }
    const FishData& fd = Catalogue();
    const FishData::ChanceTable& t = kind == Kind::Line ? fd.chanceToFishLines : fd.chanceToFishHooks;
    const int reach = Reach(rod);
    return Holds(t, to, fish, reach) > Holds(t, from, fish, reach);
}
