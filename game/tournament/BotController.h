// BotController: the tournament's computer opponents. This first version only holds the settings
// the fishing controller hands over at the start of a tournament.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/tournament/PlayerTableController.h"

class BotController : public engine::Component {
public:
    engine::Ref<PlayerTableController> playerTable;
    int curLevel = 0;
    int countLevels = 20;
    int curLocation = 0;
    int countLocations = 4;

    // Starts the bots' catches (does nothing yet).
    void StartBots() {}
};
