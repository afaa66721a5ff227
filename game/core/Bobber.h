// Bobber: a bobber (float) on the line.
#pragma once

#include <utility>

#include "game/core/IItem.h"

class Bobber final : public IItem {
public:
    Bobber(int level_, int cost_, bool bought_, std::string name_ = "")
        : IItem(level_, cost_, bought_, std::move(name_)) {}
};
