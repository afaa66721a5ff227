// The menu's development panel, in development builds only: a small corner card with the
// device's local time and the network time (with the connection check in the debug log), each a
// UTimeText label refreshing itself.
#pragma once

struct MenuBuild;

void BuildDevPanel(MenuBuild& build);
