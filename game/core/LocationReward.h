// LocationReward: one prize band of a location's tournaments, the money first place pays on the
// levels below `endLevel`.
#pragma once

struct LocationReward {
    int endLevel = 0;  // first 0-based level index past the band
    int reward = 0;    // before the level bonus
};
