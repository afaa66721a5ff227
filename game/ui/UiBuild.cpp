/*
 * Builds the screen pieces in layers: Rect places an object, Panel and Label add an image or a
 * text to it, and Button is a Panel with a Label inside. A change to Rect therefore reaches all of
 * them except Canvas, which makes its own object.
 */
#include "game/ui/UiBuild.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

using engine::GameObject;

engine::GameObject* UiBuild::Canvas(const std::string& name, int sortingOrder, engine::GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>()->setSortingOrder(sortingOrder);
    return go;
}

engine::RectTransform* UiBuild::Rect(const std::string& name, engine::GameObject* parent, const Place& place) {
    auto* rt = engine::RectTransform::Create(name, parent, place.anchorMin, place.position, place.size, place.pivot);
    // Create is given a single anchor, so the opposite corner is set afterwards; without it a
    // Place::Fill would not stretch with its parent.
    rt->setAnchorMax(place.anchorMax);
    return rt;
}

engine::Image* UiBuild::Panel(const std::string& name, engine::GameObject* parent, const Place& place,
                              const engine::Color& color, int radius) {
    auto* img = Rect(name, parent, place)->gameObject()->AddComponent<engine::Image>();
    if (radius > 0) {
        img->setSprite(engine::Sprites::RoundedRect(radius));
        // Sliced keeps the rounded corners at their own size while the middle stretches to the
        // panel.
        img->setType(engine::Image::Type::Sliced);
    }
    img->setColor(color);
    return img;
}

engine::Text* UiBuild::Label(const std::string& name, engine::GameObject* parent, const Place& place,
                             const std::string& text, int fontSize, const engine::Color& color,
                             engine::TextAnchor alignment) {
    auto* t = Rect(name, parent, place)->gameObject()->AddComponent<engine::Text>();
    t->setText(text);
    t->setFontSize(fontSize);
    t->setColor(color);
    t->setAlignment(alignment);
    // Labels never take the pointer from what lies under them.
    t->setRaycastTarget(false);
    return t;
}

engine::Button* UiBuild::Button(const std::string& name, engine::GameObject* parent, const Place& place,
                                const std::string& label, const engine::Color& color, int fontSize,
                                const engine::Color& labelColor) {
    engine::Image* img = Panel(name, parent, place, color, 24);
    auto* b = img->gameObject()->AddComponent<engine::Button>();
    // An inset of 8 makes the label 16 units narrower and lower than the button. Since labels
    // ignore the pointer, a press on the words reaches the button's image.
    Label("Text", img->gameObject(), Place::Fill(8.f), label, fontSize, labelColor);
    return b;
}
