// WinCountAchievement: counts every tournament won.
#pragma once

#include "game/achievements/Achievement.h"

class WinCountAchievement : public Achievement {
public:
    void Listen() override;
    void Unlisten() override;

private:
    void AddValue();
};
