#include "game/scenes/LoadingScene.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/ui/Loading.h"
#include "game/ui/UiBuild.h"

void LoadingScene::Register() {
    engine::SceneManager::RegisterScene(kName, &LoadingScene::Build);
}

void LoadingScene::Build(engine::Scene&) {
    using P = UiBuild::Place;
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->AddComponent<engine::Camera>()->setBackgroundColor(engine::Color::FromBytes(18, 52, 86));

    engine::GameObject* canvas = UiBuild::Canvas("LoadingCanvas", 0);
    UiBuild::Panel("Background", canvas, P::Fill(), engine::Color::FromBytes(24, 70, 112), 0);
    UiBuild::Panel("Water", canvas, {{0.f, 0.f}, {1.f, 0.42f}, {0.f, 0.f}, {0.f, 0.f}, {0.5f, 0.5f}},
                   engine::Color::FromBytes(20, 108, 150), 0);
    UiBuild::Label("Title", canvas, P::At({0.5f, 0.5f}, {0.f, 220.f}, {1400.f, 180.f}), "TIGHT LINES", 140,
                   UiBuild::kAccent);
    UiBuild::Label("LoadingText", canvas, P::At({0.5f, 0.5f}, {0.f, 20.f}, {900.f, 80.f}), "Loading...", 52);

    // The bar: a rounded track with a fill that the slider stretches to the progress.
    engine::Image* track = UiBuild::Panel("LoadingSlider", canvas, P::At({0.5f, 0.5f}, {0.f, -110.f}, {1000.f, 56.f}),
                                          UiBuild::kPanel, 28);
    engine::RectTransform* area = UiBuild::Rect("FillArea", track->gameObject(), P::Fill(8.f));
    engine::Image* fill = UiBuild::Panel("Fill", area->gameObject(), P::Fill(), UiBuild::kAccent, 20);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->setInteractable(false);
    slider->setFillRect(fill->rectTransform());
    slider->setValue(0.f);

    engine::GameObject* screen = engine::GameObject::Create("Loading");
    screen->AddComponent<Loading>()->loadingSlider = slider;
}
