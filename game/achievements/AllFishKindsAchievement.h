// AllFishKindsAchievement: completes on the catch that fills the fish journal: every species of the
// catalogue landed at least once.
#pragma once

#include "game/achievements/Achievement.h"

class AllFishKindsAchievement : public Achievement {
public:
    void Listen() override;
    void Unlisten() override;

private:
    void AddValue();
};
