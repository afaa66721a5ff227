// The GLSL ES 3.00 sources of the renderer's programs (scene meshes, sky, immediate geometry,
// overlay). Internal to engine/platform/gl.
#pragma once

namespace engine::gl {

// Lit, unlit, transparent and water meshes share one program; uKind picks the shading.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMat;
uniform int uKind;      // 0 lit, 1 unlit, 2 water
uniform float uTime;
uniform vec3 uWave;     // amplitude, cycles per second, wavelength
uniform vec3 uCamPosV;
uniform vec3 uLightDirV;
uniform vec3 uLightColorV;
uniform vec3 uAmbientV;
uniform vec4 uDeepV;
uniform vec4 uShallowV;
out vec4 vWater;        // water: shaded tint and alpha, worked out per vertex
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vec3 n = uNormalMat * aNormal;
    if (uKind == 2) {
        // Three travelling sines; the normal comes from their analytic slope.
        float k = 6.2831853 / max(uWave.z, 0.01);
        float t = uTime * uWave.y * 6.2831853;
        float a = uWave.x;
        vec2 p = w.xz;
        float p1 = p.x * k + t;
        float p2 = (p.x * 0.6 + p.y * 0.8) * k * 1.3 + t * 1.2;
        float p3 = (p.y - p.x * 0.3) * k * 2.1 - t * 1.7;
        float h = a * (0.6 * sin(p1) + 0.4 * sin(p2) + 0.2 * sin(p3));
        float dx = a * (0.6 * k * cos(p1) + 0.4 * 0.6 * 1.3 * k * cos(p2) - 0.2 * 0.3 * 2.1 * k * cos(p3));
        float dz = a * (0.4 * 0.8 * 1.3 * k * cos(p2) + 0.2 * 2.1 * k * cos(p3));
        w.y += h;
        n = normalize(vec3(-dx, 1.0, -dz));
        // Tint and soft light change slowly across a wave; only the glint needs every pixel.
        vec3 v = normalize(uCamPosV - w.xyz);
        float fres = pow(1.0 - max(dot(n, v), 0.0), 3.0);
        vec4 tint = mix(uDeepV, uShallowV, fres);
        float diff = max(dot(n, -uLightDirV), 0.0);
        vWater = vec4(tint.rgb * (uAmbientV * 0.9 + uLightColorV * (0.35 + 0.5 * diff)), clamp(tint.a + fres * 0.4, 0.0, 1.0));
    } else {
        vWater = vec4(0.0);
    }
    vWorld = w.xyz;
    vNormal = n;
    vColor = aColor;
    gl_Position = uViewProj * w;
}
)";

inline constexpr const char* kFogFunction = R"(
uniform vec4 uFog;      // start, end, density, mode (-1 off, 0 linear, 1 exp, 2 exp2)
uniform vec3 uFogColor;
float fogFactor(float d) {
    if (uFog.w < -0.5) return 0.0;
    if (uFog.w < 0.5) return clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    if (uFog.w < 1.5) return 1.0 - exp(-uFog.z * d);
    float e = uFog.z * d;
    return 1.0 - exp(-e * e);
}
)";

inline constexpr const char* kMeshFragmentHead = R"(#version 300 es
precision highp float;
precision highp int;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vWater;
uniform int uKind;
uniform int uFlat;
uniform vec4 uColor;
uniform vec3 uLightDir;   // direction the light travels
uniform vec3 uLightColor; // colour × intensity
uniform vec3 uAmbient;
uniform vec3 uCamPos;
out vec4 outColor;
)";

inline constexpr const char* kMeshFragmentBody = R"(
void main() {
    vec3 toCam = uCamPos - vWorld;
    float dist = length(toCam);
    vec3 v = toCam / max(dist, 0.0001);
    vec3 n = uFlat != 0 ? cross(dFdx(vWorld), dFdy(vWorld)) : vNormal;
    n = length(n) > 0.0 ? normalize(n) : vec3(0.0, 1.0, 0.0);
    if (dot(n, v) < 0.0) n = -n;
    vec4 base = vColor * uColor;
    vec3 l = -uLightDir;
    vec3 c;
    float alpha = base.a;
    if (uKind == 1) {
        c = base.rgb;
    } else if (uKind == 2) {
        vec3 h = normalize(l + v);
        float nh = max(dot(n, h), 0.0);
        float spec = pow(nh, 90.0);
        // Crests catch a soft sheen, the sun a sharp glint.
        c = vWater.rgb * base.rgb + uLightColor * (spec * 0.9 + nh * nh * nh * nh * 0.05);
        alpha = clamp(vWater.a * base.a + spec, 0.0, 1.0);
    } else {
        // Wrapped diffuse keeps the shadow side readable on low-poly shapes.
        float diff = max(dot(n, l) * 0.8 + 0.2, 0.0);
        c = base.rgb * (uAmbient + uLightColor * diff);
    }
    c = mix(c, uFogColor, fogFactor(dist));
    outColor = vec4(c, alpha);
}
)";

// A triangle that covers the screen; vNdc is the clip position.
inline constexpr const char* kFullscreenVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    // On the far plane: the sky only fills what the opaque meshes left uncovered.
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The un-divided far-plane point minus the camera is linear across the screen, so the vertex
// shader can work out the view ray once per corner and the fragments only normalise it.
inline constexpr const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
out vec3 vRay;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
    vRay = far.xyz - uCamPos * far.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDir;   // towards the sun
uniform vec3 uSunColor;
out vec4 outColor;
void main() {
    vec3 dir = normalize(vRay);
    float y = dir.y;
    vec3 c = y > 0.0 ? mix(uHorizon, uTop, pow(y, 0.55)) : mix(uHorizon, uBottom, pow(-y, 0.45));
    float sun = max(dot(dir, uSunDir), 0.0);
    c += uSunColor * (pow(sun, 600.0) * 0.9 + pow(sun, 12.0) * 0.12);
    outColor = vec4(c, 1.0);
}
)";

// Lines, particles, 3D text and the UI: already-placed vertices with a texture.
inline constexpr const char* kImmediateVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
void main() {
    vColor = aColor;
    vUv = aUv;
    vWorld = aPos;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

inline constexpr const char* kImmediateFragmentHead = R"(#version 300 es
precision highp float;
precision highp int;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
uniform sampler2D uTex;
uniform int uMode;      // 0 texture × colour, 1 round soft particle
uniform vec3 uCamPos;
out vec4 outColor;
)";

inline constexpr const char* kImmediateFragmentBody = R"(
void main() {
    vec4 c = vColor;
    if (uMode == 1) {
        float r = length(vUv * 2.0 - 1.0);
        c.a *= smoothstep(1.0, 0.55, r);
    } else {
        c *= texture(uTex, vUv);
    }
    if (c.a <= 0.002) discard;
    c.rgb = mix(c.rgb, uFogColor, fogFactor(length(uCamPos - vWorld)));
    outColor = c;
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
