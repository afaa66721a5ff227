// FishZone: a trigger volume of water offering a set of fish; when the thrown bobber (tag
// "Player") enters it, its fish ids join the rig's possible-fish list.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/FishData.h"

class PlayerController;

class FishZone : public engine::Component {
public:
    FishData::FishFlag fish = FishData::FishFlag::None;

    // The fish ids a flag value offers: the flag of value 2^k gives id k - 1 (Ersh gives -1).
    static std::vector<int> GetFish(FishData::FishFlag f);
    // Appends each id to the rig's possible-fish list.
    void AddFishes(const std::vector<int>& fishMas);

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<PlayerController> player;
};
