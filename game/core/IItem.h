// IItem: the base record of every piece of fishing gear (level, price, owned flag, name, and the
// line the gear shop says about it); an item's identity is its index in the profile's list of its
// kind.
#pragma once

#include <string>
#include <utility>

class IItem {
public:
    int level = 0;
    int cost = 0;
    bool bought = false;
    std::string name;         // empty for bobbers, reels and baits
    std::string description;  // what the shop's card says of it; empty where the shop sells none

    virtual ~IItem() = 0;

    // The text keys of the `index`th item of a kind ("rod", "line", "hook"): its name and the
    // shop's line about it. The English entries are the names above.
    static std::string NameKey(const std::string& kind, std::size_t index) {
        return "gear." + kind + "." + std::to_string(index) + ".name";
    }
    static std::string AboutKey(const std::string& kind, std::size_t index) {
        return "gear." + kind + "." + std::to_string(index) + ".about";
    }

protected:
    IItem(int level_, int cost_, bool bought_, std::string name_, std::string description_ = "")
        : level(level_), cost(cost_), bought(bought_), name(std::move(name_)), description(std::move(description_)) {}
    IItem(const IItem&) = default;
    IItem& operator=(const IItem&) = default;
};

inline IItem::~IItem() = default;
