// VelkAdsManager: the advert service, reached through its static Instance. This first version
// registers itself and answers ShowInterstitial without showing anything.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VelkAdsManager : public engine::Component {
public:
    static inline engine::Ref<VelkAdsManager> Instance;

    void Awake() override {
        if (!Instance) Instance = this;
    }

    // Asks for an interstitial advert; nothing waits for it (shows nothing yet).
    void ShowInterstitial() {}
};
