// Rod: a fishing rod; its index decides which fish it can reach.
#pragma once

#include <utility>

#include "game/core/IItem.h"

class Rod final : public IItem {
public:
    Rod(int level_, int cost_, bool bought_, std::string name_ = "", std::string description_ = "")
        : IItem(level_, cost_, bought_, std::move(name_), std::move(description_)) {}
};
