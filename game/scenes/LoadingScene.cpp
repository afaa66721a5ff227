/*
 * Builds a still card whose progress starts at zero: a slider stretches the bar's fill, and a
 * Loading component on an object of its own is given that slider. Registering only hands the
 * builder's address to the scene manager under kName, so nothing is created until the scene is
 * built.
 */
#include "game/scenes/LoadingScene.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/ui/Loading.h"
#include "game/ui/UiKit.h"

void LoadingScene::Register() {
    engine::SceneManager::RegisterScene(kName, &LoadingScene::Build);
}

void LoadingScene::Build(engine::Scene&) {
    using P = UiKit::Place;
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->AddComponent<engine::Camera>()->setBackgroundColor(engine::Color::FromBytes(18, 52, 86));

    engine::GameObject* canvas = UiKit::Canvas("LoadingCanvas", 0);
    UiKit::Panel("Background", canvas, P::Fill(), engine::Color::FromBytes(24, 70, 112), 0);
    // No size or offset, so the anchors alone place it: full width, from the bottom edge up to 42%
    // of the height.
    UiKit::Panel("Water", canvas, {{0.f, 0.f}, {1.f, 0.42f}, {0.f, 0.f}, {0.f, 0.f}, {0.5f, 0.5f}},
                 engine::Color::FromBytes(20, 108, 150), 0);
    UiKit::Label("Title", canvas, P::At({0.5f, 0.5f}, {0.f, 220.f}, {1400.f, 180.f}), "game.title", 140,
                 UiPalette::kOrange);
    UiKit::Label("LoadingText", canvas, P::At({0.5f, 0.5f}, {0.f, 20.f}, {900.f, 80.f}), "loading.text", 52);

    // The bar: a rounded track with a fill that the slider stretches to the progress.
    engine::Image* track =
        UiKit::Panel("LoadingSlider", canvas, P::At({0.5f, 0.5f}, {0.f, -110.f}, {1000.f, 56.f}), UiPalette::kNavy, 28);
    // The corner radii follow the 8 unit inset: the track's 28 less 8 gives the fill's 20, so both
    // curves run parallel.
    engine::RectTransform* area = UiKit::Rect("FillArea", track->gameObject(), P::Fill(8.f));
    engine::Image* fill = UiKit::Panel("Fill", area->gameObject(), P::Fill(), UiPalette::kOrange, 20);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->setInteractable(false);
    slider->setFillRect(fill->rectTransform());
    slider->setValue(0.f);

    engine::GameObject* screen = engine::GameObject::Create("Loading");
    screen->AddComponent<Loading>()->loadingSlider = slider;
}
