// FishingLine: a fishing line; its index picks the row of the line's holding chances.
#pragma once

#include <utility>

#include "game/core/IItem.h"

class FishingLine final : public IItem {
public:
    FishingLine(int level_, int cost_, bool bought_, std::string name_ = "", std::string description_ = "")
        : IItem(level_, cost_, bought_, std::move(name_), std::move(description_)) {}
};
