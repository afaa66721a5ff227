// VelkAdsTest: a debug panel for the advert service — buttons for every load and show, and a line
// telling whether a rewarded advert is ready. Every reference is optional.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class VelkAdsTest : public engine::Component {
public:
    engine::Ref<engine::Button> loadInterButton;
    engine::Ref<engine::Button> showInterButton;
    engine::Ref<engine::Button> loadRewardButton;
    engine::Ref<engine::Button> showRewardButton;
    engine::Ref<engine::Button> loadBannerButton;
    engine::Ref<engine::Button> showBanner;
    engine::Ref<engine::Text> isAvailableRewardedText;

    // Binds the buttons to the manager that is live now.
    void Start() override;
    void Update() override;

    // The panel's template: a column of the six buttons and the readiness line at the left of
    // `canvas`; the VelkAdsTest sits on the panel.
    static VelkAdsTest* Build(engine::GameObject* canvas);
};
