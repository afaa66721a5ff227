#include "game/scenes/menu/ShopScreen.h"

void BuildShopCards(MenuBuild& build) {
    (void)build;
}
