#include "game/ui/RateUsDialog.h"

#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/ui/UiKit.h"

void RateUsDialog::Awake() {
    if (!instance) instance = this;
    if (rateButton) rateButton->onClick.AddListener(this, &RateUsDialog::OnRateClick);
    if (laterButton) laterButton->onClick.AddListener(this, &RateUsDialog::OnLaterClick);
    if (neverButton) neverButton->onClick.AddListener(this, &RateUsDialog::OnNeverClick);
    if (dialogGO) dialogGO->SetActive(false);
}

void RateUsDialog::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void RateUsDialog::Request() {
    if (RateUsDialog* d = instance) d->Show();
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
    engine::Image* shade = UiKit::Panel("RateUsDialog", canvas, P::Fill(), UiPalette::kShade, 0);
    engine::GameObject* s = shade->gameObject();
    engine::Image* card =
        UiKit::Panel("Card", s, P::At({0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 560.f}), UiPalette::kNavy, 40);
    engine::GameObject* c = card->gameObject();
    UiKit::Label("Title", c, P::At({0.5f, 1.f}, {0.f, -90.f}, {900.f, 90.f}), "ENJOYING TIGHT LINES?", 62,
                 UiPalette::kOrange);
    UiKit::Label("Question", c, P::At({0.5f, 0.5f}, {0.f, 40.f}, {880.f, 160.f}),
                 "A few stars in the store help us a lot.\nWould you rate the game?", 40);
    engine::Button* rate = UiKit::Button("RateButton", c, P::At({0.5f, 0.f}, {0.f, 200.f}, {520.f, 110.f}), "Rate us");
    engine::Button* later = UiKit::Button("LaterButton", c, P::At({0.5f, 0.f}, {-220.f, 70.f}, {360.f, 90.f}), "Later",
                                          UiPalette::kNavyLight, 34, UiPalette::kWhite);
    engine::Button* never = UiKit::Button("NeverButton", c, P::At({0.5f, 0.f}, {220.f, 70.f}, {360.f, 90.f}), "Never",
                                          UiPalette::kNavyLight, 34, UiPalette::kMuted);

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
