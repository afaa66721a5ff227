// What the menu's camera sees behind the UI: the first location's sky, a still lake and its far
// shore, under the sun.
#pragma once

#include <vector>

#include "game/core/LocationsData.h"

void BuildMenuBackdrop(const std::vector<LocationsData::Entry>& catalogue);
