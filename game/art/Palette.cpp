#include "game/art/Palette.h"

#include <algorithm>
#include <cmath>

namespace game::art {

Palette Palette::Of(const LocationsData::Entry& location) {
    Palette p;
    const LocationInfo& s = location.scenery;
    const LocationsData::Look& look = location.look;
    if (s.skybox) {
        p.skyTop = s.skybox->skyTop;
        p.skyHorizon = s.skybox->skyHorizon;
        p.skyBottom = s.skybox->skyBottom;
    }
    p.ambient = s.ambientSkyColor;
    p.sunColor = look.sunColor;
    p.sunIntensity = s.directionalLightIntensity;
    p.sunEuler = {look.sunPitch, look.sunYaw, 0.f};
    if (s.waterMaterial) {
        p.waterDeep = s.waterMaterial->waterDeep;
        p.waterShallow = s.waterMaterial->waterShallow;
    }
    p.waveAmplitude = look.waveAmplitude;
    p.waveLength = look.waveLength;
    p.waveSpeed = look.waveSpeed;
    if (s.dirtMaterial) p.shore = s.dirtMaterial->color;
    p.isIce = s.isWaterIce;
    p.fogColor = look.fog;
    p.fogStart = look.fogStart;
    p.fogEnd = look.fogEnd;
    // Against the lighter of the water's two tints (the one seen at a slant, where the float is),
    // the light line and label would vanish on a pale sheet.
    const float water = std::max(Luminance(p.waterDeep), Luminance(p.waterShallow));
    const bool pale = p.isIce || water > 0.55f;
    p.lineColor = pale ? kDarkLine : kLightLine;
    p.labelColor = pale ? kDarkLabel : kLightLabel;
    return p;
}

float Palette::Luminance(const engine::Color& c) {
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

}  // namespace game::art
