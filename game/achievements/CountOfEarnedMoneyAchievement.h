// CountOfEarnedMoneyAchievement: counts each change of money, earning or spending, once the money earned in
// total has reached `moneyCount` (the profile updates the total before it raises the event).
#pragma once

#include "game/achievements/Achievement.h"

class CountOfEarnedMoneyAchievement : public Achievement {
public:
    float moneyCount = 0.f;  // the earned total that must be reached

    void Listen() override;
    void Unlisten() override;

private:
    void AddValue();
};
