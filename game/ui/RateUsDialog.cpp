#include "game/ui/RateUsDialog.h"

#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/core/StaticInstance.h"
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
    co_await engine::WaitRealtime(seconds);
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
    // A light shade that takes the touches, and the card low on the screen: whatever asked for it
    // (a won tournament's place and reward) stays in view above it, dimmed.
    engine::Image* shade = UiKit::Panel("RateUsDialog", canvas, P::Fill(), engine::Color::FromBytes(0, 0, 0, 130), 0);
    engine::GameObject* s = shade->gameObject();
    // Opaque: the end-of-game menu's buttons lie under the card.
    engine::Image* card =
        UiKit::Panel("Card", s, P::At({0.5f, 0.f}, {0.f, 225.f}, {1040.f, 420.f}), UiPalette::kNavyOpaque, 40);
    engine::GameObject* c = card->gameObject();
    UiKit::Label("Title", c, P::At({0.5f, 1.f}, {0.f, -65.f}, {960.f, 80.f}), "ENJOYING TIGHT LINES?", 58,
                 UiPalette::kOrange);
    UiKit::Label("Question", c, P::At({0.5f, 0.5f}, {0.f, 25.f}, {940.f, 120.f}),
                 "A few stars in the store help us a lot.\nWould you rate the game?", 38);
    engine::Button* rate = UiKit::Button("RateButton", c, P::At({0.5f, 0.f}, {0.f, 80.f}, {320.f, 100.f}), "Rate us");
    engine::Button* later = UiKit::Button("LaterButton", c, P::At({0.5f, 0.f}, {-340.f, 80.f}, {280.f, 90.f}), "Later",
                                          UiPalette::kNavyLight, 34, UiPalette::kWhite);
    engine::Button* never = UiKit::Button("NeverButton", c, P::At({0.5f, 0.f}, {340.f, 80.f}, {280.f, 90.f}), "Never",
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
