// TutorialPictures: the picture of each tutorial page, put together from the game's own HUD art
// and models — the aiming ring on the water, the ring green and red with their labels, the casting
// bar with its needle, the tension gauge over the fishing button, a swipe badge beside a fish.
#pragma once

#include "engine/core/GameObject.h"

class TutorialPictures {
public:
    // Draws page `page`'s picture (0..4) to fill `slot`; nothing for another page.
    static void Draw(int page, engine::GameObject* slot);
};
