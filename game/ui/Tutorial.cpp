#include "game/ui/Tutorial.h"

#include "engine/core/Time.h"
#include "game/core/PlayerData.h"
#include "game/fishing/TimeScaleController.h"
#include "game/ui/UiKit.h"

void Tutorial::Start() {
    ShowTutorial(false);
}

void Tutorial::ShowTutorial(bool isForced) {
    k = 0;
    Data = PlayerData::instance;
    // Without a profile there is no telling whether it was seen: only a forced showing goes on.
    const bool seen = Data ? Data->tutorialShow : true;
    if ((seen && !isForced) || tutorials.empty() || showing_) return;

    if (TutorialPanel) TutorialPanel->SetActive(true);
    for (std::size_t i = 0; i < tutorials.size(); ++i)
        if (tutorials[i]) tutorials[i]->SetActive(i == 0);
    showing_ = true;
    scaleBefore_ = engine::Time::timeScale();
    engine::Time::setTimeScale(0.f);
    if (TimeScaleController* tsc = TimeScaleController::instance) tsc->curtentTimeScale = 0.f;
}

void Tutorial::OnCloseButtonClick() {
    if (!showing_) return;
    const auto count = static_cast<int>(tutorials.size());
    if (k < count && tutorials[static_cast<std::size_t>(k)]) tutorials[static_cast<std::size_t>(k)]->SetActive(false);
    k += 1;
    if (k < count) {
        if (tutorials[static_cast<std::size_t>(k)]) tutorials[static_cast<std::size_t>(k)]->SetActive(true);
        return;
    }
    if (Data) Data->SetTutorialShownAndSave();
    if (TutorialPanel) TutorialPanel->SetActive(false);
    showing_ = false;
    // Back to the running scale the controller remembers (the reel-in's slow motion, say).
    if (TimeScaleController* tsc = TimeScaleController::instance) {
        engine::Time::setTimeScale(tsc->tempTimeScale);
        tsc->curtentTimeScale = tsc->tempTimeScale;
    } else {
        engine::Time::setTimeScale(scaleBefore_);
    }
}

Tutorial* Tutorial::Build(engine::GameObject* canvas) {
    using P = UiKit::Place;
    // The overlay takes every touch, so nothing under it can be pressed while the game is held.
    engine::Image* overlay = UiKit::Panel("TutorialPanel", canvas, P::Fill(), UiPalette::kShade, 0);
    auto* t = canvas->AddComponent<Tutorial>();
    t->TutorialPanel = overlay->gameObject();
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        engine::Image* card = UiKit::Panel("Page" + std::to_string(i), overlay->gameObject(),
                                           P::At({0.5f, 0.5f}, {0.f, 0.f}, {1300.f, 620.f}), UiPalette::kNavy, 40);
        engine::GameObject* c = card->gameObject();
        UiKit::Label("Step", c, P::At({0.5f, 1.f}, {0.f, -60.f}, {1200.f, 50.f}),
                     std::to_string(i + 1) + " / " + std::to_string(kPages.size()), 30, UiPalette::kMuted);
        UiKit::Label("Title", c, P::At({0.5f, 1.f}, {0.f, -130.f}, {1200.f, 90.f}), kPages[i].title, 72,
                     UiPalette::kOrange);
        UiKit::Label("Body", c, P::At({0.5f, 0.5f}, {0.f, 10.f}, {1160.f, 260.f}), kPages[i].body, 38);
        engine::Button* next = UiKit::Button("CloseButton", c, P::At({0.5f, 0.f}, {0.f, 90.f}, {420.f, 110.f}),
                                             i + 1 < kPages.size() ? "NEXT" : "GOT IT!");
        next->onClick.AddListener(t, &Tutorial::OnCloseButtonClick);
        c->SetActive(false);
        t->tutorials.push_back(c);
    }
    overlay->gameObject()->SetActive(false);
    return t;
}
