/*
 * Builds the showcase canvas in Awake and keeps references to the slider and to the button with
 * its image and label. Update then polls each frame until the button has a laid-out rectangle, and
 * queues one tap and a pointer move on script_. That tap reaches clicked() through the button's
 * onClick, so the visible change goes through the input path and not a direct call. Awake
 * registers script_ as an input source and OnDestroy takes it out again.
 */
#include "tools/showcase/ShowcaseDirector.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/ui/UiKit.h"
#include "tools/showcase/ShowcaseGradient.h"

namespace tools {

using namespace engine;

void ShowcaseDirector::Awake() {
    Input::AddSource(&script_);
    buildUI();
}

void ShowcaseDirector::OnDestroy() {
    // Input was given the address of a member, so the source has to be removed before this
    // component's memory goes away.
    Input::RemoveSource(&script_);
}

void ShowcaseDirector::buildUI() {
    GameObject* canvasGo = GameObject::Create("ShowcaseUI");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();

    // Title panel, top left.
    RectTransform* panel = UiKit::Rect("Panel", canvasGo, {0.f, 1.f}, {48.f, -48.f}, {600.f, 250.f}, {0.f, 1.f});
    // The panel is only a backdrop, so it is kept out of pointer hits; the fill, badge and coin
    // below are treated the same way.
    UiKit::Rounded(panel, 32, Color(0.06f, 0.11f, 0.22f, 0.72f))->setRaycastTarget(false);
    UiKit::Label(UiKit::Rect("Title", panel->gameObject(), {0.f, 1.f}, {36.f, -24.f}, {540.f, 80.f}, {0.f, 1.f}),
                 "Tight Lines", 66, Color::white(), TextAnchor::UpperLeft);
    UiKit::Label(UiKit::Rect("Subtitle", panel->gameObject(), {0.f, 1.f}, {38.f, -104.f}, {540.f, 50.f}, {0.f, 1.f}),
                 "Engine showcase", 34, Color::FromBytes(150, 214, 255), TextAnchor::UpperLeft);

    // A line-strength slider in the panel.
    RectTransform* track =
        UiKit::Rect("Slider", panel->gameObject(), {0.f, 0.f}, {38.f, 40.f}, {520.f, 36.f}, {0.f, 0.f});
    UiKit::Rounded(track, 18, Color(1.f, 1.f, 1.f, 0.22f));
    RectTransform* fillArea =
        UiKit::Rect("Fill Area", track->gameObject(), {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    fillArea->Stretch();
    RectTransform* fill = UiKit::Rect("Fill", fillArea->gameObject(), {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    UiKit::Rounded(fill, 18, Color::FromBytes(255, 176, 48))->setRaycastTarget(false);
    RectTransform* handleArea =
        UiKit::Rect("Handle Area", track->gameObject(), {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    handleArea->Stretch();
    RectTransform* handle =
        UiKit::Rect("Handle", handleArea->gameObject(), {0.f, 0.5f}, {0.f, 0.f}, {60.f, 60.f}, {0.5f, 0.5f});
    Image* knob = handle->gameObject()->AddComponent<Image>();
    knob->setSprite(Sprites::Circle());
    knob->setColor(Color::white());
    Slider* slider = track->gameObject()->AddComponent<Slider>();
    // The fill and handle are assigned before the value, so the slider already has both when 0.35
    // is set. clicked() later raises it to 0.8.
    slider->setFillRect(fill);
    slider->setHandleRect(handle);
    slider->setTargetGraphic(knob);
    slider->setValue(0.35f);
    slider_ = slider;

    // A coin badge with a gradient, top right.
    RectTransform* badge = UiKit::Rect("Coins", canvasGo, {1.f, 1.f}, {-48.f, -48.f}, {330.f, 110.f}, {1.f, 1.f});
    // White is the neutral base here: ShowcaseGradient multiplies its colours into the vertex
    // colours, so any other tint would darken or shift the gradient.
    Image* badgeImage = UiKit::Rounded(badge, 55, Color::white());
    badgeImage->setRaycastTarget(false);
    auto* gradient = badge->gameObject()->AddComponent<ShowcaseGradient>();
    gradient->bottom = Color::FromBytes(255, 132, 40);
    gradient->top = Color::FromBytes(255, 214, 72);
    // The gradient's bottom and top are plain fields, so assigning them notifies nobody; marking
    // the vertices dirty asks for a mesh built with the new colours.
    badgeImage->SetVerticesDirty();
    RectTransform* coin = UiKit::Rect("Coin", badge->gameObject(), {0.f, 0.5f}, {18.f, 0.f}, {76.f, 76.f}, {0.f, 0.5f});
    Image* coinImage = coin->gameObject()->AddComponent<Image>();
    coinImage->setSprite(Sprites::Circle());
    coinImage->setColor(Color::FromBytes(255, 246, 200));
    coinImage->setRaycastTarget(false);
    UiKit::Label(UiKit::Rect("Amount", badge->gameObject(), {1.f, 0.5f}, {-34.f, 0.f}, {210.f, 90.f}, {1.f, 0.5f}),
                 "1,250", 56, Color::white(), TextAnchor::MiddleRight);

    // The button the script clicks, bottom right.
    RectTransform* b = UiKit::Rect("CastButton", canvasGo, {1.f, 0.f}, {-60.f, 60.f}, {440.f, 150.f}, {1.f, 0.f});
    buttonImage_ = UiKit::Rounded(b, 48, Color::FromBytes(255, 122, 48));
    Button* button = b->gameObject()->AddComponent<Button>();
    // The lambda captures this, so the director has to be alive whenever the button can be
    // clicked.
    button->onClick.AddListener([this] { clicked(); });
    button_ = button;
    RectTransform* textRt =
        UiKit::Rect("Label", b->gameObject(), {0.5f, 0.5f}, {0.f, 4.f}, {420.f, 130.f}, {0.5f, 0.5f});
    buttonLabel_ = UiKit::Label(textRt, "CAST", 68, Color::white(), TextAnchor::MiddleCenter);
}

void ShowcaseDirector::clicked() {
    // Each reference is tested on its own, so a missing widget skips just its own change.
    if (buttonImage_) buttonImage_->setColor(clickedColor());
    if (buttonLabel_) buttonLabel_->setText("CAUGHT!");
    if (slider_) slider_->setValue(0.8f);
}

void ShowcaseDirector::Update() {
    if (scheduled_) return;
    const auto r = UI::FindRect("ShowcaseUI/CastButton");
    // With no rectangle yet, or one of zero width, scheduled_ stays false and the next frame tries
    // again.
    if (!r || r->width <= 0.f) return;
    scheduled_ = true;
    // The delay counts from the frame the rectangle was found: if that is at 0.1 s with clickAfter
    // at 0.6, the tap is due at 0.7 and the move at 1.0. The position is read once here, so a
    // later layout change does not move the tap.
    const double t = Time::unscaledTime() + clickAfter;
    script_.Tap(t, r->center(), 0.1);
    // Move off so the button shows its own colour rather than the hover tint.
    script_.Move(t + 0.3, {r->center().x, r->y - 40.f});
}

}  // namespace tools
