// A fresh engine with input and UI installed, a 1280 × 720 screen, a scripted pointer, and helpers
// to build UI trees in a few lines.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace uitest {

using namespace engine;

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        Screen::SetSize(1280, 720);
        Input::Reset();
        Input::Install();
        Input::AddSource(&pointer);
        UI::Install();
        UI::Reset();
        canvasGo = GameObject::Create("HUD");
        canvasGo->AddComponent<RectTransform>();
        canvas = canvasGo->AddComponent<Canvas>();
    }
    void TearDown() override {
        Input::Reset();
        Screen::SetSize(1280, 720);
    }

    // A child rectangle: anchors both at `anchor`, placed at `pos` from them, `size` big (canvas
    // units, 1920 × 1080 reference).
    static RectTransform* rect(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->setAnchors(anchor, anchor);
        rt->setAnchoredPosition(pos);
        rt->setSizeDelta(size);
        return rt;
    }
    static Image* image(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
        return rect(name, parent, anchor, pos, size)->gameObject()->AddComponent<Image>();
    }
    static Button* button(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
        Image* img = image(name, parent, anchor, pos, size);
        return img->gameObject()->AddComponent<Button>();
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) Application::Frame(1.f / 60.f);
    }
    double now() const { return Time::unscaledTime(); }
    // Taps a screen point and runs the frames the tap takes.
    void tap(Vector2 p) {
        pointer.Tap(now(), p, 2.0 / 60.0);
        frames(4);
    }

    ScriptedInput pointer;
    GameObject* canvasGo = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace uitest
