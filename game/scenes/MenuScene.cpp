#include "game/scenes/MenuScene.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/core/FishData.h"
#include "game/core/LocationsData.h"
#include "game/core/PlayerData.h"
#include "game/services/VelkAdsManager.h"
#include "game/services/Velk_Notifications.h"
#include "game/ui/HallOfFameMenu.h"
#include "game/ui/LocationMenu.h"
#include "game/ui/LocationUIElement.h"
#include "game/ui/MenuController.h"
#include "game/ui/MissionUIButton.h"
#include "game/ui/Poppup.h"
#include "game/ui/PoppupController.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/UiBuild.h"

using namespace engine;

namespace {

// The menu's colours: the game's navy panels and accent, white cards, and one bold colour per kind
// of action.
constexpr Color kNavy = UiBuild::kPanel;
constexpr Color kNavyLight = Color::FromBytes(40, 62, 94);  // the shared light panel, opaque for buttons
constexpr Color kDim = UiBuild::kShade;
constexpr Color kInk = Color::FromBytes(28, 38, 58);
constexpr Color kMuted = Color::FromBytes(112, 126, 148);
constexpr Color kOrange = UiBuild::kAccent;
constexpr Color kBlue = Color::FromBytes(47, 128, 237);
constexpr Color kGreen = UiBuild::kGood;
constexpr Color kRed = Color::FromBytes(235, 87, 87);
constexpr Color kGold = Color::FromBytes(255, 206, 64);
constexpr Color kShadow = Color::FromBytes(0, 0, 0, 64);
constexpr Color kLocked = Color::FromBytes(150, 162, 178);

constexpr int kMissionColumns = 5;

// ---- building blocks -------------------------------------------------------------------------

RectTransform* Box(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                   Vector2 pivot = Vector2(0.5f)) {
    return RectTransform::Create(name, parent, anchor, pos, size, pivot);
}

RectTransform* Stretched(const std::string& name, GameObject* parent) {
    return RectTransform::CreateStretched(name, parent);
}

Image* Rounded(GameObject* go, int radius, const Color& c) {
    Image* img = go->AddComponent<Image>();
    img->setSprite(Sprites::RoundedRect(radius));
    img->setType(Image::Type::Sliced);
    img->setColor(c);
    return img;
}

Text* Label(GameObject* go, const std::string& s, int size, const Color& c,
            TextAnchor align = TextAnchor::MiddleCenter) {
    Text* t = go->AddComponent<Text>();
    t->setText(s);
    t->setFontSize(size);
    t->setAlignment(align);
    t->setColor(c);
    t->setRaycastTarget(false);
    return t;
}

// A label filling its parent.
Text* FillLabel(const std::string& name, GameObject* parent, const std::string& s, int size, const Color& c,
                TextAnchor align = TextAnchor::MiddleCenter) {
    return Label(Stretched(name, parent)->gameObject(), s, size, c, align);
}

// A flat drop shadow under a card or button: a sibling drawn just before it.
void Shadow(GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size, int radius) {
    Image* s = Rounded(Box("Shadow", parent, anchor, pos + Vector2(0.f, -10.f), size)->gameObject(), radius, kShadow);
    s->setRaycastTarget(false);
}

ColorBlock Tints() {
    ColorBlock b;
    b.highlightedColor = Color(1.f, 1.f, 1.f, 1.f);
    b.pressedColor = Color(0.82f, 0.82f, 0.86f, 1.f);
    b.disabledColor = Color(0.72f, 0.74f, 0.78f, 0.85f);
    return b;
}

// A rounded button with a bold caption; the caption is the child "Label".
Button* MakeButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                   const Color& color, const std::string& caption, int fontSize, bool shadow = true) {
    const int radius = static_cast<int>(std::min(size.x, size.y) * 0.3f);
    if (shadow) Shadow(parent, anchor, pos, size, radius);
    GameObject* go = Box(name, parent, anchor, pos, size)->gameObject();
    Rounded(go, radius, color);
    Button* b = go->AddComponent<Button>();
    b->setColors(Tints());
    if (!caption.empty()) FillLabel("Label", go, caption, fontSize, Color::white());
    return b;
}

// A full-screen panel with a backdrop that takes every pointer event meant for what lies below.
GameObject* FullScreen(const std::string& name, GameObject* parent, const Color& backdrop) {
    GameObject* go = Stretched(name, parent)->gameObject();
    go->AddComponent<Image>()->setColor(backdrop);
    return go;
}

// A modal window: a dimmed screen with a white card in the middle. Returns the card.
GameObject* Modal(GameObject* screen, Vector2 size, const std::string& title) {
    Shadow(screen, Vector2(0.5f), Vector2(0.f), size, 48);
    GameObject* card = Box("Card", screen, Vector2(0.5f), Vector2(0.f), size)->gameObject();
    Rounded(card, 48, Color::white());
    Label(Box("Title", card, {0.5f, 1.f}, {0.f, -70.f}, {size.x - 120.f, 90.f})->gameObject(), title, 60, kInk);
    return card;
}

// A slider with a rounded track, a coloured fill and a round knob.
Slider* MakeSlider(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                   const Color& fillColor, bool interactive) {
    RectTransform* track = Box(name, parent, anchor, pos, size);
    const int radius = static_cast<int>(size.y * 0.5f);
    Rounded(track->gameObject(), radius, Color::FromBytes(214, 222, 234));
    RectTransform* fillArea = Stretched("Fill Area", track->gameObject());
    RectTransform* fill = Stretched("Fill", fillArea->gameObject());
    Rounded(fill->gameObject(), radius, fillColor)->setRaycastTarget(false);
    Slider* slider = track->gameObject()->AddComponent<Slider>();
    slider->setFillRect(fill);
    if (interactive) {
        RectTransform* handleArea = Stretched("Handle Area", track->gameObject());
        RectTransform* handle =
            Box("Handle", handleArea->gameObject(), {0.f, 0.5f}, {0.f, 0.f}, {size.y * 2.f, size.y * 2.f});
        Image* knob = handle->gameObject()->AddComponent<Image>();
        knob->setSprite(Sprites::Circle());
        knob->setColor(Color::white());
        Image* ring = Stretched("Ring", handle->gameObject())->gameObject()->AddComponent<Image>();
        ring->setSprite(Sprites::Ring(128, 20));
        ring->setColor(fillColor);
        ring->setRaycastTarget(false);
        slider->setHandleRect(handle);
        slider->setTargetGraphic(knob);
    } else {
        slider->setInteractable(false);
        ColorBlock still = Tints();
        still.disabledColor = Color::white();
        slider->setColors(still);
    }
    return slider;
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// ---- generated pictures ----------------------------------------------------------------------

float Smooth(float d) {
    return std::clamp(0.5f - d, 0.f, 1.f);  // signed distance in pixels to anti-aliased coverage
}

float RoundedBoxDistance(float px, float py, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::abs(px - cx) - (hw - r);
    const float qy = std::abs(py - cy) - (hh - r);
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
}

// A white padlock on transparent ground, tinted by the Image that shows it.
std::shared_ptr<Sprite> LockSprite() {
    static std::shared_ptr<Sprite> sprite;
    if (sprite) return sprite;
    constexpr int n = 128;
    auto tex = std::make_shared<Texture>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float body = RoundedBoxDistance(px, py, 64.f, 42.f, 46.f, 36.f, 12.f);
            // The shackle: a half ring over the body, legs reaching down into it.
            const float shackle = py >= 80.f ? std::abs(std::hypot(px - 64.f, py - 80.f) - 28.f) - 8.f
                                             : std::max(std::abs(std::abs(px - 64.f) - 28.f) - 8.f, 60.f - py);
            const float keyhole = std::min(std::hypot(px - 64.f, py - 48.f) - 9.f,
                                           RoundedBoxDistance(px, py, 64.f, 34.f, 4.f, 12.f, 3.f));
            const float d = std::min(std::max(body, -keyhole), shackle);
            tex->SetPixel(x, y, Color32(255, 255, 255, static_cast<std::uint8_t>(Smooth(d) * 255.f)));
        }
    sprite = Sprite::Create(tex, Vector4{0.f}, "Lock");
    return sprite;
}

Color32 Bytes(const Color& c) {
    return Color32::From(Color(c.r, c.g, c.b, 1.f));
}

// What a location's postcard is painted from: the colours of its own scenery.
struct PostcardColours {
    Color skyTop = Color::FromBytes(74, 144, 226), skyHorizon = Color::FromBytes(190, 226, 246);
    Color waterDeep = Color::FromBytes(22, 104, 150), waterShallow = Color::FromBytes(80, 190, 210);
    Color shore = Color::FromBytes(107, 142, 58);
    bool operator==(const PostcardColours&) const = default;
};

// A postcard of a location: its sky, a line of hills in its shore colour and its water, with
// rounded corners. The hills depend on the column only and the colour bands on the row only, so
// each is worked out once; ripples are only looked for on rows whose wave is strong enough to
// reach the bright crest.
std::shared_ptr<Texture> PaintPostcard(int index, const PostcardColours& k) {
    constexpr int w = 320, h = 200;
    constexpr float horizon = 0.42f * h;
    constexpr float corner = 26.f;
    auto tex = std::make_shared<Texture>(w, h);
    const float phase = static_cast<float>(index) * 1.7f;
    std::array<float, w> hill{}, farHill{};
    for (int x = 0; x < w; ++x) {
        const float px = x + 0.5f;
        hill[x] = horizon + 22.f + 16.f * std::sin(px * 0.021f + phase) + 9.f * std::sin(px * 0.057f + 2.f * phase);
        farHill[x] = horizon + 40.f + 12.f * std::sin(px * 0.013f + 3.f * phase);
    }
    const Color32 nearShore = Bytes(Color(k.shore.r * 0.85f, k.shore.g * 0.85f, k.shore.b * 0.85f));
    const Color32 farShore = Bytes(Color::Lerp(k.shore, k.skyHorizon, 0.55f));
    const float sunX = 240.f - index * 40.f, sunY = 160.f, sunRadius = 16.f;
    const Color sunlight = Color::FromBytes(255, 246, 214);
    std::uint8_t* out = tex->mutablePixels().data();
    for (int y = 0; y < h; ++y) {
        const float py = y + 0.5f;
        const bool water = py < horizon;
        // 0 at the bottom of the picture, in the water; from the horizon up, in the sky.
        const Color band = water ? Color::Lerp(k.waterDeep, k.waterShallow, py / horizon)
                                 : Color::Lerp(k.skyHorizon, k.skyTop, (py - horizon) / (h - horizon));
        const Color32 bandBytes = Bytes(band);
        // A ripple is the product of two waves; it can only pass 0.93 where this one does.
        const float rowWave = water ? std::sin(py * 1.3f) : 0.f;
        const bool ripples = std::abs(rowWave) > 0.93f;
        const Color32 rippleBytes = Bytes(Color::Lerp(band, Color::white(), 0.35f));
        const bool sunRow = !water && std::abs(py - sunY) < sunRadius;
        const Color32 sunBytes = Bytes(Color::Lerp(band, sunlight, 0.9f));
        const bool cornerRow = std::abs(py - h * 0.5f) - (h * 0.5f - corner) > 0.f;
        for (int x = 0; x < w; ++x, out += 4) {
            const float px = x + 0.5f;
            Color32 c = bandBytes;
            if (water) {
                if (ripples && std::sin(px * 0.09f + py * 0.7f + phase) * rowWave > 0.93f) c = rippleBytes;
            } else if (py < hill[x]) {
                c = nearShore;
            } else if (py < farHill[x]) {
                c = farShore;
            } else if (sunRow && std::abs(px - sunX) < sunRadius && std::hypot(px - sunX, py - sunY) < sunRadius) {
                c = sunBytes;
            }
            // Away from the four corners the card is fully opaque up to its very edge.
            c.a = 255;
            if (cornerRow && std::abs(px - w * 0.5f) - (w * 0.5f - corner) > 0.f)
                c.a = static_cast<std::uint8_t>(
                    Smooth(RoundedBoxDistance(px, py, w * 0.5f, h * 0.5f, w * 0.5f, h * 0.5f, corner)) * 255.f);
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = c.a;
        }
    }
    tex->MarkChanged();
    return tex;
}

// The postcard of a location. Painted once per program and set of colours: the menu is built
// again each time the player comes back to it.
std::shared_ptr<Sprite> LocationPicture(int index) {
    PostcardColours k;
    const auto& entries = LocationsData::entries();
    if (index >= 0 && index < static_cast<int>(entries.size())) {
        const LocationInfo& s = entries[static_cast<std::size_t>(index)].scenery;
        if (s.skybox) {
            k.skyTop = s.skybox->skyTop;
            k.skyHorizon = s.skybox->skyHorizon;
        }
        if (s.waterMaterial) {
            k.waterDeep = s.waterMaterial->waterDeep;
            k.waterShallow = s.waterMaterial->waterShallow;
        }
        if (s.dirtMaterial) k.shore = s.dirtMaterial->color;
    }
    struct Painted {
        int index;
        PostcardColours colours;
        std::shared_ptr<Sprite> sprite;
    };
    static std::vector<Painted> painted;
    for (const Painted& p : painted)
        if (p.index == index && p.colours == k) return p.sprite;
    auto sprite = Sprite::Create(PaintPostcard(index, k), Vector4{0.f}, "Location" + std::to_string(index));
    painted.push_back({index, k, sprite});
    return sprite;
}

// What the menu's lake is painted from: its tints, the eye, the sun, the sky behind it.
struct LakeLook {
    Color deep = Color::FromBytes(22, 104, 150, 220);
    Color shallow = Color::FromBytes(80, 190, 210, 200);
    Vector3 eye{0.f};
    Vector3 toSun{0.f, 1.f, 0.f};
    Color sun = Color::white();
    Color ambient = Color::white();
    const Material* sky = nullptr;
    // The waves the colours are taken from: height, wavelength.
    float amplitude = 0.1f;
    float waveLength = 5.f;
};

// The colour a water surface at `w` shows from the eye, frozen at one moment of its waves, laid
// over the sky seen through it and faded into the fog, as the renderer would draw it.
Color LakeColour(const LakeLook& look, Vector3 w) {
    // Far off, one corner stands for many waves: they even out instead of flickering in blotches.
    const float reach = glm::length(look.eye - w) / 70.f;
    const float k = 2.f * Mathf::PI / look.waveLength, a = look.amplitude / (1.f + reach * reach);
    const float p1 = w.x * k, p2 = (w.x * 0.6f + w.z * 0.8f) * k * 1.3f, p3 = (w.z - w.x * 0.3f) * k * 2.1f;
    w.y += a * (0.6f * std::sin(p1) + 0.4f * std::sin(p2) + 0.2f * std::sin(p3));
    const float dx = a * k * (0.6f * std::cos(p1) + 0.312f * std::cos(p2) - 0.126f * std::cos(p3));
    const float dz = a * k * (0.416f * std::cos(p2) + 0.42f * std::cos(p3));
    const Vector3 n = glm::normalize(Vector3(-dx, 1.f, -dz));
    const Vector3 toEye = look.eye - w;
    const float dist = glm::length(toEye);
    const Vector3 v = toEye / std::max(dist, 1e-4f);
    // Grazing slopes show the shallow tint.
    const float f = 1.f - std::max(glm::dot(n, v), 0.f);
    const float fres = f * f * f;
    const Color tint = Color::Lerp(look.deep, look.shallow, fres);
    const float diff = std::max(glm::dot(n, look.toSun), 0.f);
    const float lightR = look.ambient.r * 0.9f + look.sun.r * (0.35f + 0.5f * diff);
    const float lightG = look.ambient.g * 0.9f + look.sun.g * (0.35f + 0.5f * diff);
    const float lightB = look.ambient.b * 0.9f + look.sun.b * (0.35f + 0.5f * diff);
    Color c(tint.r * lightR, tint.g * lightG, tint.b * lightB);
    // The crests' soft sheen.
    const float nh = std::max(glm::dot(n, glm::normalize(v + look.toSun)), 0.f);
    const float n2 = nh * nh, n4 = n2 * n2;
    const float clear =
        1.f - std::clamp((dist - RenderSettings::fogStartDistance) /
                             std::max(RenderSettings::fogEndDistance - RenderSettings::fogStartDistance, 1e-3f),
                         0.f, 1.f);
    c = Color(c.r + look.sun.r * clear * n4 * 0.05f, c.g + look.sun.g * clear * n4 * 0.05f,
              c.b + look.sun.b * clear * n4 * 0.05f);
    c = Color::Lerp(c, RenderSettings::fogColor, 1.f - clear);
    const float alpha = std::clamp(tint.a + fres * 0.4f, 0.f, 1.f);
    // The sky below the horizon, along the same ray, with the sun's wide glow.
    Color behind = RenderSettings::fogColor;
    if (look.sky) {
        const Vector3 ray = -v;
        behind = Color::Lerp(look.sky->skyHorizon, look.sky->skyBottom, std::pow(std::max(-ray.y, 0.f), 0.45f));
        const float s = std::max(glm::dot(ray, look.toSun), 0.f);
        const float s4 = s * s * s * s, glow = s4 * s4 * s4 * 0.12f;
        behind = Color(behind.r + look.sun.r * glow, behind.g + look.sun.g * glow, behind.b + look.sun.b * glow);
    }
    Color out = Color::Lerp(behind, c, alpha);
    out.a = 1.f;
    return out;
}

// The lake as the menu's camera sees it: rows from just under the eye out to `farZ`, spaced
// evenly in the angle below the view so every row takes about the same height on screen, each
// row as wide as the view there (with room for wide windows). A few hundred corners paint it,
// where a grid even in the world spends most of its triangles on the last strip by the shore.
Mesh LakeMesh(const LakeLook& look, float farZ) {
    constexpr int kRows = 24, kCols = 32;
    // Steepest ray down (with margin for tall windows) and the ray to the far edge.
    const float nearAngle = 48.f * Mathf::Deg2Rad;
    const float farAngle = std::atan2(look.eye.y, farZ - look.eye.z);
    Mesh m;
    m.name = "Lake";
    for (int j = 0; j <= kRows; ++j) {
        const float t = static_cast<float>(j) / kRows;
        const float angle = nearAngle + (farAngle - nearAngle) * t;
        const float z = look.eye.z + look.eye.y / std::tan(angle);
        const float half = (z - look.eye.z) * 1.4f + 4.f;  // wider than a 21:9 window sees
        for (int i = 0; i <= kCols; ++i) {
            const Vector3 p{-half + 2.f * half * i / kCols, 0.f, z};
            m.vertices.push_back(p);
            m.normals.push_back(Vec3::up);
            m.colors.push_back(LakeColour(look, p));
        }
    }
    const auto row = static_cast<std::uint32_t>(kCols + 1);
    for (std::uint32_t j = 0; j < kRows; ++j)
        for (std::uint32_t i = 0; i < kCols; ++i) {
            const std::uint32_t a = j * row + i, b = a + 1, c = a + row + 1, d = a + row;
            // Clockwise seen from above.
            m.triangles.insert(m.triangles.end(), {a, c, b, a, d, c});
        }
    m.MarkChanged();
    return m;
}

// ---- the scene -------------------------------------------------------------------------------

void BuildBackdrop() {
    auto sky = Material::Create(MaterialKind::Sky);
    const auto& entries = LocationsData::entries();
    if (!entries.empty() && entries.front().scenery.skybox) {
        sky->skyTop = entries.front().scenery.skybox->skyTop;
        sky->skyHorizon = entries.front().scenery.skybox->skyHorizon;
        sky->skyBottom = entries.front().scenery.skybox->skyBottom;
    }
    RenderSettings::UseSkyWithHorizonFog(sky, Color::FromBytes(140, 150, 170), 30.f, 260.f);
    Camera* cam = Camera::CreateMain({0.f, 3.f, -10.f}, {6.f, 0.f, 0.f}, 55.f, sky->skyHorizon);
    Light* light = Light::CreateSun({38.f, 125.f, 0.f}, Color::FromBytes(255, 244, 222), 1.05f);

    // The lake is seen from one place and only sits behind the menu, so it is painted once into
    // an opaque mesh: each corner gets the colour the moving water would show there, already
    // laid over the sky and faded into the fog. One cheap layer instead of the sky under a
    // see-through surface.
    LakeLook look;
    if (!entries.empty() && entries.front().scenery.waterMaterial) {
        look.deep = entries.front().scenery.waterMaterial->waterDeep;
        look.shallow = entries.front().scenery.waterMaterial->waterShallow;
    }
    look.eye = cam->transform()->position();
    look.toSun = -light->direction();
    look.sun = light->color * light->intensity;
    look.ambient = RenderSettings::ambientSkyColor;
    look.sky = sky.get();
    auto water = Material::Create(MaterialKind::Unlit);
    water->fog = false;  // faded in the colours already
    constexpr float kLakeFar = 210.f;
    GameObject* waterGo = GameObject::Create("Water");
    waterGo->AddComponent<MeshRenderer>(std::make_shared<Mesh>(LakeMesh(look, kLakeFar)), water);

    // Far shores, so the lake has an edge.
    auto lit = Material::Create(MaterialKind::Lit);
    const Color shore = !entries.empty() && entries.front().scenery.dirtMaterial
                            ? entries.front().scenery.dirtMaterial->color
                            : Color::FromBytes(107, 142, 58);
    Mesh hills = MeshBuilder::Grid(
        260.f, 40.f, 40, 6,
        [](float x, float z) {
            const float fall = std::exp(-(z * z) / 160.f);
            return fall * (6.f + 3.f * std::sin(x * 0.07f) + 2.f * std::sin(x * 0.19f + 1.f)) - 1.f;
        },
        [shore](const Vector3& p) {
            return p.y > 5.f ? Color::Lerp(shore, Color::FromBytes(70, 110, 60), 0.5f) : shore;
        });
    GameObject* hillsGo = GameObject::Create("Shore");
    hillsGo->transform()->setPosition({0.f, 0.f, 150.f});
    hillsGo->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::FlatShaded(hills)), lit);
}

void BuildServices() {
    GameObject::Create("PlayerData")->AddComponent<PlayerData>();
    GameObject::Create("FishData")->AddComponent<FishData>();

    // The ads manager finds its stand-in advert under its own object, by name.
    GameObject* ads = GameObject::Create("VelkAdsManager");
    VelkAdsManager::BuildFakeAdCanvas(ads);
    ads->AddComponent<VelkAdsManager>();

    GameObject::Create("Velk_Notifications")->AddComponent<Velk_Notifications>();
}

struct TopBar {
    Text* money = nullptr;
    Button* earn = nullptr;
    Button* settings = nullptr;
};

TopBar BuildTopBar(GameObject* canvas) {
    TopBar out;
    GameObject* bar = Stretched("TopBar", canvas)->gameObject();
    auto* barRt = bar->GetComponent<RectTransform>();
    barRt->setAnchors({0.f, 1.f}, {1.f, 1.f});
    barRt->setPivot({0.5f, 1.f});
    barRt->setSizeDelta({0.f, 150.f});
    barRt->setAnchoredPosition({0.f, 0.f});

    // Level and experience, kept by a hall-of-fame component of its own.
    GameObject* level = Box("Level", bar, {0.f, 0.5f}, {40.f, 0.f}, {520.f, 104.f}, {0.f, 0.5f})->gameObject();
    Rounded(level, 52, kNavy)->setRaycastTarget(false);
    GameObject* badge = Box("Badge", level, {0.f, 0.5f}, {8.f, 0.f}, {88.f, 88.f}, {0.f, 0.5f})->gameObject();
    Image* badgeImage = badge->AddComponent<Image>();
    badgeImage->setSprite(Sprites::Circle());
    badgeImage->setColor(kOrange);
    badgeImage->setRaycastTarget(false);
    FillLabel("Star", badge, "\u2605", 52, Color::white());
    Text* levelText =
        Label(Box("LevelText", level, {0.f, 1.f}, {114.f, -10.f}, {330.f, 50.f}, {0.f, 1.f})->gameObject(), "1 LEVEL",
              38, Color::white(), TextAnchor::MiddleLeft);
    Slider* exp = MakeSlider("ExpSlider", level, {0.f, 0.f}, {114.f, 24.f}, {220.f, 18.f}, kGold, false);
    exp->GetComponent<RectTransform>()->setPivot({0.f, 0.5f});
    Text* expText = Label(Box("ExpText", level, {1.f, 0.f}, {-28.f, 33.f}, {160.f, 40.f}, {1.f, 0.5f})->gameObject(),
                          "", 22, Color::FromBytes(200, 214, 236), TextAnchor::MiddleRight);
    auto* levelView = level->AddComponent<HallOfFameMenu>();
    levelView->levelText = levelText;
    levelView->expText = expText;
    levelView->expSlider = exp;

    // Settings, then the money with its earn button, from the right.
    out.settings =
        MakeButton("SettingsButton", bar, {1.f, 0.5f}, {-92.f, 0.f}, {104.f, 104.f}, kNavyLight, "\u2699", 60);
    GameObject* money = Box("Money", bar, {1.f, 0.5f}, {-170.f, 0.f}, {380.f, 104.f}, {1.f, 0.5f})->gameObject();
    Rounded(money, 52, kNavy)->setRaycastTarget(false);
    GameObject* coin = Box("Coin", money, {0.f, 0.5f}, {52.f, 0.f}, {76.f, 76.f})->gameObject();
    Image* coinImage = coin->AddComponent<Image>();
    coinImage->setSprite(Sprites::Circle());
    coinImage->setColor(kGold);
    coinImage->setRaycastTarget(false);
    FillLabel("Sign", coin, "$", 46, Color::FromBytes(170, 110, 10));
    out.money = Label(Box("MoneyText", money, {1.f, 0.5f}, {-30.f, 0.f}, {270.f, 80.f}, {1.f, 0.5f})->gameObject(), "0",
                      46, kGold, TextAnchor::MiddleRight);
    out.earn = MakeButton("Earn", bar, {1.f, 0.5f}, {-680.f, 0.f}, {210.f, 104.f}, kGreen, "", 0);
    FillLabel("Label", out.earn->gameObject(), "+60", 44, Color::white())
        ->GetComponent<RectTransform>()
        ->setOffsetMin({0.f, 30.f});
    FillLabel("Hint", out.earn->gameObject(), "WATCH AD", 22, Color(1.f, 1.f, 1.f, 0.9f))
        ->GetComponent<RectTransform>()
        ->setOffsetMax({0.f, -66.f});
    return out;
}

}  // namespace

void BuildMenuScene(Scene&) {
    if (!LocationsData::isLoaded()) {
        // The program loads the data at start; a menu built on its own (a tool, a test) loads it here.
        std::string error;
        if (!LocationsData::Load(game::DataDir() + "/" + LocationsData::kFileName, error)) Debug::LogError(error);
    }
    BuildServices();
    BuildBackdrop();

    GameObject* menuGo = GameObject::Create("MenuController");
    MenuController* menu = menuGo->AddComponent<MenuController>();
    const Ref<MenuController> menuRef(menu);

    GameObject* canvas = GameObject::Create("Menu");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();

    // ---- main screen
    GameObject* main = Stretched("Main", canvas)->gameObject();
    Label(Box("TitleShadow", main, {0.5f, 1.f}, {6.f, -288.f}, {1600.f, 170.f})->gameObject(), "TIGHT LINES", 150,
          Color::FromBytes(10, 30, 60, 110));
    Label(Box("Title", main, {0.5f, 1.f}, {0.f, -280.f}, {1600.f, 170.f})->gameObject(), "TIGHT LINES", 150,
          Color::white());
    Label(Box("Subtitle", main, {0.5f, 1.f}, {0.f, -390.f}, {1400.f, 60.f})->gameObject(),
          "Cast, fight and land the biggest fish", 40, Color::FromBytes(20, 48, 86));

    Button* tournament = MakeButton("Tournament", main, {0.5f, 0.5f}, {-350.f, -40.f}, {640.f, 230.f}, kOrange, "", 0);
    FillLabel("Label", tournament->gameObject(), "TOURNAMENT", 70, Color::white())
        ->GetComponent<RectTransform>()
        ->setOffsetMin({0.f, 50.f});
    FillLabel("Hint", tournament->gameObject(), "4 rivals, 180 seconds", 32, Color(1.f, 1.f, 1.f, 0.85f))
        ->GetComponent<RectTransform>()
        ->setOffsetMax({0.f, -130.f});
    Button* freeFishing = MakeButton("FreeFishing", main, {0.5f, 0.5f}, {350.f, -40.f}, {640.f, 230.f}, kBlue, "", 0);
    FillLabel("Label", freeFishing->gameObject(), "FREE FISHING", 70, Color::white())
        ->GetComponent<RectTransform>()
        ->setOffsetMin({0.f, 50.f});
    FillLabel("Hint", freeFishing->gameObject(), "No clock, rare fish", 32, Color(1.f, 1.f, 1.f, 0.85f))
        ->GetComponent<RectTransform>()
        ->setOffsetMax({0.f, -130.f});
    Button* shopButton =
        MakeButton("Shop", main, {0.5f, 0.5f}, {-230.f, -260.f}, {420.f, 120.f}, kNavyLight, "GEAR SHOP", 44);
    Button* hallButton =
        MakeButton("HallOfFame", main, {0.5f, 0.5f}, {230.f, -260.f}, {420.f, 120.f}, kNavyLight, "HALL OF FAME", 44);

    // ---- location screen
    GameObject* locations = FullScreen("Locations", canvas, kNavy);
    locations->SetActive(false);
    auto* locationMenu = locations->AddComponent<LocationMenu>();
    locationMenu->deactivateColor = kLocked;
    Label(Box("Title", locations, {0.5f, 1.f}, {0.f, -215.f}, {1400.f, 100.f})->gameObject(), "CHOOSE A LOCATION", 72,
          Color::white());
    Text* modeText =
        Label(Box("Mode", locations, {0.5f, 1.f}, {0.f, -290.f}, {1000.f, 50.f})->gameObject(), "", 36, kOrange);
    Button* locationsBack =
        MakeButton("Back", locations, {0.f, 1.f}, {150.f, -230.f}, {220.f, 96.f}, kNavyLight, "BACK", 40);

    // ---- mission list, over the location screen
    // Opaque: the location screen stays up underneath for the way back.
    GameObject* missions = FullScreen("Missions", canvas, Color::FromBytes(14, 26, 44));
    missions->SetActive(false);
    Label(Box("Title", missions, {0.5f, 1.f}, {0.f, -215.f}, {1400.f, 100.f})->gameObject(), "TOURNAMENTS", 72,
          Color::white());
    Text* missionsPlace =
        Label(Box("Place", missions, {0.5f, 1.f}, {0.f, -290.f}, {1000.f, 50.f})->gameObject(), "", 36, kOrange);
    Button* missionsBack =
        MakeButton("Back", missions, {0.f, 1.f}, {150.f, -230.f}, {220.f, 96.f}, kNavyLight, "BACK", 40);
    GameObject* grid = Box("Grid", missions, {0.5f, 0.5f}, {0.f, -110.f}, {1760.f, 700.f})->gameObject();

    const std::size_t locationCount = LocationsData::entries().size();
    for (std::size_t i = 0; i < locationCount; ++i)
        menu->locationSprites.push_back(LocationPicture(static_cast<int>(i)));

    const int levels = LocationsData::kLevelsPerLocation;  // one mission button per tournament level
    for (int i = 0; i < levels; ++i) {
        const int col = i % kMissionColumns, row = i / kMissionColumns;
        const Vector2 pos{(col - (kMissionColumns - 1) * 0.5f) * 350.f, 255.f - row * 172.f};
        const Vector2 size{320.f, 150.f};
        Shadow(grid, Vector2(0.5f), pos, size, 32);
        GameObject* go = Box("Mission" + std::to_string(i + 1), grid, Vector2(0.5f), pos, size)->gameObject();
        Image* card = Rounded(go, 32, Color::white());
        Button* select = go->AddComponent<Button>();
        select->setColors(Tints());
        select->setTargetGraphic(card);
        auto* mission = go->AddComponent<MissionUIButton>();
        GameObject* topPanel = Box("TopPanel", go, {0.5f, 1.f}, {0.f, -8.f}, {304.f, 54.f}, {0.5f, 1.f})->gameObject();
        Image* topImage = Rounded(topPanel, 24, kOrange);
        topImage->setRaycastTarget(false);
        Text* caption = FillLabel("Caption", topPanel, "", 28, Color::white());
        GameObject* picture = Box("Picture", go, {0.5f, 0.f}, {0.f, 8.f}, {304.f, 80.f}, {0.5f, 0.f})->gameObject();
        Image* pictureImage = picture->AddComponent<Image>();
        pictureImage->setRaycastTarget(false);
        GameObject* lock = Box("Lock", picture, Vector2(0.5f), Vector2(0.f), {60.f, 60.f})->gameObject();
        Image* lockImage = lock->AddComponent<Image>();
        lockImage->setSprite(LockSprite());
        lockImage->setColor(Color::white());
        lockImage->setRaycastTarget(false);
        mission->nameText = caption;
        mission->topPanelImage = topImage;
        mission->lockImage = lockImage;
        mission->selectButton = select;
        mission->missionImage = pictureImage;
        menu->MissionButtons.emplace_back(mission);
    }

    // ---- location tiles
    GameObject* tiles = Box("Tiles", locations, {0.5f, 0.5f}, {0.f, -90.f}, {1800.f, 600.f})->gameObject();
    const float tileStep = 440.f;
    for (std::size_t i = 0; i < locationCount; ++i) {
        const int index = static_cast<int>(i);
        const Vector2 pos{(index - (static_cast<float>(locationCount) - 1.f) * 0.5f) * tileStep, 0.f};
        const Vector2 size{400.f, 560.f};
        Shadow(tiles, Vector2(0.5f), pos, size, 44);
        GameObject* tile = Box("Location" + std::to_string(i), tiles, Vector2(0.5f), pos, size)->gameObject();
        Image* card = Rounded(tile, 44, Color::white());
        Button* select = tile->AddComponent<Button>();
        select->setColors(Tints());
        select->setTargetGraphic(card);
        auto* element = tile->AddComponent<LocationUIElement>();

        GameObject* picture =
            Box("Picture", tile, {0.5f, 1.f}, {0.f, -18.f}, {364.f, 270.f}, {0.5f, 1.f})->gameObject();
        Image* pictureImage = picture->AddComponent<Image>();
        pictureImage->setSprite(menu->locationSprites[i]);
        pictureImage->setRaycastTarget(false);
        Label(Box("Name", tile, {0.5f, 1.f}, {0.f, -340.f}, {360.f, 70.f})->gameObject(),
              Upper(LocationsData::entries()[i].name), 52, kInk);
        GameObject* play = Box("Play", tile, {0.5f, 0.f}, {0.f, 70.f}, {300.f, 90.f})->gameObject();
        Rounded(play, 45, kGreen)->setRaycastTarget(false);
        FillLabel("Label", play, "FISH HERE", 38, Color::white());

        // The lock covers the whole tile; over a free-fishing lock it explains what is missing.
        GameObject* lockGo = Stretched("Lock", tile)->gameObject();
        Rounded(lockGo, 44, Color::FromBytes(14, 24, 44, 200));
        GameObject* band = Box("Band", lockGo, {0.5f, 0.f}, {0.f, 90.f}, {372.f, 120.f})->gameObject();
        Rounded(band, 36, kNavy)->setRaycastTarget(false);
        Button* lockButton = lockGo->AddComponent<Button>();
        ColorBlock flat = Tints();
        flat.highlightedColor = Color::white();
        lockButton->setColors(flat);
        GameObject* badge = Box("Badge", lockGo, {0.5f, 1.f}, {0.f, -153.f}, {130.f, 130.f})->gameObject();
        Image* badgeImage = badge->AddComponent<Image>();
        badgeImage->setSprite(LockSprite());
        badgeImage->setColor(Color::white());
        badgeImage->setRaycastTarget(false);
        Text* required =
            Label(Box("RequiredLevel", tile, {0.5f, 0.f}, {0.f, 90.f}, {350.f, 110.f})->gameObject(), "", 34, kGold);
        Text* rare =
            Label(Box("RareFish", tile, {0.5f, 0.f}, {0.f, 90.f}, {350.f, 110.f})->gameObject(), "", 32, kGold);
        rare->setLineSpacing(1.1f);

        element->selectButton = select;
        element->coloredImage = pictureImage;
        element->lockObject = lockGo;
        element->requiredLevelText = required;
        element->greatFishText = rare;
        element->showClosePoppupButton = lockButton;
        locationMenu->elements.emplace_back(element);

        const Ref<Text> placeRef(missionsPlace);
        const std::string name = Upper(LocationsData::entries()[i].name);
        select->onClick.AddListener([menuRef, placeRef, name, index] {
            if (placeRef) placeRef->setText(name);
            if (menuRef) menuRef->SelectLocation(index);
        });
    }

    // The level and the money stay in sight over the location and mission screens.
    const TopBar top = BuildTopBar(canvas);

    // The rare-fish explanation, over the tiles.
    GameObject* rarePoppup = FullScreen("RareFishPoppup", canvas, kDim);
    GameObject* rareCard = Modal(rarePoppup, {960.f, 500.f}, "RARE FISH NEEDED");
    Text* rareBody = Label(Box("Text", rareCard, Vector2(0.5f), {0.f, 10.f}, {820.f, 200.f})->gameObject(),
                           "Land rare fish in free fishing at the location before this one to open it.", 38, kMuted);
    rareBody->setLineSpacing(1.15f);
    Button* rareOk = MakeButton("Ok", rareCard, {0.5f, 0.f}, {0.f, 90.f}, {320.f, 110.f}, kOrange, "GOT IT", 46);
    rarePoppup->SetActive(false);
    locationMenu->NeedGreatFishPoppupGO = rarePoppup;

    // ---- hall of fame
    GameObject* hall = FullScreen("HallOfFame", canvas, kDim);
    GameObject* hallCard = Modal(hall, {1100.f, 640.f}, "HALL OF FAME");
    auto* hallView = hall->AddComponent<HallOfFameMenu>();
    hallView->levelText =
        Label(Box("Level", hallCard, {0.5f, 1.f}, {0.f, -200.f}, {900.f, 120.f})->gameObject(), "", 100, kOrange);
    hallView->expSlider = MakeSlider("ExpSlider", hallCard, {0.5f, 1.f}, {0.f, -300.f}, {820.f, 40.f}, kGreen, false);
    hallView->expText =
        Label(Box("Exp", hallCard, {0.5f, 1.f}, {0.f, -370.f}, {820.f, 60.f})->gameObject(), "", 42, kMuted);
    GameObject* hallMoney = Box("Money", hallCard, {0.5f, 1.f}, {0.f, -470.f}, {420.f, 96.f})->gameObject();
    Rounded(hallMoney, 48, kNavy)->setRaycastTarget(false);
    GameObject* hallCoin = Box("Coin", hallMoney, {0.f, 0.5f}, {50.f, 0.f}, {70.f, 70.f})->gameObject();
    Image* hallCoinImage = hallCoin->AddComponent<Image>();
    hallCoinImage->setSprite(Sprites::Circle());
    hallCoinImage->setColor(kGold);
    hallCoinImage->setRaycastTarget(false);
    FillLabel("Sign", hallCoin, "$", 42, Color::FromBytes(170, 110, 10));
    Text* hallMoneyText =
        Label(Box("MoneyText", hallMoney, {1.f, 0.5f}, {-36.f, 0.f}, {300.f, 80.f}, {1.f, 0.5f})->gameObject(), "0", 46,
              kGold, TextAnchor::MiddleRight);
    // Where the achievements list goes, below the money; it sizes and fills itself.
    Box("Achievements", hallCard, {0.5f, 0.f}, {0.f, 40.f}, {1000.f, 0.f}, {0.5f, 0.f});
    Button* hallClose = MakeButton("Close", hallCard, {1.f, 1.f}, {-70.f, -70.f}, {100.f, 100.f}, kRed, "X", 48, false);
    hall->SetActive(false);

    // ---- gear shop: the tabs and the stage; the shop screen fills the page
    GameObject* shopScreen = FullScreen("Shop", canvas, kDim);
    GameObject* shopCard = Modal(shopScreen, {1640.f, 820.f}, "GEAR SHOP");
    const std::array<const char*, 6> tabs{"RODS", "BOBBERS", "REELS", "LINES", "BAITS", "HOOKS"};
    for (std::size_t t = 0; t < tabs.size(); ++t) {
        GameObject* go = Box(std::string("Tab") + std::to_string(t), shopCard, {0.5f, 1.f},
                             {(static_cast<float>(t) - 2.5f) * 250.f, -180.f}, {230.f, 84.f})
                             ->gameObject();
        Rounded(go, 42, Color::white());
        Button* tab = go->AddComponent<Button>();
        ColorBlock c = Tints();
        c.normalColor = kNavyLight;
        c.highlightedColor = Color::FromBytes(58, 88, 138);
        c.pressedColor = Color::FromBytes(28, 48, 84);
        c.disabledColor = kOrange;  // the current tab
        tab->setColors(c);
        FillLabel("Label", go, tabs[t], 34, Color::white());
        const int id = static_cast<int>(t);
        tab->onClick.AddListener([menuRef, id] {
            if (menuRef) menuRef->OnShopItemButtonClick(id);
        });
        menu->shopItemButtons.emplace_back(tab);
    }
    GameObject* stage = Box("Stage", shopCard, {0.5f, 0.5f}, {0.f, -50.f}, {1500.f, 400.f})->gameObject();
    Rounded(stage, 40, Color::FromBytes(236, 241, 248))->setRaycastTarget(false);
    FillLabel("Hint", stage, "Pick a tab to browse your gear", 40, kMuted);
    Button* switchButton =
        MakeButton("Switch", shopCard, {1.f, 0.f}, {-190.f, 80.f}, {260.f, 90.f}, kBlue, "SWITCH", 38, false);
    Button* shopClose = MakeButton("Close", shopCard, {1.f, 1.f}, {-70.f, -70.f}, {100.f, 100.f}, kRed, "X", 48, false);
    shopScreen->SetActive(false);

    // ---- reward wheel: its panel waits here for the wheel
    GameObject* wheel = FullScreen("RewardWheel", canvas, kDim);
    GameObject* wheelCard = Modal(wheel, {900.f, 900.f}, "REWARD WHEEL");
    Button* wheelClose =
        MakeButton("Close", wheelCard, {1.f, 1.f}, {-70.f, -70.f}, {100.f, 100.f}, kRed, "X", 48, false);
    wheel->SetActive(false);

    // ---- settings
    GameObject* settingsScreen = FullScreen("Settings", canvas, kDim);
    GameObject* settingsCard = Modal(settingsScreen, {960.f, 760.f}, "SETTINGS");
    auto* settings = canvas->AddComponent<SettingsPanel>();
    settings->panelGO = settingsScreen;
    Label(Box("VolumeLabel", settingsCard, {0.f, 1.f}, {80.f, -205.f}, {400.f, 60.f}, {0.f, 0.5f})->gameObject(),
          "VOLUME", 40, kInk, TextAnchor::MiddleLeft);
    settings->volumeText =
        Label(Box("VolumeValue", settingsCard, {1.f, 1.f}, {-80.f, -205.f}, {200.f, 60.f}, {1.f, 0.5f})->gameObject(),
              "", 40, kMuted, TextAnchor::MiddleRight);
    settings->volumeSlider =
        MakeSlider("Volume", settingsCard, {0.5f, 1.f}, {0.f, -285.f}, {760.f, 36.f}, kOrange, true);
    Label(Box("SoundLabel", settingsCard, {0.f, 1.f}, {80.f, -395.f}, {400.f, 60.f}, {0.f, 0.5f})->gameObject(),
          "SOUND", 40, kInk, TextAnchor::MiddleLeft);
    settings->muteButton =
        MakeButton("Mute", settingsCard, {1.f, 1.f}, {-230.f, -395.f}, {300.f, 90.f}, Color::white(), "", 0, false);
    settings->muteImage = settings->muteButton->GetComponent<Image>();
    settings->muteText = FillLabel("Label", settings->muteButton->gameObject(), "", 34, Color::white());
    Label(Box("ScreenLabel", settingsCard, {0.f, 1.f}, {80.f, -505.f}, {400.f, 60.f}, {0.f, 0.5f})->gameObject(),
          "DISPLAY", 40, kInk, TextAnchor::MiddleLeft);
    settings->fullscreenButton = MakeButton("Fullscreen", settingsCard, {1.f, 1.f}, {-230.f, -505.f}, {300.f, 90.f},
                                            Color::white(), "", 0, false);
    settings->fullscreenImage = settings->fullscreenButton->GetComponent<Image>();
    settings->fullscreenText = FillLabel("Label", settings->fullscreenButton->gameObject(), "", 34, Color::white());
    Button* settingsDone =
        MakeButton("Done", settingsCard, {0.5f, 0.f}, {0.f, 85.f}, {300.f, 100.f}, kOrange, "DONE", 44);
    settingsScreen->SetActive(false);

    // ---- the message window, over everything
    Poppup* poppup = Poppup::Build(canvas);
    // Low on the screen, clear of the title and the top bar.
    if (auto* rt = poppup->poppupGO ? poppup->poppupGO->GetComponent<RectTransform>() : nullptr) {
        rt->setAnchors({0.5f, 0.f}, {0.5f, 0.f});
        rt->setAnchoredPosition({0.f, 110.f});
        rt->setSizeDelta({1000.f, 140.f});
    }
    auto* poppupController = canvas->AddComponent<PoppupController>();
    poppupController->poppup = poppup;

    // ---- the controller's references
    menu->competitionMenuGO = missions;
    menu->locationMenu = locationMenu;
    menu->poppupController = poppupController;
    menu->rewardSpinGO = wheel;
    menu->moneyTexts = {top.money, hallMoneyText};
    menu->EarnButtons = {top.earn};

    // ---- bindings
    const Ref<GameObject> mainRef(main), locationsRef(locations), missionsRef(missions), hallRef(hall),
        shopRef(shopScreen), wheelRef(wheel), rareRef(rarePoppup);
    const Ref<Text> modeRef(modeText);
    const auto show = [](const Ref<GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    };
    const auto openLocations = [=](bool freeFishing) {
        if (menuRef) menuRef->SetFreeFishing(freeFishing);  // before the screen draws its locks
        if (modeRef) modeRef->setText(freeFishing ? "FREE FISHING" : "TOURNAMENT");
        show(mainRef, false);
        show(locationsRef, true);
    };
    tournament->onClick.AddListener([=] { openLocations(false); });
    freeFishing->onClick.AddListener([=] { openLocations(true); });
    locationsBack->onClick.AddListener([=] {
        show(locationsRef, false);
        show(mainRef, true);
    });
    missionsBack->onClick.AddListener([=] { show(missionsRef, false); });
    rareOk->onClick.AddListener([=] { show(rareRef, false); });
    hallButton->onClick.AddListener([=] { show(hallRef, true); });
    hallClose->onClick.AddListener([=] { show(hallRef, false); });
    shopButton->onClick.AddListener([=] { show(shopRef, true); });
    shopClose->onClick.AddListener([=] { show(shopRef, false); });
    wheelClose->onClick.AddListener([=] { show(wheelRef, false); });
    switchButton->onClick.AddListener(menu, &MenuController::OnSwitchButtonClick);
    top.earn->onClick.AddListener(menu, &MenuController::OnEarnButtonClick);
    top.settings->onClick.AddListener(settings, &SettingsPanel::Open);
    settingsDone->onClick.AddListener(settings, &SettingsPanel::Close);
}

void RegisterMenuScene() {
    SceneManager::RegisterScene("Menu", BuildMenuScene);
}
