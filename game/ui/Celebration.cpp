#include "game/ui/Celebration.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/ui/UiKit.h"

namespace {

// The pieces' own little generator: the same shower every time, and the game's seeded draws
// are left alone.
struct Lcg {
    std::uint32_t s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

}  // namespace

Celebration* Celebration::Build(engine::GameObject* card, engine::RectTransform* behindTitle, int count) {
    // Under everything the card holds, so that no piece falls over a word or a button.
    engine::RectTransform* holder = UiKit::Fill("Celebration", card);
    holder->SetAsFirstSibling();
    Celebration* c = holder->gameObject()->AddComponent<Celebration>();

    if (behindTitle) {
        // Thin gold blades round one centre, under the title (drawn just before it).
        engine::RectTransform* rays =
            UiKit::Rect("Rays", behindTitle->parent()->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f});
        rays->setAnchors(behindTitle->anchorMin(), behindTitle->anchorMax());
        rays->setAnchoredPosition(behindTitle->anchoredPosition());
        rays->SetSiblingIndex(behindTitle->GetSiblingIndex());
        for (int i = 0; i < 12; ++i) {
            engine::RectTransform* blade =
                UiKit::Rect("Ray", rays->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {30.f, 300.f});
            blade->setLocalEulerAngles({0.f, 0.f, 15.f * static_cast<float>(i)});
            engine::Image* image = UiKit::Rounded(blade, 14, engine::Color::FromBytes(255, 206, 64, 26));
            image->setRaycastTarget(false);
        }
        c->rays = rays;
    }

    const engine::Color colours[] = {UiPalette::kGold,  UiPalette::kOrange, UiPalette::kTeal,
                                     UiPalette::kGreen, UiPalette::kWhite,  UiPalette::kRed};
    Lcg rng{20240611u};
    for (int i = 0; i < count; ++i) {
        const bool wide = i % 3 != 0;
        engine::RectTransform* rt = UiKit::Rect("Confetti", holder->gameObject(), {0.5f, 0.5f}, {0.f, 0.f},
                                                wide ? engine::Vector2{22.f, 12.f} : engine::Vector2{14.f, 14.f});
        engine::Image* image = UiKit::Rounded(rt, 4, colours[i % 6]);
        image->setRaycastTarget(false);
        Piece p;
        p.rt = rt;
        p.x = rng.Range(-0.5f, 0.5f);
        p.y = rng.Range(0.f, 1.f);
        p.fall = rng.Range(70.f, 150.f);
        p.sway = rng.Range(10.f, 40.f);
        p.phase = rng.Range(0.f, 6.28f);
        p.spin = rng.Range(-240.f, 240.f);
        c->pieces.push_back(p);
    }
    holder->gameObject()->SetActive(false);
    if (c->rays) c->rays->gameObject()->SetActive(false);
    return c;
}

void Celebration::OnEnable() {
    time_ = 0.f;
    if (rays) rays->gameObject()->SetActive(true);
    for (Piece& p : pieces) Place(p, 0.f);
}

void Celebration::OnDisable() {
    if (rays) rays->gameObject()->SetActive(false);
}

void Celebration::Place(Piece& p, float t) const {
    if (!p.rt) return;
    const auto* self = gameObject()->GetComponent<engine::RectTransform>();
    const float h = self ? self->rect().height : 800.f;
    const float w = self ? self->rect().width : 1280.f;
    // Falls from just above the top edge to just below the bottom one, then starts again at the top.
    const float span = h + 60.f;
    const float down = std::fmod(p.y * span + p.fall * t, span);
    const float y = h * 0.5f + 30.f - down;
    const float x = std::clamp(p.x * w + p.sway * std::sin(p.phase + 1.7f * t), -w * 0.5f, w * 0.5f);
    p.rt->setAnchoredPosition({x, y});
    p.rt->setLocalEulerAngles({0.f, 0.f, p.spin * t});
}

void Celebration::Update() {
    // Real time: the game is paused while the card is up.
    time_ += engine::Time::unscaledDeltaTime();
    for (Piece& p : pieces) Place(p, time_);
    if (rays) rays->setLocalEulerAngles({0.f, 0.f, raysDegreesPerSecond * time_});
}
