// CountOfSpendedMoneyAchievement: counts each change of money, earning or spending, once the money spent in
// total has reached `moneyCount` (the profile updates the total before it raises the event).
#pragma once

#include "game/achievements/Achievement.h"

class CountOfSpendedMoneyAchievement : public Achievement {
public:
    int moneyCount = 0;  // the spent total that must be reached

    void Listen() override;
    void Unlisten() override;

private:
    void AddValue();
};
