// IBought: something that remembers whether the player owns it.
#pragma once

namespace Velk::Module::Shop {

class IBought {
public:
    virtual ~IBought() = default;
    virtual bool isBought() = 0;
    virtual void setIsBought(bool value) = 0;
};

}  // namespace Velk::Module::Shop
