// ShopType: the kind of gear on a gear shop page. Its name is part of the page's stored keys.
#pragma once

#include <string>

enum class ShopType { None = 0, Rods = 1, FishingLines = 2, Hooks = 3, Bobbers = 4, Reels = 5, Baits = 6 };

// "Rods", "FishingLines", ... as the stored keys spell them.
inline std::string ShopTypeName(ShopType t) {
    switch (t) {
        case ShopType::None:
            return "None";
        case ShopType::Rods:
            return "Rods";
        case ShopType::FishingLines:
            return "FishingLines";
        case ShopType::Hooks:
            return "Hooks";
        case ShopType::Bobbers:
            return "Bobbers";
        case ShopType::Reels:
            return "Reels";
        case ShopType::Baits:
            return "Baits";
    }
    return std::to_string(static_cast<int>(t));
}
