// IBuyable: something the player can pay for.
#pragma once

namespace Velk::Module::Shop {

class IBuyable {
public:
    virtual ~IBuyable() = default;
    virtual void Buy() = 0;
};

}  // namespace Velk::Module::Shop
