// What the UI costs per frame with 500 elements (panels of buttons with labels and images under
// one canvas): the idle frame, a frame where one colour changes, a frame where every element
// moves, a full rebuild, and hit-testing the pointer. Reports microseconds per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace {

using namespace engine;

struct Scene500 {
    std::vector<Image*> images;
    std::vector<RectTransform*> panels;
};

// 50 panels × (1 panel image + 3 buttons with a label + 6 icons) = 500 graphics.
Scene500 build() {
    Application::ResetForTests();
    Screen::SetSize(1280, 720);
    Input::Reset();
    Input::Install();
    UI::Install();
    UI::Reset();
    Scene500 s;
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    auto rect = [](const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
        auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rt->setAnchoredPosition(pos);
        rt->setSizeDelta(size);
        return rt;
    };
    for (int p = 0; p < 50; ++p) {
        RectTransform* panel = rect("Panel" + std::to_string(p), root,
                                    {(p % 10) * 180.f - 810.f, (p / 10) * 200.f - 400.f}, {170.f, 190.f});
        s.panels.push_back(panel);
        auto* bg = panel->gameObject()->AddComponent<Image>();
        bg->setSprite(Sprites::RoundedRect(12));
        bg->setType(Image::Type::Sliced);
        s.images.push_back(bg);
        for (int b = 0; b < 3; ++b) {
            RectTransform* br =
                rect("Button" + std::to_string(b), panel->gameObject(), {0.f, 60.f - b * 50.f}, {150.f, 40.f});
            s.images.push_back(br->gameObject()->AddComponent<Image>());
            br->gameObject()->AddComponent<Button>();
            auto* label =
                rect("Label", br->gameObject(), {0.f, 0.f}, {150.f, 40.f})->gameObject()->AddComponent<Text>();
            label->setText("BUTTON " + std::to_string(b));
            label->setFontSize(24);
            label->setAlignment(TextAnchor::MiddleCenter);
        }
        for (int i = 0; i < 5; ++i) {
            RectTransform* icon =
                rect("Icon" + std::to_string(i), panel->gameObject(), {i * 30.f - 60.f, -80.f}, {24.f, 24.f});
            auto* img = icon->gameObject()->AddComponent<Image>();
            img->setSprite(Sprites::Circle(64));
            s.images.push_back(img);
        }
    }
    Application::Frame(1.f / 60.f);
    return s;
}

// Nothing changes and the pointer stands still: the tree is checked and nothing else happens.
void BM_UiFrameIdle(benchmark::State& state) {
    build();
    for (auto _ : state) Application::Frame(1.f / 60.f);
    state.counters["nodes"] = UI::stats().nodes;
    state.counters["mesh_rebuilds"] = UI::stats().meshRebuilds;
}
BENCHMARK(BM_UiFrameIdle)->Unit(benchmark::kMicrosecond);

// One image changes colour each frame (a fade): one mesh, the draw list again.
void BM_UiFrameOneColourChange(benchmark::State& state) {
    Scene500 s = build();
    float a = 0.f;
    for (auto _ : state) {
        a = a > 0.9f ? 0.f : a + 0.01f;
        s.images[7]->setAlpha(a);
        Application::Frame(1.f / 60.f);
    }
    state.counters["mesh_rebuilds"] = UI::stats().meshRebuilds;
}
BENCHMARK(BM_UiFrameOneColourChange)->Unit(benchmark::kMicrosecond);

// Every panel moves each frame: layout of everything below, no mesh rebuilds.
void BM_UiFrameAllMove(benchmark::State& state) {
    Scene500 s = build();
    float x = 0.f;
    for (auto _ : state) {
        x = x > 10.f ? 0.f : x + 0.5f;
        for (RectTransform* p : s.panels)
            p->setAnchoredPosition(p->anchoredPosition() + Vector2(x > 5.f ? -1.f : 1.f, 0.f));
        Application::Frame(1.f / 60.f);
    }
    state.counters["layouts"] = UI::stats().layouts;
    state.counters["mesh_rebuilds"] = UI::stats().meshRebuilds;
}
BENCHMARK(BM_UiFrameAllMove)->Unit(benchmark::kMicrosecond);

// Every element resizes: layout and every mesh (text included) rebuilt.
void BM_UiFrameFullRebuild(benchmark::State& state) {
    build();
    int w = 1280;
    for (auto _ : state) {
        w = w == 1280 ? 1282 : 1280;
        Screen::SetSize(w, 720);
        Application::Frame(1.f / 60.f);
    }
    state.counters["mesh_rebuilds"] = UI::stats().meshRebuilds;
}
BENCHMARK(BM_UiFrameFullRebuild)->Unit(benchmark::kMicrosecond);

// The pointer moves across the screen every frame: a hit test and hover events each frame.
void BM_UiFramePointerMoving(benchmark::State& state) {
    build();
    ScriptedInput pointer;
    Input::AddSource(&pointer);
    float x = 0.f;
    for (auto _ : state) {
        x = x > 1270.f ? 0.f : x + 7.f;
        pointer.Move(Time::unscaledTime(), {x, 360.f + (static_cast<int>(x) % 200)});
        Application::Frame(1.f / 60.f);
    }
    Input::RemoveSource(&pointer);
}
BENCHMARK(BM_UiFramePointerMoving)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
