/*
 * Flattens a location's scenery and look settings into one plain Palette, so that art code need
 * not follow pointers into the scenery. The skybox and materials may be null, and the fields they
 * would fill then keep the struct's defaults.
 */
#include "game/art/Palette.h"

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
    // Without this material the shore stays white, a tint that changes nothing.
    if (s.dirtMaterial) p.shore = s.dirtMaterial->color;
    p.isIce = s.isWaterIce;
    p.fogColor = look.fog;
    p.fogStart = look.fogStart;
    p.fogEnd = look.fogEnd;
    return p;
}

}  // namespace game::art
