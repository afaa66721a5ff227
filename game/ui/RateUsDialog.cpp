#include "game/ui/RateUsDialog.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/core/StaticInstance.h"
#include "game/services/VelkAdsManager.h"
#include "game/ui/UiKit.h"

void RateUsDialog::Awake() {
    StaticInstance::KeepFirst(instance, this);
    if (rateButton) rateButton->onClick.AddListener(this, &RateUsDialog::OnRateClick);
    if (laterButton) laterButton->onClick.AddListener(this, &RateUsDialog::OnLaterClick);
    if (neverButton) neverButton->onClick.AddListener(this, &RateUsDialog::OnNeverClick);
    if (dialogGO) dialogGO->SetActive(false);
}

void RateUsDialog::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void RateUsDialog::Request() {
    if (RateUsDialog* d = instance) d->StartRoutine(d->ShowLater(kRequestDelay));
}

engine::Routine RateUsDialog::ShowLater(float seconds) {
    // Counted from the last frame an advert was up: the advert asked for with a tournament's result
    // comes first, then the result on its own, then the request.
    float quiet = 0.f;
    while (quiet < seconds) {
        co_await engine::NextFrame();
        quiet = VelkAdsManager::IsShowingAdvert() ? 0.f : quiet + engine::Time::unscaledDeltaTime();
    }
    Show();
}

bool RateUsDialog::neverAsk() {
    return engine::Prefs::GetInt(kNeverAskKey, 0) == 1;
}

std::string RateUsDialog::StoreAddress() {
    return "market://details?id=" + engine::Application::identifier();
}

void RateUsDialog::Show() {
    if (neverAsk() || !dialogGO) return;
    dialogGO->SetActive(true);
}

void RateUsDialog::OnRateClick() {
    engine::Application::OpenURL(StoreAddress());
    RememberNeverAsk();
    Close();
}

void RateUsDialog::OnLaterClick() {
    Close();
}

void RateUsDialog::OnNeverClick() {
    RememberNeverAsk();
    Close();
}

void RateUsDialog::Close() {
    if (dialogGO) dialogGO->SetActive(false);
}

void RateUsDialog::RememberNeverAsk() {
    engine::Prefs::SetInt(kNeverAskKey, 1);
    // Kept at once: the answer must hold even if the run ends without another save.
    engine::Prefs::Save();
}

RateUsDialog* RateUsDialog::Build(engine::GameObject* canvas) {
    using P = UiKit::Place;
    // A strip along the top, above a result card's top edge, and no shade: the place, the reward,
    // the standings and the ways on stay in view and in reach while it asks.
    engine::GameObject* s =
        UiKit::Rect("RateUsDialog", canvas, {0.5f, 1.f}, {0.f, -72.f}, {1500.f, 120.f})->gameObject();
    engine::Image* card = UiKit::Panel("Card", s, P::Fill(), UiPalette::kNavyOpaque, 36);
    engine::GameObject* c = card->gameObject();
    UiKit::OneLine(UiKit::Label(UiKit::Rect("Title", c, {0.f, 0.5f}, {350.f, 24.f}, {640.f, 56.f}), "rate.title", 44,
                                UiPalette::kOrange));
    UiKit::OneLine(
        UiKit::Label(UiKit::Rect("Question", c, {0.f, 0.5f}, {350.f, -30.f}, {640.f, 44.f}), "rate.text", 30));
    engine::Button* rate =
        UiKit::Button("RateButton", c, P::At({1.f, 0.5f}, {-570.f, 0.f}, {280.f, 92.f}), "rate.button");
    engine::Button* later = UiKit::Button("LaterButton", c, P::At({1.f, 0.5f}, {-330.f, 0.f}, {180.f, 84.f}),
                                          "rate.later", UiPalette::kNavyLight, 32, UiPalette::kWhite);
    engine::Button* never = UiKit::Button("NeverButton", c, P::At({1.f, 0.5f}, {-130.f, 0.f}, {180.f, 84.f}),
                                          "rate.never", UiPalette::kNavyLight, 32, UiPalette::kMuted);

    auto* d = canvas->AddComponent<RateUsDialog>();
    d->dialogGO = s;
    d->rateButton = rate;
    d->laterButton = later;
    d->neverButton = never;
    // Built on an awake canvas the dialog has already woken up without its parts: wire them now.
    if (d->awoken()) {
        rate->onClick.AddListener(d, &RateUsDialog::OnRateClick);
        later->onClick.AddListener(d, &RateUsDialog::OnLaterClick);
        never->onClick.AddListener(d, &RateUsDialog::OnNeverClick);
        s->SetActive(false);
    }
    return d;
}
