// BabyNowAdultAchievement: grown out of the starting gear: counts each fish landed with a rod at least as good as
// `rodId` (a rod's index is its place in the shop, so a higher one is a better rod).
#pragma once

#include "game/achievements/Achievement.h"

class BabyNowAdultAchievement : public Achievement {
public:
    int rodId = 1;  // the least rod that counts

    void Listen() override;
    void Unlisten() override;

private:
    void AddValue();
};
