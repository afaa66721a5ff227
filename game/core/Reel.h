// Reel: a reel; shown in the shop only, never stored.
#pragma once

#include <utility>

#include "game/core/IItem.h"

class Reel final : public IItem {
public:
    Reel(int level_, int cost_, bool bought_, std::string name_ = "")
        : IItem(level_, cost_, bought_, std::move(name_)) {}
};
