// UiKit: the HUD's building blocks beyond UiBuild's — rectangles by anchor and pivot, circles, soft
// drop shadows, pill buttons with press tints — and the HUD's palette, which takes the panels,
// accent and good colours from UiBuild so the game scene looks like the menus: flat colours,
// rounded corners, white bold text on dark or saturated fills.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiBuild.h"

class UiKit {
public:
    // The palette (8-bit sRGB).
    static engine::Color Navy() { return UiBuild::kPanel; }                           // panels
    static engine::Color NavyLight() { return UiBuild::kPanelLight; }                 // tracks, rows
    static engine::Color Orange() { return UiBuild::kAccent; }                        // the main action
    static engine::Color Teal() { return engine::Color::FromBytes(38, 194, 178); }    // secondary actions
    static engine::Color Green() { return UiBuild::kGood; }                           // good
    static engine::Color Red() { return engine::Color::FromBytes(240, 72, 72); }      // bad
    static engine::Color Yellow() { return engine::Color::FromBytes(255, 214, 64); }  // highlights
    static engine::Color White() { return engine::Color::FromBytes(255, 255, 255); }
    static engine::Color Shadow() { return engine::Color::FromBytes(8, 16, 30, 110); }

    // The corner sizes the screens use, in canvas units.
    static constexpr int kRadiusSmall = 20;
    static constexpr int kRadiusPanel = 36;
    static constexpr int kRadiusPill = 48;

    // A rectangle anchored at `anchor` on its parent (both anchors there), its pivot at `pivot`,
    // `pos` from the anchor, `size` big, in canvas units (1920 × 1080 reference).
    static engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                       engine::Vector2 pos, engine::Vector2 size,
                                       engine::Vector2 pivot = engine::Vector2(0.5f));
    // A rectangle over the whole parent.
    static engine::RectTransform* Fill(const std::string& name, engine::GameObject* parent);

    // A rounded panel (corner radius in canvas units) on `rt`'s object.
    static engine::Image* Rounded(engine::RectTransform* rt, int radius, const engine::Color& color);
    // A filled circle on `rt`'s object.
    static engine::Image* Circle(engine::RectTransform* rt, const engine::Color& color);
    // A bold label over the whole of `rt`, centred unless told otherwise; never takes the pointer.
    static engine::Text* Label(engine::RectTransform* rt, const std::string& text, int size,
                               const engine::Color& color = White(),
                               engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    // A label child stretched over `parent`.
    static engine::Text* ChildLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                                    int size, const engine::Color& color = White());

    // A pill button with a soft drop shadow and a centred label child "Label"; `onClick` may be empty.
    static engine::Button* PillButton(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                      engine::Vector2 pos, engine::Vector2 size, const engine::Color& color,
                                      const std::string& text, int textSize, std::function<void()> onClick);
    // The tints a button shows when pressed and hovered, over its own colour.
    static void ButtonTints(engine::Button* b);
    // A soft shadow under `rt`, drawn before it (a sibling placed just below and behind).
    static void DropShadow(engine::RectTransform* rt, int radius, float offset = 8.f);
};
