#include "game/fishing/FishZone.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "game/fishing/PlayerController.h"

namespace {

using Flag = FishData::FishFlag;

constexpr const auto& kByValue = FishData::kFishFlagNames;

// The order the ids are appended in (by name, then the sea fish by value); the draw is uniform
// over the list, so the order changes nothing but the log.
constexpr Flag kAppendOrder[] = {
    Flag::Ersh,        Flag::Chekhon,         Flag::Forel,
    Flag::Gar,         Flag::Gruper,          Flag::Lesch,
    Flag::Osetr,       Flag::Schuka,          Flag::Som,
    Flag::Ugor,        Flag::DONTSELECT,      Flag::Ling,
    Flag::Triggerfish, Flag::BlackfinIceFish, Flag::Footballfish,
    Flag::TrippodFish, Flag::ReefShark,       Flag::CarpenterShark,
    Flag::Roosterfish, Flag::GulperEel,       Flag::HailbutAtlantic,
};

bool Has(Flag value, Flag f) {
    return (value & f) != Flag::None;
}

// The flag of value 2^k gives fish id k - 1.
int IdOf(Flag f) {
    auto v = static_cast<std::uint32_t>(f);
    int k = 0;
    while (v > 1u) {
        v >>= 1u;
        ++k;
    }
    return k - 1;
}

std::string FlagNames(Flag value) {
    std::string out;
    for (const FishData::FishFlagName& n : kByValue)
        if (Has(value, n.flag)) {
            if (!out.empty()) out += ", ";
            out += n.name;
        }
    return out.empty() ? std::string("None") : out;
}

}  // namespace

void FishZone::Awake() {
    player = engine::FindObjectOfType<PlayerController>();
}

void FishZone::OnTriggerEnter(engine::Collider& other) {
    // Only the bobber counts.
    if (!other.CompareTag("Player")) return;
    engine::Debug::Log(gameObject()->name());
    AddFishes(GetFish(fish));
}

std::vector<int> FishZone::GetFish(FishData::FishFlag f) {
    engine::Debug::Log(FlagNames(f));
    std::vector<int> tempI;
    for (const Flag flag : kAppendOrder) {
        if (!Has(f, flag)) continue;
        if (flag == Flag::HailbutAtlantic) engine::Debug::Log("find hailbut zone");
        tempI.push_back(IdOf(flag));
    }
    engine::Debug::Log("tempI.Count " + std::to_string(tempI.size()));
    return tempI;
}

void FishZone::AddFishes(const std::vector<int>& fishMas) {
    engine::Debug::Log("fishMas.Length " + std::to_string(fishMas.size()));
    if (!player) return;
    for (const int id : fishMas) player->AddPosibleFish(id);
}
