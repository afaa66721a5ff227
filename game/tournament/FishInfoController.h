// FishInfoController: the catch card — after a fish is landed it shows the species' name and the
// weight for a few seconds of game time (a pause keeps it up). The card is the component's own
// object, hidden except while it shows.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class FishInfoController : public engine::Component {
public:
    engine::Ref<engine::Text> fishNameText;
    engine::Ref<engine::Text> fishWeightText;

    // The name as it is, the weight as the leaderboard writes it (no unit).
    void SetFishInfo(const std::string& name, float weight);
    // Shows the card and hides it `duration` seconds of game time later.
    void ShowInfo(float duration);
    engine::Routine WaitToClose(float dur);

    // The card's template: a hidden rounded card at the right of `parent` with a "CATCH" caption,
    // the name and the weight with its unit line.
    static FishInfoController* Build(engine::GameObject* parent);
};
