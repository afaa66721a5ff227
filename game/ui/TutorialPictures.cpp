/*
 * Puts together small still illustrations from UI images laid over one another. Draw covers the
 * slot with a water-coloured patch, then passes the slot to one of five painters chosen by page
 * number. The painters place their pieces from the slot's centre with y upward, mostly through
 * Shape. Siblings made later are drawn over earlier ones, so the order of calls is the layering
 * and must be kept when a piece is added.
 */
#include "game/ui/TutorialPictures.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/FishPicture.h"
#include "game/art/MarkerArt.h"
#include "game/ui/UiKit.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Adds one image centred `at` units from the parent's middle; `turn` is in degrees,
// counter-clockwise.
engine::Image* Shape(const char* name, GameObject* parent, Vector2 at, Vector2 size,
                     const std::shared_ptr<engine::Sprite>& sprite, const Color& color, float turn = 0.f) {
    RectTransform* rt = UiKit::Rect(name, parent, {0.5f, 0.5f}, at, size);
    engine::Image* img = rt->gameObject()->AddComponent<engine::Image>();
    // With no sprite the image stays a plain coloured rectangle.
    if (sprite) img->setSprite(sprite);
    img->setColor(color);
    img->setRaycastTarget(false);
    if (turn != 0.f) rt->setLocalEulerAngles({0.f, 0.f, turn});
    return img;
}

void Aim(GameObject* s) {
    // The marker's ring, edged, with its four arrowheads pointing in.
    const Color ring = game::art::MarkerArt::RingColor(game::art::MarkerArt::Look::FishInReach);
    // Same centre as the ring and 16 units wider, so an 8-unit dark rim shows once the ring is
    // drawn over it.
    Shape("Edge", s, {0.f, -10.f}, {236.f, 236.f}, engine::Sprites::Ring(256, 30), Color::FromBytes(20, 32, 56));
    Shape("Ring", s, {0.f, -10.f}, {220.f, 220.f}, engine::Sprites::Ring(256, 26), ring);
    for (int k = 0; k < 4; ++k) {
        const float a = 90.f * static_cast<float>(k);
        const Vector2 d = k == 0   ? Vector2(0.f, 1.f)
                          : k == 1 ? Vector2(-1.f, 0.f)
                          : k == 2 ? Vector2(0.f, -1.f)
                                   : Vector2(1.f, 0.f);
        // `d` is "up" turned counter-clockwise by `a`, and the extra 180 degrees make the arrow
        // face the centre: k = 1 sits on the left at (-148, -10), turned 270, and points right.
        // Half of 60 taken from 148 leaves 118, the rim's outer radius, so the arrows just touch
        // it.
        Shape("Arrow", s, Vector2(0.f, -10.f) + d * 148.f, {60.f, 60.f}, engine::Sprites::Arrow(128), UiPalette::kGold,
              180.f + a);
    }
}

void Colours(GameObject* s) {
    // The ring in its two colours, each with the label it has while aiming.
    using game::art::MarkerArt;
    const struct {
        MarkerArt::Look look;
        float y;
        const char* label;
    } rings[] = {{MarkerArt::Look::FishInReach, 95.f, "aim.fish_here"},
                 {MarkerArt::Look::NoFishInReach, -85.f, "tutorial.no_fish"}};
    // Each row takes ring and label colour from MarkerArt by the same look, so the picture follows
    // the marker if its colours change.
    for (const auto& r : rings) {
        Shape("Edge", s, {-80.f, r.y}, {128.f, 128.f}, engine::Sprites::Ring(256, 34), Color::FromBytes(20, 32, 56));
        Shape("Ring", s, {-80.f, r.y}, {116.f, 116.f}, engine::Sprites::Ring(256, 30), MarkerArt::RingColor(r.look));
        // On the navy pill the label has in the game.
        RectTransform* pill = UiKit::Rect("Label", s, {0.5f, 0.5f}, {85.f, r.y}, {180.f, 56.f});
        UiKit::Rounded(pill, UiKit::kRadiusPill, UiPalette::kNavyOpaque)->setRaycastTarget(false);
        // Kept on one line: a long translation runs past the pill instead of wrapping inside it.
        UiKit::OneLine(UiKit::FillLabel(pill->gameObject(), "Text", r.label, 30, MarkerArt::RingColor(r.look)));
    }
}

void Throw(GameObject* s) {
    UiKit::Rounded(UiKit::Rect("Track", s, {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 46.f}), UiKit::kRadiusSmall,
                   UiPalette::kNavyLight)
        ->setRaycastTarget(false);
    UiKit::Rounded(UiKit::Rect("Target", s, {0.5f, 0.5f}, {20.f, 0.f}, {60.f, 70.f}), UiKit::kRadiusSmall,
                   UiPalette::kGreen)
        ->setRaycastTarget(false);
    // At x = 30 the needle stands inside the target, which spans -10 to 50: the picture shows a
    // good moment to throw.
    RectTransform* needle = UiKit::Rect("Needle", s, {0.5f, 0.5f}, {30.f, 0.f}, {16.f, 100.f});
    UiKit::Rounded(needle, 8, UiPalette::kWhite)->setRaycastTarget(false);
    needle->setLocalEulerAngles({0.f, 0.f, -8.f});
    // The button that throws, below.
    Shape("Button", s, {0.f, -120.f}, {110.f, 110.f}, engine::Sprites::Circle(128), UiPalette::kOrange);
    Shape("Ring", s, {0.f, -120.f}, {94.f, 94.f}, engine::Sprites::Ring(128, 8), Color::FromBytes(255, 255, 255, 150));
}

void Tension(GameObject* s) {
    RectTransform* gauge = UiKit::Rect("Gauge", s, {0.5f, 0.5f}, {-70.f, 30.f}, {70.f, 260.f});
    UiKit::Rounded(gauge, UiKit::kRadiusSmall, UiPalette::kNavy)->setRaycastTarget(false);
    RectTransform* band = UiKit::Rect("Band", gauge->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {46.f, 96.f});
    band->gameObject()->AddComponent<engine::Image>()->setColor(Color::FromBytes(72, 206, 104, 90));
    // Measured from the gauge's bottom, the fill reaches from 8 to 132 and the band from 82 to
    // 178, so the level ends inside the band. Changing either height can break that.
    RectTransform* fill = UiKit::Rect("Fill", gauge->gameObject(), {0.5f, 0.f}, {0.f, 70.f}, {46.f, 124.f});
    UiKit::Rounded(fill, 10, UiPalette::kGreen)->setRaycastTarget(false);
    Shape("Button", s, {70.f, -90.f}, {140.f, 140.f}, engine::Sprites::Circle(128), UiPalette::kOrange);
    Shape("Ring", s, {70.f, -90.f}, {120.f, 120.f}, engine::Sprites::Ring(128, 8), UiPalette::kGold);
}

void Swipe(GameObject* s) {
    // The fish is left out when no sprite comes back; the badge and arrow are still drawn.
    if (auto fish = game::art::FishPicture::PictureSprite(2, 300, 140))
        Shape("Fish", s, {0.f, -70.f}, {300.f, 140.f}, fish, Color::white());
    Shape("Badge", s, {0.f, 90.f}, {120.f, 120.f}, engine::Sprites::Circle(128), UiPalette::kGold);
    Shape("Arrow", s, {0.f, 90.f}, {84.f, 84.f}, engine::Sprites::Arrow(128), UiPalette::kNavy);
}

}  // namespace

// Page numbers follow the order of Tutorial::kPages, whose index Tutorial::Build passes in, so
// reordering the pages means reordering these cases. It only adds children: a second call on the
// same slot would stack another picture on the first.
void TutorialPictures::Draw(int page, GameObject* slot) {
    // Every picture on a patch of the game's water.
    UiKit::Rounded(UiKit::Fill("Water", slot), UiKit::kRadiusPanel, Color::FromBytes(64, 170, 214))
        ->setRaycastTarget(false);
    switch (page) {
        case 0:
            Aim(slot);
            break;
        case 1:
            Colours(slot);
            break;
        case 2:
            Throw(slot);
            break;
        case 3:
            Tension(slot);
            break;
        case 4:
            Swipe(slot);
            break;
        default:
            break;
    }
}
