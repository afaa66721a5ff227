// The cross-promotion banner of the menu: a canvas of its own under the menu's (so the menu's
// windows cover it), hidden until a banner has been downloaded, with the picture as its button,
// low in the middle below the menu's buttons. Its server and switches come from the settings.
#pragma once

struct MenuBuild;

void BuildCrossPromoBanner(MenuBuild& build);
