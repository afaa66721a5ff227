// UiBuild: the few building blocks the game's screen templates are made of (root canvases, flat
// rounded panels, bold labels, buttons) and the colours they share, so every screen looks alike.
// Everything built here is created in the scene being built (or the active one).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UiBuild {
public:
    // Where a rectangle goes in its parent: anchors (0..1), the pivot's offset from them and the
    // size beyond the anchors' span, in canvas units (1920 × 1080 reference).
    struct Place {
        engine::Vector2 anchorMin{0.5f};
        engine::Vector2 anchorMax{0.5f};
        engine::Vector2 position{0.f};
        engine::Vector2 size{100.f};
        engine::Vector2 pivot{0.5f};

        // A fixed-size rectangle at one anchor point.
        static Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
            return {anchor, anchor, position, size, {0.5f, 0.5f}};
        }
        // The whole parent, less `inset` on every side.
        static Place Fill(float inset = 0.f) {
            return {{0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-2.f * inset, -2.f * inset}, {0.5f, 0.5f}};
        }
    };

    static constexpr engine::Color kPanel = engine::Color::FromBytes(22, 36, 58, 235);
    static constexpr engine::Color kPanelLight = engine::Color::FromBytes(40, 62, 94, 235);
    static constexpr engine::Color kShade = engine::Color::FromBytes(8, 14, 24, 170);
    static constexpr engine::Color kAccent = engine::Color::FromBytes(255, 176, 32);
    static constexpr engine::Color kGood = engine::Color::FromBytes(76, 196, 96);
    static constexpr engine::Color kText = engine::Color::FromBytes(255, 255, 255);
    static constexpr engine::Color kMuted = engine::Color::FromBytes(176, 196, 222);
    static constexpr engine::Color kDark = engine::Color::FromBytes(30, 30, 40);

    // A root canvas drawn above those of lower `sortingOrder`.
    static engine::GameObject* Canvas(const std::string& name, int sortingOrder, engine::GameObject* parent = nullptr);
    static engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent, const Place& place);
    // A flat rounded panel (radius 0: square corners).
    static engine::Image* Panel(const std::string& name, engine::GameObject* parent, const Place& place,
                                const engine::Color& color, int radius = 28);
    static engine::Text* Label(const std::string& name, engine::GameObject* parent, const Place& place,
                               const std::string& text, int fontSize, const engine::Color& color = kText,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A rounded button with a centred label (the label is the button's child "Text").
    static engine::Button* Button(const std::string& name, engine::GameObject* parent, const Place& place,
                                  const std::string& label, const engine::Color& color = kAccent, int fontSize = 40,
                                  const engine::Color& labelColor = kDark);
};
