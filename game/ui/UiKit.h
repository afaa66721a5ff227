// UiKit: the building blocks every screen is made of — root canvases, rectangles by anchor and
// pivot, flat rounded panels and circles, bold labels, buttons with press tints and drop shadows,
// full-screen windows and sliders — in the colours of UiPalette. Everything built here is created
// in the scene being built (or the active one); sizes are canvas units (1920 × 1080 reference).
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/UiPalette.h"

class UiKit {
public:
    // Where a rectangle goes in its parent: anchors (0..1), the pivot's offset from them and the
    // size beyond the anchors' span.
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

    // The corner sizes the screens share; a few sizes keep the UI to a few textures.
    static constexpr int kRadiusSmall = 20;
    static constexpr int kRadiusPanel = 36;
    static constexpr int kRadiusPill = 48;

    // ---- rectangles
    // A root canvas drawn above those of lower `sortingOrder`.
    static engine::GameObject* Canvas(const std::string& name, int sortingOrder, engine::GameObject* parent = nullptr);
    // A rectangle anchored at `anchor` on its parent (both anchors there), its pivot at `pivot`,
    // `pos` from the anchor, `size` big.
    static engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                       engine::Vector2 pos, engine::Vector2 size,
                                       engine::Vector2 pivot = engine::Vector2(0.5f));
    static engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent, const Place& place);
    // A rectangle over the whole parent.
    static engine::RectTransform* Fill(const std::string& name, engine::GameObject* parent);

    // ---- surfaces
    // A rounded panel (corner radius in canvas units) on the object.
    static engine::Image* Rounded(engine::GameObject* go, int radius, const engine::Color& color);
    static engine::Image* Rounded(engine::RectTransform* rt, int radius, const engine::Color& color);
    // A flat panel at `place`, rounded unless `radius` is 0.
    static engine::Image* Panel(const std::string& name, engine::GameObject* parent, const Place& place,
                                const engine::Color& color, int radius = 28);
    // A filled circle on `rt`'s object.
    static engine::Image* Circle(engine::RectTransform* rt, const engine::Color& color, int diameter = 256);
    // A shadow under `rt`: a sibling drawn just before it, `offset` lower.
    static void DropShadow(engine::RectTransform* rt, int radius, float offset = 8.f,
                           const engine::Color& color = UiPalette::kShadow);
    // A full-screen panel with a backdrop that takes every pointer event meant for what lies below.
    static engine::GameObject* FullScreen(const std::string& name, engine::GameObject* parent,
                                          const engine::Color& backdrop = UiPalette::kShade);
    // A modal window: a white card with a title in the middle of `screen`. Returns the card.
    static engine::GameObject* Modal(engine::GameObject* screen, engine::Vector2 size, const std::string& title);

    // ---- text (labels never take the pointer from what lies under them)
    // Every `text`, `label`, `caption` and `title` below is a key of the text tables, shown in the
    // player's language and relabelled when it changes; what is not a key (a number, a symbol) is
    // shown as it stands.
    // A bold label over the whole of `rt`, centred unless told otherwise; long text wraps.
    static engine::Text* Label(engine::RectTransform* rt, const std::string& text, int size,
                               const engine::Color& color = UiPalette::kWhite,
                               engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    static engine::Text* Label(const std::string& name, engine::GameObject* parent, const Place& place,
                               const std::string& text, int fontSize, const engine::Color& color = UiPalette::kWhite,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A label child stretched over `parent`.
    static engine::Text* FillLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                                   int size, const engine::Color& color = UiPalette::kWhite,
                                   engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    // Lets a label's one line run past its box instead of wrapping (the HUD's short captions).
    static engine::Text* OneLine(engine::Text* t);

    // ---- controls
    // The tints a button shows hovered, pressed and disabled, over its own colour.
    static engine::ColorBlock Tints();
    static void ButtonTints(engine::Button* b);
    // A rounded button with a centred label child "Text", inset a little.
    static engine::Button* Button(const std::string& name, engine::GameObject* parent, const Place& place,
                                  const std::string& label, const engine::Color& color = UiPalette::kOrange,
                                  int fontSize = 40, const engine::Color& labelColor = UiPalette::kDark);
    // A menu button: corners a third of its height round, a bold white caption child "Label" (none
    // when `caption` is empty) and, unless told otherwise, a soft card shadow.
    static engine::Button* CardButton(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                      engine::Vector2 pos, engine::Vector2 size, const engine::Color& color,
                                      const std::string& caption, int fontSize, bool shadow = true);
    // A HUD pill button with a deep drop shadow and a one-line label child "Label"; `onClick` may be
    // empty.
    static engine::Button* PillButton(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                      engine::Vector2 pos, engine::Vector2 size, const engine::Color& color,
                                      const std::string& text, int textSize, std::function<void()> onClick);
    // A slider with a rounded track, a coloured fill and, when `interactive`, a round knob.
    static engine::Slider* Slider(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                  engine::Vector2 pos, engine::Vector2 size, const engine::Color& fillColor,
                                  bool interactive);
};
