// The hall of fame's achievements list: a scrolling viewport over `area` (it fills it), its
// content container and the row template; returns the list component for the hall of fame.
#pragma once

#include "engine/core/GameObject.h"

class GUIAchievementsMenu;

GUIAchievementsMenu* BuildAchievementsList(engine::GameObject* area);
