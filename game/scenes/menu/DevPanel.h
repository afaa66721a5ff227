// The menu's development panel, in development builds only: a small card in the bottom right corner with the
// device's local time and the network time (with the connection check in the debug log), each a
// UTimeText label refreshing itself.
#pragma once

struct MenuBuild;

void BuildDevPanel(MenuBuild& build);
