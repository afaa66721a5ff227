// The GLSL ES 3.00 sources of the renderer's programs (scene meshes, water, sky, immediate
// geometry, UI, overlay). Internal to engine/platform/gl.
//
// A software rasteriser spends most of a frame in fragment code, so the shading that changes
// slowly across a triangle (light, tint, fog, the sky gradient) is worked out per vertex and the
// fragment stages do as little as the look allows.
#pragma once

namespace engine::gl {

// Fog factor of a distance; shared by the vertex stages.
inline constexpr const char* kFogFunction = R"(
uniform vec4 uFog;      // start, end, density, mode (-1 off, 0 linear, 1 exp, 2 exp2)
float fogFactor(float d) {
    if (uFog.w < -0.5) return 0.0;
    if (uFog.w < 0.5) return clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    if (uFog.w < 1.5) return 1.0 - exp(-uFog.z * d);
    float e = uFog.z * d;
    return 1.0 - exp(-e * e);
}
)";

// The sky's colour in a direction from the camera: the gradient and the sun's wide glow. Shared by
// the sky and by the water, which paints the sky seen through it itself.
inline constexpr const char* kSkyFunction = R"(
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDir;   // towards the sun
uniform vec3 uSunColor;
vec3 skyColor(vec3 dir) {
    float y = dir.y;
    vec3 c = y > 0.0 ? mix(uHorizon, uTop, pow(y, 0.55)) : mix(uHorizon, uBottom, pow(-y, 0.45));
    float s = max(dot(dir, uSunDir), 0.0);
    float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4;
    return c + uSunColor * (s8 * s4 * 0.12);
}
)";

// Lit, unlit and transparent meshes. Faceted meshes carry their face normal at every corner, so
// lighting each corner shades the facet exactly; the fragment stage only passes the colour on.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMat;
uniform int uUnlit;
uniform vec4 uColor;
uniform vec3 uCamPos;
uniform vec3 uLightDir;   // direction the light travels
uniform vec3 uLightColor; // colour × intensity
uniform vec3 uAmbient;
uniform vec3 uFogColor;
#ifdef FLAT
// Flat meshes share the corners of neighbouring faces; each face's own last corner carries its
// normal and colour, and only the fog, which depends on the position alone, varies across it.
flat out vec4 vColor;
out float vFog;
#else
out vec4 vColor;
#endif
)"
                                           R"(FOG_FUNCTION)"
                                           R"(
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vec3 toCam = uCamPos - w.xyz;
    vec4 base = aColor * uColor;
    vec3 c = base.rgb;
    if (uUnlit == 0) {
        vec3 n = uNormalMat * aNormal;
        n = dot(n, n) > 0.0 ? normalize(n) : vec3(0.0, 1.0, 0.0);
        // Both sides of a face are lit as the side the camera sees.
        if (dot(n, toCam) < 0.0) n = -n;
        // Wrapped diffuse keeps the shadow side readable on low-poly shapes.
        float diff = max(dot(n, -uLightDir) * 0.8 + 0.2, 0.0);
        c = base.rgb * (uAmbient + uLightColor * diff);
    }
#ifdef FLAT
    vColor = vec4(c, base.a);
    vFog = fogFactor(length(toCam));
#else
    vColor = vec4(mix(c, uFogColor, fogFactor(length(toCam))), base.a);
#endif
    gl_Position = uViewProj * w;
}
)";

// A flat face's colour with the fog laid over it per pixel: the same as fogging its corners.
inline constexpr const char* kFlatFragment = R"(#version 300 es
precision mediump float;
flat in vec4 vColor;
in float vFog;
uniform vec3 uFogColorF;
out vec4 outColor;
void main() { outColor = vec4(mix(vColor.rgb, uFogColorF, vFog), vColor.a); }
)";

// Colour straight from the vertex stage (meshes, the plain sky).
inline constexpr const char* kColorFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

// Water: three travelling sines move the surface; tint, soft light and fog per vertex. Only the
// sun's glint is sharp enough to need every pixel.
inline constexpr const char* kWaterVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform vec4 uColor;
uniform float uTime;
uniform vec3 uWave;     // amplitude, cycles per second, wavelength
uniform vec3 uCamPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uDeep;
uniform vec4 uShallow;
uniform vec3 uFogColor;
// The colour the frame was cleared to and whether the sky is drawn: the water is drawn before the
// sky, which then leaves the pixels under it alone, so the water blends the sky behind it in.
uniform vec4 uClear;
out vec4 vWater;        // shaded tint with fog, and alpha
out vec3 vNormal;
out vec3 vToCam;        // linear across a triangle, so exact when interpolated
out float vClear;       // 1 - fog: how much of the glint shows
out vec3 vBehind;       // the sky behind this point minus the clear colour
)"
                                            R"(FOG_FUNCTION)"
                                            R"(SKY_FUNCTION)"
                                            R"(
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    float k = 6.2831853 / max(uWave.z, 0.01);
    float t = uTime * uWave.y * 6.2831853;
    float a = uWave.x;
    vec2 p = w.xz;
    float p1 = p.x * k + t;
    float p2 = (p.x * 0.6 + p.y * 0.8) * k * 1.3 + t * 1.2;
    float p3 = (p.y - p.x * 0.3) * k * 2.1 - t * 1.7;
    float c1 = cos(p1), c2 = cos(p2), c3 = cos(p3);
    w.y += a * (0.6 * sin(p1) + 0.4 * sin(p2) + 0.2 * sin(p3));
    // The normal comes from the waves' analytic slope.
    float dx = a * k * (0.6 * c1 + 0.312 * c2 - 0.126 * c3);
    float dz = a * k * (0.416 * c2 + 0.42 * c3);
    vec3 n = normalize(vec3(-dx, 1.0, -dz));
    vec3 toCam = uCamPos - w.xyz;
    float dist = length(toCam);
    vec3 v = toCam / max(dist, 0.0001);
    // A slope facing away from the eye (seen at a grazing angle) shows the shallow tint.
    float f = 1.0 - max(dot(n, v), 0.0);
    float fres = f * f * f;
    vec4 tint = mix(uDeep, uShallow, fres);
    float diff = max(dot(n, -uLightDir), 0.0);
    vec4 base = aColor * uColor;
    vec3 c = tint.rgb * base.rgb * (uAmbient * 0.9 + uLightColor * (0.35 + 0.5 * diff));
    float fog = fogFactor(dist);
    vWater = vec4(mix(c, uFogColor, fog), clamp(tint.a + fres * 0.4, 0.0, 1.0) * base.a);
    vNormal = n;
    vToCam = toCam;
    vClear = 1.0 - fog;
    vBehind = uClear.w > 0.5 ? skyColor(-v) - uClear.rgb : vec3(0.0);
    gl_Position = uViewProj * w;
}
)";

// GLINT is defined where the sun's reflection may be in reach; elsewhere only the soft sheen
// is worked out, which is all the glint's sharp power would have left there.
inline constexpr const char* kWaterFragment = R"(#version 300 es
precision highp float;
in vec4 vWater;
in vec3 vNormal;
in vec3 vToCam;
in float vClear;
in vec3 vBehind;
uniform vec3 uLightColorF;
uniform vec3 uLightDirF;
out vec4 outColor;
void main() {
    // Close to the camera the eye's direction turns fast across a triangle: the glint takes it
    // per pixel.
    vec3 h = normalize(normalize(vToCam) - uLightDirF);
    // Slopes turned away from the eye catch no light from it.
    float nh = dot(vNormal, vToCam) > 0.0 ? max(dot(normalize(vNormal), h), 0.0) : 0.0;
    float n2 = nh * nh, n4 = n2 * n2;
#ifdef GLINT
    // nh^90 by squaring: a sharp sun glint for a handful of multiplies.
    float n8 = n4 * n4, n16 = n8 * n8, n32 = n16 * n16, n64 = n32 * n32;
    float spec = n64 * n16 * n8 * n2;
    // Crests catch a soft sheen, the sun a sharp glint.
    vec3 c = vWater.rgb + uLightColorF * (vClear * (spec * 0.9 + n4 * 0.05));
    float a = min(vWater.a + spec, 1.0);
#else
    vec3 c = vWater.rgb + uLightColorF * (vClear * (n4 * 0.05));
    float a = vWater.a;
#endif
    // Blended over the clear colour, this gives the water over the sky.
    c += vBehind * ((1.0 - a) / max(a, 0.05));
    outColor = vec4(c, a);
}
)";

// The sky: one triangle over the screen on the far plane, drawn after the opaque meshes, so it
// only shades what they left uncovered. The gradient and the sun's glow are worked out per pixel:
// any grid of corners costs the software rasteriser more in triangles than these few sums do.
inline constexpr const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
out vec3 vRay;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
    // The un-divided far point minus the camera is linear across the screen: the fragments may
    // interpolate it and normalise.
    vRay = far.xyz - uCamPos * far.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// SUN is defined while the sun's disc is in view: the disc is sharp, and costs more.
inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vRay;
out vec4 outColor;
)"
                                            R"(SKY_FUNCTION)"
                                            R"(
void main() {
    vec3 d = normalize(vRay);
    vec3 c = skyColor(d);
#ifdef SUN
    float s = max(dot(d, uSunDir), 0.0);
    float s8 = s * s; s8 *= s8; s8 *= s8;
    float s64 = s8 * s8; s64 *= s64; s64 *= s64;
    float s512 = s64 * s64; s512 *= s512; s512 *= s512;
    // s^600 = s^512 · s^64 · s^16 · s^8
    float disc = s512 * s64 * s8 * s8 * s8;
    c += uSunColor * (disc * 0.9);
#endif
    outColor = vec4(c, 1.0);
}
)";

// Lines, particles, 3D text and the UI: already-placed vertices with a texture. FOG is defined
// for the world-space variant.
inline constexpr const char* kImmediateVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUv;
#ifdef FOG
uniform vec3 uCamPos;
out float vFog;
)"
                                                R"(FOG_FUNCTION)"
                                                R"(
#endif
void main() {
    vColor = aColor;
    vUv = aUv;
#ifdef FOG
    vFog = fogFactor(length(uCamPos - aPos));
#endif
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

inline constexpr const char* kImmediateFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTex;
#ifdef FOG
in float vFog;
uniform vec3 uFogColorF;
#endif
out vec4 outColor;
void main() {
    vec4 c = vColor * texture(uTex, vUv);
#ifdef FOG
    c.rgb = mix(c.rgb, uFogColorF, vFog);
#endif
    outColor = c;
}
)";

// A triangle that covers the screen; vNdc is the clip position.
inline constexpr const char* kFullscreenVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kOverlayFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 vNdc;
uniform vec4 uColor;
uniform float uVignette;
uniform float uAspect;
out vec4 outColor;
void main() {
    vec2 p = vNdc * vec2(uAspect, 1.0) / max(uAspect, 1.0);
    float edge = smoothstep(0.45, 1.25, length(p)) * uVignette;
    float a = uColor.a + edge * (1.0 - uColor.a);
    vec3 c = mix(uColor.rgb, vec3(0.02, 0.03, 0.06), a > 0.0 ? edge / a : 0.0);
    outColor = vec4(c, a);
}
)";

inline constexpr const char* kTexturedQuadFragment = R"(#version 300 es
precision mediump float;
precision mediump int;
in vec2 vNdc;
uniform sampler2D uTex;
out vec4 outColor;
void main() { outColor = texture(uTex, vNdc * 0.5 + 0.5); }
)";

}  // namespace engine::gl
