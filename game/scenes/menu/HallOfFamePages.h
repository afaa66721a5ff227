// The hall of fame's two pages: the player's profile (level, experience, money) and the
// achievements list, one at a time, switched by a button in the card's corner.
#pragma once

#include "engine/core/GameObject.h"

class ChangeVision;

// `card` is the hall of fame's card with its "Level", "ExpSlider", "Exp", "Money" and
// "Achievements" parts; the achievements page shows first.
ChangeVision* AddHallOfFamePages(engine::GameObject* card);
