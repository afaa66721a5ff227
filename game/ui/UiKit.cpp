/*
 * Creates the game's widgets by making a rectangle under a parent and adding an image, text,
 * button or slider to its object. The larger pieces are made from the smaller: Rect or Fill gives
 * the place, Rounded, Panel or Circle the background, and Label the words, which pass through
 * LangLabel. Nothing is remembered between calls; the caller gets a pointer to the new piece and
 * goes on from there. Creation order matters, since later siblings are drawn on top.
 */
#include "game/ui/UiKit.h"

#include <algorithm>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "game/ui/LangLabel.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

GameObject* UiKit::Canvas(const std::string& name, int sortingOrder, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>();
    go->AddComponent<engine::Canvas>()->setSortingOrder(sortingOrder);
    return go;
}

RectTransform* UiKit::Rect(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                           Vector2 pivot) {
    return RectTransform::Create(name, parent, anchor, pos, size, pivot);
}

// Create takes a single anchor, so the far one is set afterwards. When the two differ, the
// rectangle stretches with its parent and `size` counts beyond the anchors' span; when they are
// equal, the second step changes nothing.
RectTransform* UiKit::Rect(const std::string& name, GameObject* parent, const Place& place) {
    RectTransform* rt = RectTransform::Create(name, parent, place.anchorMin, place.position, place.size, place.pivot);
    rt->setAnchorMax(place.anchorMax);
    return rt;
}

RectTransform* UiKit::Fill(const std::string& name, GameObject* parent) {
    return RectTransform::CreateStretched(name, parent);
}

engine::Image* UiKit::Rounded(GameObject* go, int radius, const Color& color) {
    engine::Image* img = go->AddComponent<engine::Image>();
    img->setSprite(engine::Sprites::RoundedRect(radius));
    // Sliced keeps the corners at their radius while the middle stretches, so one sprite serves
    // rectangles of different sizes.
    img->setType(engine::Image::Type::Sliced);
    img->setColor(color);
    return img;
}

engine::Image* UiKit::Rounded(RectTransform* rt, int radius, const Color& color) {
    return Rounded(rt->gameObject(), radius, color);
}

// The image is left open to touches, which Button needs for its presses and the tutorial's overlay
// needs to block what lies under it. A radius of 0 or less gives no sprite, hence square corners.
engine::Image* UiKit::Panel(const std::string& name, GameObject* parent, const Place& place, const Color& color,
                            int radius) {
    GameObject* go = Rect(name, parent, place)->gameObject();
    if (radius > 0) return Rounded(go, radius, color);
    engine::Image* img = go->AddComponent<engine::Image>();
    img->setColor(color);
    return img;
}

// `diameter` is the sprite's size, not the size on screen, which comes from `rt`. The rectangle
// has to be square for the result to look round.
engine::Image* UiKit::Circle(RectTransform* rt, const Color& color, int diameter) {
    engine::Image* img = rt->gameObject()->AddComponent<engine::Image>();
    img->setSprite(engine::Sprites::Circle(diameter));
    img->setColor(color);
    return img;
}

// The shadow is a sibling, since a child would be drawn over the rectangle. It copies the
// placement once, so call this after `rt` has its final anchors, position and size; moving or
// hiding `rt` later doesn't take the shadow along. `rt` must have a parent.
void UiKit::DropShadow(RectTransform* rt, int radius, float offset, const Color& color) {
    GameObject* parent = rt->gameObject()->parent();
    RectTransform* s = Rect(rt->gameObject()->name() + " Shadow", parent, rt->anchorMin(),
                            rt->anchoredPosition() + Vector2(0.f, -offset), rt->sizeDelta(), rt->pivot());
    // Rect set one anchor point only; a stretched rectangle needs both for its shadow to have the
    // same size.
    s->setAnchors(rt->anchorMin(), rt->anchorMax());
    Rounded(s, radius, color)->setRaycastTarget(false);
    // Just behind the rectangle it shades.
    s->SetSiblingIndex(rt->GetSiblingIndex());
}

GameObject* UiKit::FullScreen(const std::string& name, GameObject* parent, const Color& backdrop) {
    GameObject* go = Fill(name, parent)->gameObject();
    go->AddComponent<engine::Image>()->setColor(backdrop);
    return go;
}

// Returns the card, not the screen, so that contents are placed relative to the card. The title
// takes the strip from 25 to 115 units below the top edge, with 60 units free on either side;
// contents belong below it.
GameObject* UiKit::Modal(GameObject* screen, Vector2 size, const std::string& title) {
    RectTransform* card = Rect("Card", screen, Vector2(0.5f), Vector2(0.f), size);
    Rounded(card, kRadiusPill, UiPalette::kWhite);
    DropShadow(card, kRadiusPill, 10.f, UiPalette::kCardShadow);
    Label(Rect("Title", card->gameObject(), {0.5f, 1.f}, {0.f, -70.f}, {size.x - 120.f, 90.f}), title, 60,
          UiPalette::kInk);
    return card->gameObject();
}

// `text` can be a language key such as "tutorial.next", as it goes to LangLabel and not straight
// to the component. The label ignores touches, so a press on a button's words reaches the button's
// image.
engine::Text* UiKit::Label(RectTransform* rt, const std::string& text, int size, const Color& color,
                           engine::TextAnchor align) {
    engine::Text* t = rt->gameObject()->AddComponent<engine::Text>();
    LangLabel::Set(t, text);
    t->setFontSize(size);
    t->setAlignment(align);
    t->setColor(color);
    t->setRaycastTarget(false);
    return t;
}

engine::Text* UiKit::Label(const std::string& name, GameObject* parent, const Place& place, const std::string& text,
                           int fontSize, const Color& color, engine::TextAnchor alignment) {
    return Label(Rect(name, parent, place), text, fontSize, color, alignment);
}

engine::Text* UiKit::FillLabel(GameObject* parent, const std::string& name, const std::string& text, int size,
                               const Color& color, engine::TextAnchor align) {
    return Label(Fill(name, parent), text, size, color, align);
}

// Text too long for its rectangle spills over the edges instead of wrapping or being cut. Returns
// `t` so the call can wrap a label being made.
engine::Text* UiKit::OneLine(engine::Text* t) {
    t->setHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    t->setVerticalOverflow(engine::VerticalWrapMode::Overflow);
    return t;
}

// These tint the graphic's own colour: white leaves it as it is, the pressed shade darkens it
// slightly, and the disabled one also makes it a little see-through.
engine::ColorBlock UiKit::Tints() {
    engine::ColorBlock b;
    b.highlightedColor = Color(1.f, 1.f, 1.f, 1.f);
    b.pressedColor = Color(0.82f, 0.82f, 0.86f, 1.f);
    b.disabledColor = Color(0.72f, 0.74f, 0.78f, 0.85f);
    return b;
}

void UiKit::ButtonTints(engine::Button* b) {
    b->setColors(Tints());
}

// Unlike CardButton and PillButton, this one keeps the button's default tints, has no shadow, and
// names its label "Text" instead of "Label".
engine::Button* UiKit::Button(const std::string& name, GameObject* parent, const Place& place, const std::string& label,
                              const Color& color, int fontSize, const Color& labelColor) {
    engine::Image* img = Panel(name, parent, place, color, 24);
    auto* b = img->gameObject()->AddComponent<engine::Button>();
    Label("Text", img->gameObject(), Place::Fill(8.f), label, fontSize, labelColor);
    return b;
}

engine::Button* UiKit::CardButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos,
                                  Vector2 size, const Color& color, const std::string& caption, int fontSize,
                                  bool shadow) {
    // The corners follow the shorter side: a 420 by 110 card gets a radius of 33.
    const int radius = static_cast<int>(std::min(size.x, size.y) * 0.3f);
    RectTransform* rt = Rect(name, parent, anchor, pos, size);
    Rounded(rt, radius, color);
    if (shadow) DropShadow(rt, radius, 10.f, UiPalette::kCardShadow);
    engine::Button* b = rt->gameObject()->AddComponent<engine::Button>();
    ButtonTints(b);
    // Without a caption no label is made, leaving the card free for the caller's own contents.
    if (!caption.empty()) FillLabel(rt->gameObject(), "Label", caption, fontSize);
    return b;
}

engine::Button* UiKit::PillButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos,
                                  Vector2 size, const Color& color, const std::string& text, int textSize,
                                  std::function<void()> onClick) {
    RectTransform* rt = Rect(name, parent, anchor, pos, size);
    // From 96 units of height up the large radius is used, below that the small one.
    const int radius = size.y >= 96.f ? kRadiusPill : kRadiusSmall;
    Rounded(rt, radius, color);
    DropShadow(rt, radius);
    engine::Button* b = rt->gameObject()->AddComponent<engine::Button>();
    ButtonTints(b);
    OneLine(FillLabel(rt->gameObject(), "Label", text, textSize));
    // An empty handler is not added; the caller can still attach one to the returned button.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

engine::Slider* UiKit::Slider(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                              const Color& fillColor, bool interactive) {
    RectTransform* track = Rect(name, parent, anchor, pos, size);
    // Half the height rounds the ends fully: a track 40 high gets a radius of 20.
    const int radius = static_cast<int>(size.y * 0.5f);
    Rounded(track, radius, Color::FromBytes(214, 222, 234));
    RectTransform* fillArea = Fill("Fill Area", track->gameObject());
    RectTransform* fill = Fill("Fill", fillArea->gameObject());
    Rounded(fill, radius, fillColor)->setRaycastTarget(false);
    engine::Slider* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->setFillRect(fill);
    if (interactive) {
        RectTransform* handleArea = Fill("Handle Area", track->gameObject());
        // The handle is a square twice the track's height, 80 for a track of 40, so it stands out
        // above and below and is easier to grab.
        RectTransform* handle =
            Rect("Handle", handleArea->gameObject(), {0.f, 0.5f}, {0.f, 0.f}, {size.y * 2.f, size.y * 2.f});
        engine::Image* knob = Circle(handle, UiPalette::kWhite, 128);
        engine::Image* ring = Fill("Ring", handle->gameObject())->gameObject()->AddComponent<engine::Image>();
        ring->setSprite(engine::Sprites::Ring(128, 20));
        ring->setColor(fillColor);
        ring->setRaycastTarget(false);
        slider->setHandleRect(handle);
        // The knob takes the press tints and the touches; the coloured ring over it lets touches
        // through.
        slider->setTargetGraphic(knob);
    } else {
        // A slider used only as a gauge counts as disabled, so its disabled tint is made white;
        // with the usual one it would look greyed out.
        slider->setInteractable(false);
        engine::ColorBlock still = Tints();
        still.disabledColor = UiPalette::kWhite;
        slider->setColors(still);
    }
    return slider;
}
