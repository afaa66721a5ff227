#include "engine/platform/gl/GlRenderer.h"

#include <algorithm>
#include <cstring>

#include <stb/stb_easy_font.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/gl/GlShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/UI.h"

namespace engine {

namespace {

struct MeshVertex {
    float px, py, pz;
    float nx, ny, nz;
    std::uint8_t r, g, b, a;
};

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.f + 0.5f); }

// Driver logs end in newlines; the message must stay one line.
std::string trimmed(const char* log) {
    std::string s(log);
    for (char& c : s)
        if (c == '\n') c = ' ';
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

GLuint compile(GLenum type, const std::string& src, std::string* error) {
    const GLuint s = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        if (error) *error = std::string("shader did not compile: ") + trimmed(log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint makeTexture(int w, int h, const std::uint8_t* rgba, bool linear) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// The six planes of a view-projection, for culling whole meshes by their bounds.
struct Frustum {
    Vector4 planes[6];
    explicit Frustum(const Matrix4& m) {
        const glm::mat4 t = glm::transpose(m);
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
        for (auto& p : planes) p /= glm::length(Vector3(p));
    }
    bool Sees(const Vector3& c, float r) const {
        for (const auto& p : planes)
            if (glm::dot(Vector3(p), c) + p.w < -r) return false;
        return true;
    }
};

}  // namespace

GLint GlRenderer::Program::operator[](const char* name) {
    auto it = uniforms.find(name);
    if (it != uniforms.end()) return it->second;
    const GLint loc = glGetUniformLocation(id, name);
    uniforms.emplace(name, loc);
    return loc;
}

bool GlRenderer::build(Program& p, const std::string& vs, const std::string& fs, std::string* error) {
    const GLuint v = compile(GL_VERTEX_SHADER, vs, error);
    if (!v) return false;
    const GLuint f = compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) {
        glDeleteShader(v);
        return false;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, v);
    glAttachShader(p.id, f);
    glLinkProgram(p.id);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
        if (error) *error = std::string("shader program did not link: ") + trimmed(log);
        return false;
    }
    return true;
}

bool GlRenderer::Init(std::string* error) {
    using namespace gl;
    if (!build(mesh_, kMeshVertex, std::string(kMeshFragmentHead) + kFogFunction + kMeshFragmentBody, error) ||
        !build(sky_, kSkyVertex, kSkyFragment, error) ||
        !build(imm_, kImmediateVertex, std::string(kImmediateFragmentHead) + kFogFunction + kImmediateFragmentBody, error) ||
        !build(overlay_, kFullscreenVertex, kOverlayFragment, error) ||
        !build(quad_, kFullscreenVertex, kTexturedQuadFragment, error))
        return false;

    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &immVao_);
    glGenBuffers(1, &immVbo_);
    glGenBuffers(1, &uiIbo_);
    glBindVertexArray(immVao_);
    glBindBuffer(GL_ARRAY_BUFFER, immVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    whiteTex_ = makeTexture(1, 1, white, false);
    // A soft checker with a diagonal tint: something to sample for the floor.
    std::vector<std::uint8_t> tex(256 * 256 * 4);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            std::uint8_t* p = &tex[(y * 256 + x) * 4];
            const bool check = ((x >> 5) ^ (y >> 5)) & 1;
            p[0] = static_cast<std::uint8_t>(check ? 200 : 90);
            p[1] = static_cast<std::uint8_t>(100 + (x + y) / 4);
            p[2] = static_cast<std::uint8_t>(check ? 120 : 220);
            p[3] = 255;
        }
    floorTex_ = makeTexture(256, 256, tex.data(), true);
    return true;
}

void GlRenderer::Shutdown() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    meshes_.clear();
    for (Program* p : {&mesh_, &sky_, &imm_, &overlay_, &quad_})
        if (p->id) glDeleteProgram(p->id);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &immVao_);
    glDeleteBuffers(1, &immVbo_);
    glDeleteBuffers(1, &uiIbo_);
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    textures_.clear();
    glDeleteTextures(1, &whiteTex_);
    glDeleteTextures(1, &floorTex_);
}

GlRenderer::GpuMesh& GlRenderer::upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[mesh.id()];
    g.lastUsed = frame_;
    if (g.vao && g.version == mesh.version()) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, px)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, r)));
    } else {
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    }
    std::vector<MeshVertex> verts(mesh.vertices.size());
    for (std::size_t i = 0; i < verts.size(); ++i) {
        const Vector3& p = mesh.vertices[i];
        const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3{0.f};
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
        verts[i] = {p.x, p.y, p.z, n.x, n.y, n.z, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(MeshVertex)), verts.data(), GL_STATIC_DRAW);
    // Indices out of range would read past the buffer on some drivers: drop those triangles.
    std::vector<std::uint32_t> idx;
    idx.reserve(mesh.triangles.size());
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        if (mesh.triangles[i] < verts.size() && mesh.triangles[i + 1] < verts.size() && mesh.triangles[i + 2] < verts.size())
            idx.insert(idx.end(), {mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(idx.size());
    g.version = mesh.version();
    return g;
}

void GlRenderer::evictUnused() {
    // A mesh not drawn for a few seconds is probably gone; its buffers come back if it returns.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastUsed > 300) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > 300) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlRenderer::setFogUniforms(Program& p, bool enabled) {
    const float mode = (!enabled || !RenderSettings::fog) ? -1.f : static_cast<float>(RenderSettings::fogMode);
    glUniform4f(p["uFog"], RenderSettings::fogStartDistance, RenderSettings::fogEndDistance, RenderSettings::fogDensity, mode);
    const Color& f = RenderSettings::fogColor;
    glUniform3f(p["uFogColor"], f.r, f.g, f.b);
}

void GlRenderer::drawSky(const Matrix4& viewProj, const Vector3& camPos) {
    const Material* sky = RenderSettings::skybox.get();
    if (!sky || sky->kind != MaterialKind::Sky) return;
    glUseProgram(sky_.id);
    const Matrix4 inv = glm::inverse(viewProj);
    glUniformMatrix4fv(sky_["uInvViewProj"], 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3f(sky_["uCamPos"], camPos.x, camPos.y, camPos.z);
    glUniform3f(sky_["uTop"], sky->skyTop.r, sky->skyTop.g, sky->skyTop.b);
    glUniform3f(sky_["uHorizon"], sky->skyHorizon.r, sky->skyHorizon.g, sky->skyHorizon.b);
    glUniform3f(sky_["uBottom"], sky->skyBottom.r, sky->skyBottom.g, sky->skyBottom.b);
    const Light* light = Light::main();
    const Vector3 toSun = light ? -light->direction() : Vec3::up;
    const Color sun = light ? light->color * light->intensity : Color::black();
    glUniform3f(sky_["uSunDir"], toSun.x, toSun.y, toSun.z);
    glUniform3f(sky_["uSunColor"], sun.r, sun.g, sun.b);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

void GlRenderer::drawMeshes(const Matrix4& viewProj, const Vector3& camPos, const Vector3& camForward) {
    // Opaque meshes first so the sky behind them is never shaded, then the sky, then what blends.
    struct Item {
        MeshRenderer* r;
        float depth;
    };
    std::vector<Item> opaque, blended;
    const Frustum frustum(viewProj);
    for (MeshRenderer* r : MeshRenderer::all()) {
        if (!r->mesh || !r->material || r->mesh->triangles.empty() || !r->isActiveAndEnabled()) continue;
        if (r->material->kind == MaterialKind::Sky) continue;
        const Bounds b = r->bounds();
        // Waves lift water above its flat mesh; give it room.
        const float pad = r->material->kind == MaterialKind::Water ? r->material->waveAmplitude * 2.f : 0.f;
        if (!frustum.Sees(b.center, glm::length(b.extents) + pad)) continue;
        const float depth = glm::dot(b.center - camPos, camForward);
        const bool blend = r->material->kind == MaterialKind::Water || r->material->kind == MaterialKind::Transparent ||
                           r->material->color.a < 0.999f;
        (blend ? blended : opaque).push_back({r, depth});
    }
    // Opaque front to back (less overdraw), blended back to front.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    std::sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });

    glUseProgram(mesh_.id);
    glUniformMatrix4fv(mesh_["uViewProj"], 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3f(mesh_["uCamPos"], camPos.x, camPos.y, camPos.z);
    const Light* light = Light::main();
    const Vector3 ld = light ? light->direction() : Vec3::down;
    const Color lc = light ? light->color * light->intensity : Color::black();
    glUniform3f(mesh_["uLightDir"], ld.x, ld.y, ld.z);
    glUniform3f(mesh_["uLightColor"], lc.r, lc.g, lc.b);
    const Color& amb = RenderSettings::ambientSkyColor;
    glUniform3f(mesh_["uAmbient"], amb.r, amb.g, amb.b);
    // GLSL ES gives a uniform one precision in both stages; the water's vertex half has its own.
    glUniform3f(mesh_["uCamPosV"], camPos.x, camPos.y, camPos.z);
    glUniform3f(mesh_["uLightDirV"], ld.x, ld.y, ld.z);
    glUniform3f(mesh_["uLightColorV"], lc.r, lc.g, lc.b);
    glUniform3f(mesh_["uAmbientV"], amb.r, amb.g, amb.b);
    glUniform1f(mesh_["uTime"], static_cast<float>(std::fmod(Time::time(), 3600.0)));

    auto draw = [&](MeshRenderer* r) {
        const Material& m = *r->material;
        GpuMesh& g = upload(*r->mesh);
        const Matrix4 model = r->transform()->localToWorldMatrix();
        const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix4fv(mesh_["uModel"], 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(mesh_["uNormalMat"], 1, GL_FALSE, glm::value_ptr(nm));
        const int kind = m.kind == MaterialKind::Unlit ? 1 : m.kind == MaterialKind::Water ? 2 : 0;
        glUniform1i(mesh_["uKind"], kind);
        glUniform1i(mesh_["uFlat"], kind == 0 && m.flatShading ? 1 : 0);
        glUniform4f(mesh_["uColor"], m.color.r, m.color.g, m.color.b, m.color.a);
        glUniform3f(mesh_["uWave"], m.waveAmplitude, m.waveSpeed, m.waveLength);
        glUniform4f(mesh_["uDeepV"], m.waterDeep.r, m.waterDeep.g, m.waterDeep.b, m.waterDeep.a);
        glUniform4f(mesh_["uShallowV"], m.waterShallow.r, m.waterShallow.g, m.waterShallow.b, m.waterShallow.a);
        setFogUniforms(mesh_, m.fog);
        glBindVertexArray(g.vao);
        glDrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
    };
    glDisable(GL_BLEND);
    for (const Item& it : opaque) draw(it.r);
    drawSky(viewProj, camPos);
    glUseProgram(mesh_.id);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item& it : blended) draw(it.r);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void GlRenderer::bindImmediate(const Matrix4& viewProj, const Vector3& camPos, int mode, bool fog) {
    glUseProgram(imm_.id);
    glUniformMatrix4fv(imm_["uViewProj"], 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3f(imm_["uCamPos"], camPos.x, camPos.y, camPos.z);
    glUniform1i(imm_["uMode"], mode);
    glUniform1i(imm_["uTex"], 0);
    setFogUniforms(imm_, fog);
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::uploadImmediate(const std::vector<Vertex>& verts) {
    glBindVertexArray(immVao_);
    glBindBuffer(GL_ARRAY_BUFFER, immVbo_);
    const std::size_t bytes = verts.size() * sizeof(Vertex);
    if (bytes > immCapacity_) {
        immCapacity_ = std::max(bytes, immCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(immCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), verts.data());
}

void GlRenderer::flushImmediate(const std::vector<Vertex>& verts, GLuint texture, int mode, const Matrix4& viewProj,
                                const Vector3& camPos, bool fog) {
    if (verts.empty()) return;
    bindImmediate(viewProj, camPos, mode, fog);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : whiteTex_);
    uploadImmediate(verts);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
    glBindVertexArray(0);
}

GLuint GlRenderer::texture(const Texture& t) {
    GpuTexture& g = textures_[t.id()];
    g.lastUsed = frame_;
    if (g.id && g.version == t.version()) return g.id;
    if (!g.id) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    // Texture rows start at the bottom, as GL's do.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels().data());
    const bool point = t.filter == Texture::Filter::Point;
    // Mipmaps keep glyphs and rounded corners smooth when drawn smaller than baked.
    if (!point) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    g.version = t.version();
    return g.id;
}

void GlRenderer::drawUI(int width, int height) {
    const UIDrawList& dl = UI::drawList();
    if (dl.commands.empty() || dl.vertices.empty()) return;
    scratch_.resize(dl.vertices.size());
    for (std::size_t i = 0; i < dl.vertices.size(); ++i) {
        const UIDrawVertex& v = dl.vertices[i];
        scratch_[i] = {v.position.x, v.position.y, 0.f, v.color.r, v.color.g, v.color.b, v.color.a, v.uv.x, v.uv.y};
    }
    const Matrix4 ortho = glm::ortho(0.f, static_cast<float>(width), 0.f, static_cast<float>(height), -1.f, 1.f);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    bindImmediate(ortho, Vector3{0.f}, 0, false);
    uploadImmediate(scratch_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
    const std::size_t bytes = dl.indices.size() * sizeof(std::uint32_t);
    if (bytes > uiIboCapacity_) {
        uiIboCapacity_ = std::max(bytes, uiIboCapacity_ * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiIboCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), dl.indices.data());
    const Texture* bound = nullptr;
    bool scissor = false;
    for (const UIDrawCommand& c : dl.commands) {
        if (c.indexCount == 0) continue;
        if (c.texture != bound) {
            glBindTexture(GL_TEXTURE_2D, c.texture ? texture(*c.texture) : whiteTex_);
            bound = c.texture;
        }
        if (c.clip) {
            if (!scissor) glEnable(GL_SCISSOR_TEST);
            scissor = true;
            const int x0 = static_cast<int>(std::floor(c.clipRect.x)), y0 = static_cast<int>(std::floor(c.clipRect.y));
            const int x1 = static_cast<int>(std::ceil(c.clipRect.xMax())), y1 = static_cast<int>(std::ceil(c.clipRect.yMax()));
            glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
        } else if (scissor) {
            glDisable(GL_SCISSOR_TEST);
            scissor = false;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(c.firstIndex) * sizeof(std::uint32_t)));
    }
    if (scissor) glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
}

namespace {
void quad(std::vector<GlRenderer::Vertex>& out, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
          const Color& ca, const Color& cb, const Vector2& uvA = {0, 0}, const Vector2& uvC = {1, 1}) {
    auto v = [](const Vector3& p, const Color& col, float u, float w) {
        return GlRenderer::Vertex{p.x, p.y, p.z, toByte(col.r), toByte(col.g), toByte(col.b), toByte(col.a), u, w};
    };
    // a, b at the start (colour ca), c, d at the end (colour cb).
    out.push_back(v(a, ca, uvA.x, uvA.y));
    out.push_back(v(b, ca, uvC.x, uvA.y));
    out.push_back(v(c, cb, uvC.x, uvC.y));
    out.push_back(v(a, ca, uvA.x, uvA.y));
    out.push_back(v(c, cb, uvC.x, uvC.y));
    out.push_back(v(d, cb, uvA.x, uvC.y));
}
}  // namespace

void GlRenderer::drawLinesParticlesAndLabels(const Matrix4& viewProj, const Vector3& camPos, const Vector3& camRight,
                                             const Vector3& camUp, const Vector3& camForward) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Ribbons: each segment widened across the direction to the camera.
    scratch_.clear();
    for (LineRenderer* l : LineRenderer::all()) {
        if (!l->isActiveAndEnabled() || l->positionCount() < 2) continue;
        const std::vector<Vector3> pts = l->WorldPositions();
        const float n = static_cast<float>(pts.size() - 1);
        auto side = [&](std::size_t i) {
            const Vector3 dir = pts[std::min(i + 1, pts.size() - 1)] - pts[i > 0 ? i - 1 : 0];
            Vector3 s = glm::cross(dir, camPos - pts[i]);
            return Vec3::Normalized(s);
        };
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            const float t0 = i / n, t1 = (i + 1) / n;
            const float w0 = Mathf::Lerp(l->startWidth, l->endWidth, t0) * 0.5f;
            const float w1 = Mathf::Lerp(l->startWidth, l->endWidth, t1) * 0.5f;
            const Vector3 s0 = side(i) * w0, s1 = side(i + 1) * w1;
            quad(scratch_, pts[i] - s0, pts[i] + s0, pts[i + 1] + s1, pts[i + 1] - s1,
                 Color::Lerp(l->startColor, l->endColor, t0), Color::Lerp(l->startColor, l->endColor, t1));
        }
    }
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    flushImmediate(scratch_, whiteTex_, 0, viewProj, camPos, true);

    // Particles: camera-facing squares, sorted far to near so the soft edges blend right.
    struct P {
        const Particle* p;
        float depth;
    };
    std::vector<P> parts;
    for (ParticleSystem* ps : ParticleSystem::all()) {
        if (!ps->isActiveAndEnabled()) continue;
        for (const Particle& p : ps->particles()) parts.push_back({&p, glm::dot(p.position - camPos, camForward)});
    }
    std::sort(parts.begin(), parts.end(), [](const P& a, const P& b) { return a.depth > b.depth; });
    scratch_.clear();
    for (const P& it : parts) {
        if (it.depth <= 0.f) continue;
        const Particle& p = *it.p;
        const Vector3 r = camRight * (p.size * 0.5f), u = camUp * (p.size * 0.5f);
        quad(scratch_, p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u, p.color, p.color);
    }
    glDepthMask(GL_FALSE);
    flushImmediate(scratch_, whiteTex_, 1, viewProj, camPos, true);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

void GlRenderer::drawLabels(const Matrix4& viewProj, const Vector3& camPos, const Vector3& camRight,
                            const Vector3& camUp) {
    if (TextMesh::all().empty()) return;
    const std::shared_ptr<Font> font = Font::Default();
    if (!font || !font->valid()) return;
    scratch_.clear();
    for (TextMesh* tm : TextMesh::all()) {
        if (!tm->isActiveAndEnabled() || tm->text.empty()) continue;
        const Transform* t = tm->transform();
        const Vector3 right = tm->billboard ? camRight : t->right();
        const Vector3 up = tm->billboard ? camUp : t->up();
        // World units per baked pixel: one line is characterSize tall.
        const float k = tm->characterSize / std::max(font->lineHeight(), 1.f);
        const std::u32string text = Font::DecodeUtf8(tm->text);
        // Lines and their widths, for the anchor.
        std::vector<std::pair<std::size_t, std::size_t>> lines;
        std::vector<float> widths;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= text.size(); ++i)
            if (i == text.size() || text[i] == U'\n') {
                float w = 0.f;
                for (std::size_t j = start; j < i; ++j) {
                    w += font->GetGlyph(text[j]).advance;
                    if (j + 1 < i) w += font->Kerning(text[j], text[j + 1]);
                }
                lines.emplace_back(start, i);
                widths.push_back(w);
                start = i + 1;
            }
        const int a = static_cast<int>(tm->anchor);
        const float hx = (a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
        const float vy = (a / 3) * 0.5f;  // 0 upper, 0.5 middle, 1 lower
        const float blockH = font->lineHeight() * lines.size();
        const Vector3 origin = t->position();
        auto emit = [&](float dx, float dy, const Color& col) {
            for (std::size_t li = 0; li < lines.size(); ++li) {
                float pen = -widths[li] * hx;
                const float baseline = blockH * vy - font->ascent() - font->lineHeight() * li;
                for (std::size_t j = lines[li].first; j < lines[li].second; ++j) {
                    const Glyph& g = font->GetGlyph(text[j]);
                    if (g.size.x > 0.f && g.size.y > 0.f) {
                        const float x0 = (pen + g.offset.x + dx) * k, y0 = (baseline + g.offset.y + dy) * k;
                        const float x1 = x0 + g.size.x * k, y1 = y0 + g.size.y * k;
                        const Vector3 p00 = origin + right * x0 + up * y0, p10 = origin + right * x1 + up * y0;
                        const Vector3 p11 = origin + right * x1 + up * y1, p01 = origin + right * x0 + up * y1;
                        quad(scratch_, p00, p10, p11, p01, col, col, {g.uv.x, g.uv.y}, {g.uv.z, g.uv.w});
                    }
                    pen += g.advance;
                    if (j + 1 < lines[li].second) pen += font->Kerning(text[j], text[j + 1]);
                }
            }
        };
        if (tm->outline) {
            const Color shade(0.05f, 0.08f, 0.15f, 0.55f * tm->color.a);
            const float o = font->bakedSize() * 0.045f;
            emit(o, -o, shade);
        }
        emit(0.f, 0.f, tm->color);
    }
    if (scratch_.empty()) return;
    // The atlas may have grown while laying out; upload after.
    const GLuint atlas = texture(*font->atlas());
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    flushImmediate(scratch_, atlas, 0, viewProj, camPos, true);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

void GlRenderer::drawOverlay(int width, int height) {
    const Color c = Renderer::overlayColor();
    const float v = Renderer::overlayVignette();
    if (c.a <= 0.f && v <= 0.f) return;
    glUseProgram(overlay_.id);
    glUniform4f(overlay_["uColor"], c.r, c.g, c.b, c.a);
    glUniform1f(overlay_["uVignette"], v);
    glUniform1f(overlay_["uAspect"], static_cast<float>(width) / static_cast<float>(std::max(height, 1)));
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void GlRenderer::drawStats(int width, int height) {
    if (stats_.empty()) return;
    // The built-in bitmap font: quads in pixels with y down, 16 bytes a vertex.
    static char buffer[64 * 1024];
    std::string text = stats_;
    const int quads = stb_easy_font_print(0.f, 0.f, text.data(), nullptr, buffer, sizeof buffer);
    const float scale = std::max(1.f, std::round(height / 360.f));
    const float ox = 8.f, oy = height - 8.f;
    scratch_.clear();
    auto add = [&](float dx, float dy, const Color& col) {
        for (int q = 0; q < quads; ++q) {
            Vector3 c[4];
            for (int k = 0; k < 4; ++k) {
                float xy[2];
                std::memcpy(xy, buffer + (q * 4 + k) * 16, sizeof xy);
                c[k] = {ox + dx + xy[0] * scale, oy - dy - xy[1] * scale, 0.f};
            }
            quad(scratch_, c[0], c[1], c[2], c[3], col, col);
        }
    };
    add(scale, scale, Color(0.f, 0.f, 0.f, 0.6f));
    add(0.f, 0.f, Color(1.f, 1.f, 0.85f, 1.f));
    const Matrix4 ortho = glm::ortho(0.f, static_cast<float>(width), 0.f, static_cast<float>(height), -1.f, 1.f);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    flushImmediate(scratch_, whiteTex_, 0, ortho, Vector3{0.f}, false);
    glEnable(GL_CULL_FACE);
}

void GlRenderer::RenderFrame(int width, int height) {
    ++frame_;
    glViewport(0, 0, width, height);
    Camera* cam = Camera::main();
    const Color bg = cam ? cam->backgroundColor() : Color::black();
    glClearColor(bg.r, bg.g, bg.b, 1.f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Clockwise front faces: the left-handed world keeps its winding through the projection.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    if (cam) {
        const Matrix4 viewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
        const Transform* t = cam->transform();
        const Vector3 pos = t->position();
        drawMeshes(viewProj, pos, t->forward());
        drawLinesParticlesAndLabels(viewProj, pos, t->right(), t->up(), t->forward());
        drawLabels(viewProj, pos, t->right(), t->up());
    }
    drawOverlay(width, height);
    drawUI(width, height);
    drawStats(width, height);
    if (frame_ % 120 == 0) evictUnused();
}

void GlRenderer::RenderFloor(int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(quad_.id);
    glUniform1i(quad_["uTex"], 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, floorTex_);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

std::vector<std::uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // GL rows start at the bottom; image files start at the top.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> tmp(row);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = px.data() + y * row;
        std::uint8_t* b = px.data() + (height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    return px;
}

}  // namespace engine
