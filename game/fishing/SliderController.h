// SliderController: the strike slider challenge. This first version only carries what the
// fishing controller reads: the end-of-series event and the number of tries per series.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class SliderController : public engine::Component {
public:
    engine::Event<> EndSlides;
    int tryCounts = 3;
};
