// Hook: a hook; its index picks the row of the hook's holding chances.
#pragma once

#include <utility>

#include "game/core/IItem.h"

class Hook final : public IItem {
public:
    Hook(int level_, int cost_, bool bought_, std::string name_ = "", std::string description_ = "")
        : IItem(level_, cost_, bought_, std::move(name_), std::move(description_)) {}
};
