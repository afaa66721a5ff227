// The gear shop window, in the layout data/settings.json names: the showroom (one item at a time,
// its 3D model turning on a plinth over the lake) or the card list. Both share the frame built
// here: the top band with the way home, the title and the money, and the six tabs.
#pragma once

#include <array>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

struct MenuBuild;

void BuildShopScreen(MenuBuild& build);

// What both layouts are framed with.
struct ShopFrame {
    engine::GameObject* screen = nullptr;  // "Menu/Shop", hidden
    engine::Button* home = nullptr;
    engine::Text* money = nullptr;
    std::array<engine::Button*, 6> tabs{};
};
// `tabNames`: the captions in tab order.
ShopFrame BuildShopFrame(MenuBuild& build, const std::array<const char*, 6>& tabNames);

// The card layout (ShopCardsScreen.cpp).
void BuildShopCards(MenuBuild& build);
