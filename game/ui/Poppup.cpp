#include "game/ui/Poppup.h"

#include "engine/core/Debug.h"
#include "game/ui/LangLabel.h"
#include "game/ui/UiKit.h"

void Poppup::Show(const std::string& text) {
    LangLabel::Set(messageText.get(), text);
    if (poppupGO) poppupGO->SetActive(true);
    KillHideRoutine();
    // The window's timer runs on this component's object, which must be active.
    if (gameObject()->activeInHierarchy())
        hideRoutine = StartRoutine(AutoHide());
    else
        engine::Debug::LogError("Poppup: its object is hidden, so \"" + text +
                                "\" cannot hide by itself; keep the Poppup on an object that stays shown");
}

void Poppup::Hide() {
    KillHideRoutine();
    if (poppupGO) poppupGO->SetActive(false);
}

void Poppup::KillHideRoutine() {
    if (hideRoutine) StopRoutine(hideRoutine);
    hideRoutine = {};
}

engine::Routine Poppup::AutoHide() {
    co_await engine::Wait(autoHideTime);
    hideRoutine = {};
    Hide();
}

Poppup* Poppup::Build(engine::GameObject* canvas) {
    using P = UiKit::Place;
    // Between the catch table at the top left (its right edge 496 from the left) and the catch
    // card's corner at the right (1380 from the left, below 215 from the top), under the clock: an
    // achievement's or a rare fish's news covers neither the score nor the catch it is about.
    engine::Image* window =
        UiKit::Panel("PoppupWindow", canvas, P::At({0.5f, 1.f}, {-15.f, -250.f}, {830.f, 220.f}), UiPalette::kNavy, 32);
    window->setRaycastTarget(false);
    engine::Text* text = UiKit::Label("MessageText", window->gameObject(), P::Fill(30.f), "", 46);
    // Longer messages (an achievement's name and the sentence after it) shrink to fit the window.
    text->setResizeTextForBestFit(true);
    text->setResizeTextMinSize(22);
    text->setResizeTextMaxSize(46);
    window->gameObject()->SetActive(false);

    auto* p = canvas->AddComponent<Poppup>();
    p->poppupGO = window->gameObject();
    p->messageText = text;
    return p;
}
