// MissionUIButton: one button of the menu's mission list. The menu controller numbers, labels,
// decorates and locks it; a click starts the tournament level its `id` holds at that moment.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MissionUIButton : public engine::Component {
public:
    int id = 0;  // 0-based tournament level; assigned by the menu controller
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> topPanelImage;  // tinted playable / locked
    engine::Ref<engine::Image> lockImage;      // enabled while locked
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Image> missionImage;  // the selected location's picture
    // Over the mission while it is locked: a click on it says what opens it.
    engine::Ref<engine::Button> lockHintButton;

    void Start() override;
};
