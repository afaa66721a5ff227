/*
 * Builds the HUD's pieces by adding components to rectangles. Rect and Fill create an object,
 * while Rounded, Circle and Label each add one component to an existing one, and PillButton
 * combines them into a finished button. The class keeps no state: each call returns what it made,
 * apart from ButtonTints and DropShadow, and the caller adjusts it from there.
 */
#include "game/scenes/UiKit.h"

#include <utility>

#include "engine/render/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

RectTransform* UiKit::Rect(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                           Vector2 pivot) {
    return RectTransform::Create(name, parent, anchor, pos, size, pivot);
}

RectTransform* UiKit::Fill(const std::string& name, GameObject* parent) {
    return RectTransform::CreateStretched(name, parent);
}

engine::Image* UiKit::Rounded(RectTransform* rt, int radius, const Color& color) {
    engine::Image* img = rt->gameObject()->AddComponent<engine::Image>();
    img->setSprite(engine::Sprites::RoundedRect(radius));
    // Sliced drawing keeps the corners at their size and stretches only the middle, so one sprite
    // per radius serves panels of different sizes.
    img->setType(engine::Image::Type::Sliced);
    img->setColor(color);
    return img;
}

engine::Image* UiKit::Circle(RectTransform* rt, const Color& color) {
    engine::Image* img = rt->gameObject()->AddComponent<engine::Image>();
    img->setSprite(engine::Sprites::Circle(256));
    img->setColor(color);
    return img;
}

engine::Text* UiKit::Label(RectTransform* rt, const std::string& text, int size, const Color& color,
                           engine::TextAnchor align) {
    engine::Text* t = rt->gameObject()->AddComponent<engine::Text>();
    t->setText(text);
    t->setFontSize(size);
    t->setAlignment(align);
    t->setColor(color);
    // Text longer than its rectangle runs past the edge instead of being wrapped or cut.
    t->setHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    t->setVerticalOverflow(engine::VerticalWrapMode::Overflow);
    t->setRaycastTarget(false);
    return t;
}

engine::Text* UiKit::ChildLabel(GameObject* parent, const std::string& name, const std::string& text, int size,
                                const Color& color) {
    return Label(Fill(name, parent), text, size, color);
}

void UiKit::ButtonTints(engine::Button* b) {
    // Tints multiply the button's own colour: white leaves it unchanged, 0.82 darkens it, and the
    // disabled tint also fades it to 60% opacity.
    engine::ColorBlock tints;
    tints.highlightedColor = Color(1.f, 1.f, 1.f, 1.f);
    tints.pressedColor = Color(0.82f, 0.82f, 0.82f, 1.f);
    tints.disabledColor = Color(0.7f, 0.7f, 0.7f, 0.6f);
    b->setColors(tints);
}

// Copies the rectangle's placement once, so position and size `rt` before calling. The shadow is a
// sibling and does not follow when `rt` is later moved or hidden.
void UiKit::DropShadow(RectTransform* rt, int radius, float offset) {
    GameObject* parent = rt->gameObject()->parent();
    RectTransform* s = Rect(rt->gameObject()->name() + " Shadow", parent, rt->anchorMin(),
                            rt->anchoredPosition() + Vector2(0.f, -offset), rt->sizeDelta(), rt->pivot());
    // Rect sets both anchors to one point. A stretched rectangle needs its real pair, because its
    // size delta is measured from them.
    s->setAnchors(rt->anchorMin(), rt->anchorMax());
    engine::Image* img = Rounded(s, radius, Shadow());
    img->setRaycastTarget(false);
    // Just behind the rectangle it shades.
    s->SetSiblingIndex(rt->GetSiblingIndex());
}

engine::Button* UiKit::PillButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos,
                                  Vector2 size, const Color& color, const std::string& text, int textSize,
                                  std::function<void()> onClick) {
    RectTransform* rt = Rect(name, parent, anchor, pos, size);
    // A few shared corner sizes keep the HUD to a few textures (and so a few draw calls).
    const int radius = size.y >= 96.f ? kRadiusPill : kRadiusSmall;
    // A height of 96 is twice kRadiusPill, so the ends are exact half circles; an 80-high button
    // could not hold two 48-unit corners and gets 20.
    Rounded(rt, radius, color);
    DropShadow(rt, radius);
    engine::Button* b = rt->gameObject()->AddComponent<engine::Button>();
    ButtonTints(b);
    ChildLabel(rt->gameObject(), "Label", text, textSize);
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}
