/*
 * Builds the debug panel and wires its buttons to advert manager calls. Build creates the widgets
 * and stores them in the component's references, so it has to finish before Start, which attaches
 * the click listeners to the manager held in Instance at that moment. Update then polls readiness
 * and rewrites the text line.
 */
#include "game/services/VelkAdsTest.h"

#include "game/services/VelkAdsManager.h"
#include "game/ui/UiKit.h"

void VelkAdsTest::Start() {
    VelkAdsManager* m = VelkAdsManager::Instance;
    // With no manager at this point the buttons stay unbound, as nothing here tries again later;
    // the readiness line still updates.
    if (!m) return;
    if (loadInterButton) loadInterButton->onClick.AddListener(m, &VelkAdsManager::LoadInterstitialAdsTest);
    if (showInterButton) showInterButton->onClick.AddListener(m, &VelkAdsManager::ShowInterstitial);
    if (loadRewardButton) loadRewardButton->onClick.AddListener(m, &VelkAdsManager::LoadRewardAdsTest);
    if (showRewardButton) showRewardButton->onClick.AddListener(m, &VelkAdsManager::ShowRewarded);
    if (loadBannerButton) loadBannerButton->onClick.AddListener(m, &VelkAdsManager::LoadBannerAdsTest);
    if (showBanner) showBanner->onClick.AddListener(m, &VelkAdsManager::ShowBanner);
}

void VelkAdsTest::Update() {
    if (isAvailableRewardedText)
        isAvailableRewardedText->setText(std::string("IsAvailableRew = ") +
                                         (VelkAdsManager::IsAvailableRewarded() ? "True" : "False"));
}

VelkAdsTest* VelkAdsTest::Build(engine::GameObject* canvas) {
    using P = UiKit::Place;
    engine::Image* panel =
        UiKit::Panel("AdsTestPanel", canvas, {{0.f, 0.5f}, {0.f, 0.5f}, {230.f, 0.f}, {420.f, 720.f}, {0.5f, 0.5f}},
                     UiPalette::kNavy, 24);
    engine::GameObject* p = panel->gameObject();
    auto button = [&](const char* name, const char* label, int row) {
        // Rows step down by 96 from the panel's top edge: row 0 sits at -70 and row 5 at -70 - 480
        // = -550. Buttons 80 high leave a gap of 16.
        return UiKit::Button(name, p, P::At({0.5f, 1.f}, {0.f, -70.f - 96.f * static_cast<float>(row)}, {380.f, 80.f}),
                             label, UiPalette::kNavyLight, 28, UiPalette::kWhite);
    };
    auto* t = p->AddComponent<VelkAdsTest>();
    t->loadInterButton = button("LoadInterButton", "Load interstitial", 0);
    t->showInterButton = button("ShowInterButton", "Show interstitial", 1);
    t->loadRewardButton = button("LoadRewardButton", "Load rewarded", 2);
    t->showRewardButton = button("ShowRewardButton", "Show rewarded", 3);
    t->loadBannerButton = button("LoadBannerButton", "Load banner", 4);
    t->showBanner = button("ShowBannerButton", "Show banner", 5);
    // Created empty; Update fills in the text.
    t->isAvailableRewardedText = UiKit::Label(
        "IsAvailableRewardedText", p, P::At({0.5f, 0.f}, {0.f, 60.f}, {380.f, 60.f}), "", 28, UiPalette::kMuted);
    return t;
}
