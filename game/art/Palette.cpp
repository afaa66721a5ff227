#include "game/art/Palette.h"

namespace game::art {

using engine::Color;

Palette Palette::ForLocation(int index) {
    Palette p;
    switch (((index % 4) + 4) % 4) {
        case 0:  // Lake: a clear summer afternoon
            p.skyTop = Color::FromBytes(62, 132, 218);
            p.skyHorizon = Color::FromBytes(196, 226, 242);
            p.skyBottom = Color::FromBytes(150, 186, 202);
            p.ambient = Color::FromBytes(128, 140, 152);
            p.sunColor = Color::FromBytes(255, 242, 214);
            p.sunIntensity = 1.05f;
            p.waterDeep = Color::FromBytes(26, 92, 112, 228);
            p.waterShallow = Color::FromBytes(96, 176, 180, 205);
            break;
        case 1:  // Winter: a pale, still, frozen day
            p.skyTop = Color::FromBytes(112, 146, 190);
            p.skyHorizon = Color::FromBytes(224, 232, 240);
            p.skyBottom = Color::FromBytes(204, 214, 226);
            p.ambient = Color::FromBytes(168, 178, 196);
            p.sunColor = Color::FromBytes(236, 240, 255);
            p.sunIntensity = 0.85f;
            p.sunEuler = {24.f, 135.f, 0.f};
            p.waterDeep = Color::FromBytes(176, 206, 224, 255);
            p.waterShallow = Color::FromBytes(226, 238, 248, 255);
            p.waveAmplitude = 0.f;
            p.waveSpeed = 0.f;
            p.isIce = true;
            p.fogStart = 40.f;
            p.fogEnd = 260.f;
            break;
        case 2:  // Forest: a warm, hazy evening among the pines
            p.skyTop = Color::FromBytes(78, 116, 168);
            p.skyHorizon = Color::FromBytes(222, 208, 176);
            p.skyBottom = Color::FromBytes(122, 132, 118);
            p.ambient = Color::FromBytes(118, 124, 112);
            p.sunColor = Color::FromBytes(255, 222, 172);
            p.sunIntensity = 0.95f;
            p.sunEuler = {22.f, 110.f, 0.f};
            p.waterDeep = Color::FromBytes(26, 62, 54, 232);
            p.waterShallow = Color::FromBytes(86, 124, 96, 205);
            p.waveAmplitude = 0.05f;
            p.fogStart = 40.f;
            p.fogEnd = 230.f;
            break;
        default:  // Sea: bright open sky and a rolling swell
            p.skyTop = Color::FromBytes(36, 114, 220);
            p.skyHorizon = Color::FromBytes(186, 226, 246);
            p.skyBottom = Color::FromBytes(86, 148, 190);
            p.ambient = Color::FromBytes(146, 160, 178);
            p.sunColor = Color::FromBytes(255, 250, 234);
            p.sunIntensity = 1.1f;
            p.sunEuler = {42.f, 130.f, 0.f};
            p.waterDeep = Color::FromBytes(14, 78, 150, 232);
            p.waterShallow = Color::FromBytes(58, 170, 204, 205);
            p.waveAmplitude = 0.14f;
            p.waveLength = 6.f;
            p.waveSpeed = 0.4f;
            p.fogStart = 80.f;
            p.fogEnd = 420.f;
            break;
    }
    return p;
}

}  // namespace game::art
