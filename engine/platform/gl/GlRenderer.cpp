#include "engine/platform/gl/GlRenderer.h"

#include <stb/stb_easy_font.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/gl/GlShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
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

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.f + 0.5f);
}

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

// The next smaller mipmap level of `src` (w × h, `channels` bytes a pixel): a 2 × 2 box.
// Done here rather than by the driver, whose software path builds blit programs on first use
// and stalls the first frame for longer than the whole image takes on the CPU.
void halve(const std::uint8_t* src, int w, int h, int channels, std::vector<std::uint8_t>& dst) {
    const int dw = std::max(w / 2, 1), dh = std::max(h / 2, 1);
    dst.resize(static_cast<std::size_t>(dw) * dh * channels);
    for (int y = 0; y < dh; ++y) {
        const std::uint8_t* r0 = src + static_cast<std::size_t>(std::min(2 * y, h - 1)) * w * channels;
        const std::uint8_t* r1 = src + static_cast<std::size_t>(std::min(2 * y + 1, h - 1)) * w * channels;
        std::uint8_t* out = dst.data() + static_cast<std::size_t>(y) * dw * channels;
        for (int x = 0; x < dw; ++x) {
            const int x0 = std::min(2 * x, w - 1) * channels, x1 = std::min(2 * x + 1, w - 1) * channels;
            for (int c = 0; c < channels; ++c)
                out[x * channels + c] =
                    static_cast<std::uint8_t>((r0[x0 + c] + r0[x1 + c] + r1[x0 + c] + r1[x1 + c] + 2) >> 2);
        }
    }
}

// Uploads level 0 and every smaller level. `respecify`: the size or format changed.
void uploadMipChain(const std::uint8_t* pixels, int w, int h, bool alphaOnly, bool respecify,
                    std::vector<std::uint8_t>& work) {
    const GLenum internal = alphaOnly ? GL_R8 : GL_RGBA8;
    const GLenum format = alphaOnly ? GL_RED : GL_RGBA;
    const int channels = alphaOnly ? 1 : 4;
    std::vector<std::uint8_t> next;
    const std::uint8_t* level = pixels;
    for (int i = 0;; ++i) {
        if (respecify)
            glTexImage2D(GL_TEXTURE_2D, i, internal, w, h, 0, format, GL_UNSIGNED_BYTE, level);
        else
            glTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, w, h, format, GL_UNSIGNED_BYTE, level);
        if (w == 1 && h == 1) break;
        halve(level, w, h, channels, next);
        work.swap(next);
        level = work.data();
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
    }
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
    // The box (centre, half extents) against each plane: tighter than a sphere round it, which for
    // a flat tile of scenery reaches far above and below it.
    bool Sees(const Vector3& c, const Vector3& e) const {
        for (const auto& p : planes)
            if (glm::dot(Vector3(p), c) + p.w < -glm::dot(glm::abs(Vector3(p)), e)) return false;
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

bool GlRenderer::build(Program& p, const char* vs, const char* fs, const char* defines, std::string* error) {
    // The shared fog and sky functions go where a source names them; defines go right after #version.
    auto expand = [defines](const char* src) {
        std::string s(src);
        for (const auto& [token, text] : {std::pair<std::string, const char*>{"FOG_FUNCTION", gl::kFogFunction},
                                          std::pair<std::string, const char*>{"SKY_FUNCTION", gl::kSkyFunction}})
            if (const auto at = s.find(token); at != std::string::npos) s.replace(at, token.size(), text);
        if (defines && *defines) s.insert(s.find('\n') + 1, defines);
        return s;
    };
    const GLuint v = compile(GL_VERTEX_SHADER, expand(vs), error);
    if (!v) return false;
    const GLuint f = compile(GL_FRAGMENT_SHADER, expand(fs), error);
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
    // Samplers read unit 0 everywhere.
    glUseProgram(p.id);
    if (const GLint tex = p["uTex"]; tex >= 0) glUniform1i(tex, 0);
    glUseProgram(0);
    return true;
}

bool GlRenderer::Init(std::string* error) {
    using namespace gl;
    if (!build(mesh_, kMeshVertex, kColorFragment, nullptr, error) ||
        !build(meshFlat_, kMeshVertex, kFlatFragment, "#define FLAT 1\n", error) ||
        !build(water_, kWaterVertex, kWaterFragment, nullptr, error) ||
        !build(waterGlint_, kWaterVertex, kWaterFragment, "#define GLINT 1\n", error) ||
        !build(sky_, kSkyVertex, kSkyFragment, nullptr, error) ||
        !build(skySun_, kSkyVertex, kSkyFragment, "#define SUN 1\n", error) ||
        !build(world_, kImmediateVertex, kImmediateFragment, "#define FOG 1\n", error) ||
        !build(ui_, kImmediateVertex, kImmediateFragment, nullptr, error) ||
        !build(overlay_, kFullscreenVertex, kOverlayFragment, nullptr, error))
        return false;

    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &immVao_);
    glGenBuffers(1, &immVbo_);
    glBindVertexArray(immVao_);
    glBindBuffer(GL_ARRAY_BUFFER, immVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));

    // The UI's vertices: the draw list's, with a depth for the marks of opaque parts.
    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    whiteTex_ = makeTexture(1, 1, white, false);
    // A soft round spot for particles, white with the falloff in alpha.
    constexpr int kDisc = 32;
    std::vector<std::uint8_t> disc(kDisc * kDisc);
    for (int y = 0; y < kDisc; ++y)
        for (int x = 0; x < kDisc; ++x) {
            const float dx = (x + 0.5f) / kDisc * 2.f - 1.f, dy = (y + 0.5f) / kDisc * 2.f - 1.f;
            const float t = Mathf::Clamp01((1.f - std::sqrt(dx * dx + dy * dy)) / 0.45f);
            disc[y * kDisc + x] = toByte(t * t * (3.f - 2.f * t));
        }
    glGenTextures(1, &discTex_);
    glBindTexture(GL_TEXTURE_2D, discTex_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    uploadMipChain(disc.data(), kDisc, kDisc, true, true, texScratch_);
    const GLint one[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, one[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, one[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, one[2]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, one[3]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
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
    // The water marks its pixels for the sky to skip; without stencil bits the sky goes first.
    GLint stencil = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencil);
    if (glGetError() != GL_NO_ERROR) stencil = 0;
    hasStencil_ = stencil > 0;
    // Two steps of the depth buffer between the interface's triangles (none without one).
    GLint depthBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    if (glGetError() != GL_NO_ERROR) depthBits = 0;
    uiDepthStep_ = depthBits >= 16 ? 2.f / static_cast<float>(1u << std::min(depthBits, 24)) : 0.f;
    return true;
}

void GlRenderer::Shutdown() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    meshes_.clear();
    for (Program* p : {&mesh_, &meshFlat_, &water_, &waterGlint_, &sky_, &skySun_, &world_, &ui_, &overlay_, &quad_})
        if (p->id) glDeleteProgram(p->id);
    for (GLuint* vao : {&emptyVao_, &immVao_, &uiVao_}) glDeleteVertexArrays(1, vao);
    for (GLuint* b : {&immVbo_, &uiVbo_}) glDeleteBuffers(1, b);
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    textures_.clear();
    for (GLuint* t : {&whiteTex_, &floorTex_, &discTex_}) glDeleteTextures(1, t);
    atlas_.Shutdown();
}

namespace {
// True when every triangle's corners already carry one shared normal (built faceted).
bool faceted(const Mesh& mesh) {
    if (mesh.normals.size() < mesh.vertices.size()) return false;
    const auto& t = mesh.triangles;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        if (t[i] >= mesh.normals.size() || t[i + 1] >= mesh.normals.size() || t[i + 2] >= mesh.normals.size()) continue;
        const Vector3& n = mesh.normals[t[i]];
        if (mesh.normals[t[i + 1]] != n || mesh.normals[t[i + 2]] != n) return false;
    }
    return true;
}

// True when the three corners of every triangle carry one colour (vertex-coloured low-poly art).
bool facesOfOneColour(const Mesh& mesh) {
    if (mesh.colors.size() < mesh.vertices.size()) return mesh.colors.empty();
    const auto& t = mesh.triangles;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        if (t[i] >= mesh.colors.size() || t[i + 1] >= mesh.colors.size() || t[i + 2] >= mesh.colors.size()) continue;
        const Color& c = mesh.colors[t[i]];
        if (mesh.colors[t[i + 1]] != c || mesh.colors[t[i + 2]] != c) return false;
    }
    return true;
}
}  // namespace

namespace {
// Lit with each triangle's own face normal: the look of flat-shaded lit materials.
bool litByFaces(const Material& m) {
    return m.kind != MaterialKind::Water && m.kind != MaterialKind::Unlit && m.flatShading;
}
}  // namespace

GlRenderer::GpuMesh& GlRenderer::upload(const Mesh& mesh, bool facets) {
    // Whether the mesh is built faceted, and whether each face has one colour, is kept per
    // version: finding out walks every triangle.
    bool split = false, shared = false, ownNormals = false;
    if (facets) {
        Facets& f = facets_[mesh.id()];
        if (f.version != mesh.version()) f = {mesh.version(), faceted(mesh), facesOfOneColour(mesh)};
        f.lastUsed = frame_;
        shared = f.oneColour;
        ownNormals = f.faceted;
        split = !f.faceted && !f.oneColour;
    }
    GpuMesh& g = meshes_[(mesh.id() << 1) | (facets ? 1u : 0u)];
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
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, px)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, r)));
    } else {
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    }
    const std::size_t n = mesh.vertices.size();
    auto vertex = [&](std::size_t i, const Vector3& normal) {
        const Vector3& p = mesh.vertices[i];
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
        return MeshVertex{p.x,      p.y,         p.z,         normal.x,    normal.y,
                          normal.z, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    };
    std::vector<MeshVertex> verts;
    indexScratch_.clear();
    const auto& tri = mesh.triangles;
    auto faceNormal = [&](std::size_t i) {
        if (ownNormals) return mesh.normals[tri[i + 2]];
        const Vector3& a = mesh.vertices[tri[i]];
        return Vec3::Normalized(glm::cross(mesh.vertices[tri[i + 1]] - a, mesh.vertices[tri[i + 2]] - a));
    };
    if (shared) {
        // Flat faces of one colour: the first two corners of a face are shared with every face
        // that meets there, the last is the face's own and carries its normal and colour. The
        // vertex stage then runs about half as often as with three corners of its own per face.
        std::unordered_map<std::uint64_t, std::uint32_t> corners;
        corners.reserve(n);
        verts.reserve(tri.size());
        auto cornerAt = [&](std::uint32_t i) {
            const Vector3& p = mesh.vertices[i];
            std::uint32_t b[3];
            std::memcpy(b, &p, sizeof b);
            const std::uint64_t key = (static_cast<std::uint64_t>(b[0]) * 0x9E3779B97F4A7C15ull) ^
                                      (static_cast<std::uint64_t>(b[1]) * 0xC2B2AE3D27D4EB4Full) ^
                                      (static_cast<std::uint64_t>(b[2]) * 0x165667B19E3779F9ull);
            auto [it, fresh] = corners.try_emplace(key, static_cast<std::uint32_t>(verts.size()));
            if (fresh) {
                verts.push_back(vertex(i, Vector3{0.f}));
            } else if (const MeshVertex& v = verts[it->second]; v.px != p.x || v.py != p.y || v.pz != p.z) {
                // Two corners whose keys collide: the second keeps a corner of its own.
                verts.push_back(vertex(i, Vector3{0.f}));
                return static_cast<std::uint32_t>(verts.size() - 1);
            }
            return it->second;
        };
        for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
            if (tri[i] >= n || tri[i + 1] >= n || tri[i + 2] >= n) continue;
            const std::uint32_t a = cornerAt(tri[i]), b = cornerAt(tri[i + 1]);
            indexScratch_.insert(indexScratch_.end(), {a, b, static_cast<std::uint32_t>(verts.size())});
            verts.push_back(vertex(tri[i + 2], faceNormal(i)));
        }
    } else if (split) {
        // Every triangle gets its own corners and its face normal.
        verts.reserve(tri.size());
        for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
            if (tri[i] >= n || tri[i + 1] >= n || tri[i + 2] >= n) continue;
            const Vector3 fn = faceNormal(i);
            for (int k = 0; k < 3; ++k) {
                indexScratch_.push_back(static_cast<std::uint32_t>(verts.size()));
                verts.push_back(vertex(tri[i + k], fn));
            }
        }
    } else {
        verts.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            verts.push_back(vertex(i, i < mesh.normals.size() ? mesh.normals[i] : Vector3{0.f}));
        // Indices out of range would read past the buffer on some drivers: drop those triangles.
        indexScratch_.reserve(tri.size());
        for (std::size_t i = 0; i + 2 < tri.size(); i += 3)
            if (tri[i] < n && tri[i + 1] < n && tri[i + 2] < n)
                indexScratch_.insert(indexScratch_.end(), {tri[i], tri[i + 1], tri[i + 2]});
    }
    g.flat = shared;
    // Most meshes fit 16-bit indices: half the index memory.
    const bool shortIndices = verts.size() <= 65536;
    if (shortIndices) shortScratch_.assign(indexScratch_.begin(), indexScratch_.end());
    const void* indices = shortIndices ? static_cast<const void*>(shortScratch_.data()) : indexScratch_.data();
    // Same sizes (a mesh edited in place): overwrite instead of reallocating.
    const std::size_t vb = verts.size() * sizeof(MeshVertex);
    const std::size_t ib = indexScratch_.size() * (shortIndices ? sizeof(std::uint16_t) : sizeof(std::uint32_t));
    if (vb == g.vboBytes)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vb), verts.data());
    else
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vb), verts.data(), GL_STATIC_DRAW);
    if (ib == g.iboBytes)
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ib), indices);
    else
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ib), indices, GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.vboBytes = vb;
    g.iboBytes = ib;
    g.indexCount = static_cast<GLsizei>(indexScratch_.size());
    g.indexType = shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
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
    for (auto it = facets_.begin(); it != facets_.end();)
        it = frame_ - it->second.lastUsed > 300 ? facets_.erase(it) : std::next(it);
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > 300) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlRenderer::setFogUniform(Program& p, bool enabled) {
    const float mode = (!enabled || !RenderSettings::fog) ? -1.f : static_cast<float>(RenderSettings::fogMode);
    glUniform4f(p["uFog"], RenderSettings::fogStartDistance, RenderSettings::fogEndDistance, RenderSettings::fogDensity,
                mode);
}

void GlRenderer::drawSky(const Matrix4& viewProj, const Vector3& camPos, const Vector3& camForward) {
    const Material* sky = RenderSettings::skybox.get();
    if (!sky || sky->kind != MaterialKind::Sky || !Renderer::passEnabled(RenderPass::Sky)) return;
    const Light* light = Light::main();
    const Vector3 toSun = light ? -light->direction() : Vec3::up;
    const Color sun = light ? light->color * light->intensity : Color::black();
    // The disc needs every pixel, but only while it is near the view: from the screen's centre
    // to its corner, plus the disc's faint edge.
    bool discInView = sun.r + sun.g + sun.b > 0.f;
    if (discInView) {
        const Camera* cam = Camera::main();
        const Matrix4 proj = cam ? cam->projectionMatrix() : Matrix4(1.f);
        if (proj[3][3] == 0.f) {
            const float tx = 1.f / proj[0][0], ty = 1.f / proj[1][1];
            const float corner = std::atan(std::sqrt(tx * tx + ty * ty));
            const float angle = std::acos(Mathf::Clamp(glm::dot(toSun, camForward), -1.f, 1.f));
            discInView = angle < corner + 0.2f;
        }
    }
    Program& p = discInView ? skySun_ : sky_;
    glUseProgram(p.id);
    const Matrix4 inv = glm::inverse(viewProj);
    glUniformMatrix4fv(p["uInvViewProj"], 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3f(p["uCamPos"], camPos.x, camPos.y, camPos.z);
    setSkyUniforms(p);
    // On the far plane after the opaque meshes: only what they left uncovered is shaded. The
    // triangle is laid out in screen space, counter-clockwise, which the world's clockwise front
    // faces would cull.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    if (waterPaintsSky_) {
        // What the water covers it has painted already, sky included.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    count(RenderPass::Sky, 1);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

void GlRenderer::setSkyUniforms(Program& p) {
    const Material* sky = RenderSettings::skybox.get();
    if (!sky) return;
    const Light* light = Light::main();
    const Vector3 toSun = light ? -light->direction() : Vec3::up;
    const Color sun = light ? light->color * light->intensity : Color::black();
    glUniform3f(p["uTop"], sky->skyTop.r, sky->skyTop.g, sky->skyTop.b);
    glUniform3f(p["uHorizon"], sky->skyHorizon.r, sky->skyHorizon.g, sky->skyHorizon.b);
    glUniform3f(p["uBottom"], sky->skyBottom.r, sky->skyBottom.g, sky->skyBottom.b);
    glUniform3f(p["uSunDir"], toSun.x, toSun.y, toSun.z);
    glUniform3f(p["uSunColor"], sun.r, sun.g, sun.b);
}

bool GlRenderer::glintInReach(const MeshRenderer& water, const Vector3& camPos, const Vector3& camForward) const {
    if (!Renderer::cutsHidden()) return true;
    const Light* light = Light::main();
    const Color lc = light ? light->color * light->intensity : Color::black();
    const float brightest = std::max({lc.r, lc.g, lc.b});
    if (brightest <= 0.f) return false;
    // The glint is nh^90 times 0.9 of the light; where that stays under a quarter of a colour
    // step it changes no pixel, which holds while the half vector is this far from the normal.
    const float reach = std::acos(std::pow(0.25f / 255.f / (0.9f * std::max(brightest, 1.f)), 1.f / 90.f));
    // The waves tilt the normal by at most their steepest slope.
    const Material& m = *water.material;
    const float k = 2.f * Mathf::PI / std::max(m.waveLength, 0.01f);
    const float tilt = std::atan(m.waveAmplitude * k * 1.34f);
    // Tilting a mirror by an angle turns what it reflects by twice that: only where the eye looks
    // within twice (reach + tilt) of the sun's mirror image below the horizon can the sun glint.
    const float cone = 2.f * (reach + tilt);
    const Vector3 toSun = light ? -light->direction() : Vec3::up;
    const Vector3 mirror = glm::normalize(Vector3{toSun.x, -toSun.y, toSun.z});
    auto angleTo = [&mirror](const Vector3& d) { return std::acos(Mathf::Clamp(glm::dot(d, mirror), -1.f, 1.f)); };
    // Out of the view altogether: from the screen's centre to its corner.
    const Camera* cam = Camera::main();
    const Matrix4 proj = cam ? cam->projectionMatrix() : Matrix4(1.f);
    if (proj[3][3] != 0.f) return true;
    const float tx = 1.f / proj[0][0], ty = 1.f / proj[1][1];
    if (angleTo(camForward) > std::atan(std::sqrt(tx * tx + ty * ty)) + cone) return false;
    // Out of this piece of water: every direction to it lies within its bounding sphere's
    // angular radius of the direction to its centre.
    const Bounds b = water.bounds();
    const float radius = glm::length(b.extents) + m.waveAmplitude * 2.f;
    const Vector3 toCentre = b.center - camPos;
    const float dist = glm::length(toCentre);
    if (dist <= radius) return true;
    return angleTo(toCentre / dist) <= std::asin(radius / dist) + cone;
}

void GlRenderer::drawMeshes(const Matrix4& viewProj, const Vector3& camPos, const Vector3& camForward) {
    opaque_.clear();
    blended_.clear();
    const Frustum frustum(viewProj);
    const bool allMeshes = Renderer::passEnabled(RenderPass::Landscape) && Renderer::passEnabled(RenderPass::Water) &&
                           Renderer::passEnabled(RenderPass::Props);
    const int landscapeLayer = LayerMask::NameToLayer(Renderer::kLandscapeLayer);
    auto passOf = [landscapeLayer](const MeshRenderer* r) {
        return r->material->kind == MaterialKind::Water     ? RenderPass::Water
               : r->gameObject()->layer() == landscapeLayer ? RenderPass::Landscape
                                                            : RenderPass::Props;
    };
    for (MeshRenderer* r : MeshRenderer::all()) {
        if (!r->mesh || !r->material || r->mesh->triangles.empty() || !r->isActiveAndEnabled()) continue;
        if (r->material->kind == MaterialKind::Sky) continue;
        if (!allMeshes && !Renderer::passEnabled(passOf(r))) continue;
        const Bounds b = r->bounds();
        // Waves lift water above its flat mesh; give it room.
        const float pad = r->material->kind == MaterialKind::Water ? r->material->waveAmplitude * 2.f : 0.f;
        if (!frustum.Sees(b.center, b.extents + Vector3(pad))) {
            // Out of view is not gone: keep its buffers, or turning round would upload it again.
            for (const std::uint64_t key : {r->mesh->id() << 1, (r->mesh->id() << 1) | 1u})
                if (auto it = meshes_.find(key); it != meshes_.end()) it->second.lastUsed = frame_;
            if (auto it = facets_.find(r->mesh->id()); it != facets_.end()) it->second.lastUsed = frame_;
            continue;
        }
        const float depth = glm::dot(b.center - camPos, camForward);
        const bool blend = r->material->kind == MaterialKind::Water || r->material->kind == MaterialKind::Transparent ||
                           r->material->color.a < 0.999f;
        if (blend) {
            blended_.push_back({r, depth});
            continue;
        }
        opaque_.push_back({r, depth, upload(*r->mesh, litByFaces(*r->material)).flat});
    }
    // Opaque by program, each front to back (the depth test then skips what is hidden): the
    // software rasteriser spends tens of microseconds on every change of program, so the few
    // programs go in turn rather than as depth would interleave them. Blended back to front.
    std::sort(opaque_.begin(), opaque_.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.flat != b.flat ? a.flat : a.depth < b.depth; });
    std::sort(blended_.begin(), blended_.end(), [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });

    const Light* light = Light::main();
    const Vector3 ld = light ? light->direction() : Vec3::down;
    const Color lc = light ? light->color * light->intensity : Color::black();
    const Color& amb = RenderSettings::ambientSkyColor;
    const Color& fog = RenderSettings::fogColor;
    const float time = static_cast<float>(std::fmod(Time::time(), 3600.0));
    // Frame-wide uniforms go to a program once, the first time it is used this frame.
    bool meshReady = false, flatReady = false, waterReady = false, glintReady = false;
    Program* current = nullptr;
    auto use = [&](Program& p, bool& ready) {
        if (current != &p) {
            glUseProgram(p.id);
            current = &p;
        }
        if (ready) return;
        ready = true;
        glUniformMatrix4fv(p["uViewProj"], 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3f(p["uCamPos"], camPos.x, camPos.y, camPos.z);
        glUniform3f(p["uLightDir"], ld.x, ld.y, ld.z);
        glUniform3f(p["uLightColor"], lc.r, lc.g, lc.b);
        glUniform3f(p["uAmbient"], amb.r, amb.g, amb.b);
        glUniform3f(p["uFogColor"], fog.r, fog.g, fog.b);
        if (&p == &meshFlat_) glUniform3f(p["uFogColorF"], fog.r, fog.g, fog.b);
        if (&p == &water_ || &p == &waterGlint_) {
            glUniform1f(p["uTime"], time);
            glUniform3f(p["uLightColorF"], lc.r, lc.g, lc.b);
            glUniform3f(p["uLightDirF"], ld.x, ld.y, ld.z);
            setSkyUniforms(p);
            glUniform4f(p["uClear"], clear_.r, clear_.g, clear_.b, waterPaintsSky_ ? 1.f : 0.f);
        }
    };
    auto draw = [&](MeshRenderer* r) {
        const Material& m = *r->material;
        const bool water = m.kind == MaterialKind::Water;
        const bool unlit = m.kind == MaterialKind::Unlit;
        GpuMesh& g = upload(*r->mesh, litByFaces(m));
        const bool glint = water && glintInReach(*r, camPos, camForward);
        Program& p = glint ? waterGlint_ : water ? water_ : (g.flat ? meshFlat_ : mesh_);
        use(p, glint ? glintReady : water ? waterReady : (g.flat ? flatReady : meshReady));
        const Matrix4 model = r->transform()->localToWorldMatrix();
        glUniformMatrix4fv(p["uModel"], 1, GL_FALSE, glm::value_ptr(model));
        glUniform4f(p["uColor"], m.color.r, m.color.g, m.color.b, m.color.a);
        setFogUniform(p, m.fog);
        if (water) {
            glUniform3f(p["uWave"], m.waveAmplitude, m.waveSpeed, m.waveLength);
            glUniform4f(p["uDeep"], m.waterDeep.r, m.waterDeep.g, m.waterDeep.b, m.waterDeep.a);
            glUniform4f(p["uShallow"], m.waterShallow.r, m.waterShallow.g, m.waterShallow.b, m.waterShallow.a);
        } else {
            glUniform1i(p["uUnlit"], unlit ? 1 : 0);
            if (!unlit) {
                const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(model)));
                glUniformMatrix3fv(p["uNormalMat"], 1, GL_FALSE, glm::value_ptr(nm));
            }
        }
        glBindVertexArray(g.vao);
        glDrawElements(GL_TRIANGLES, g.indexCount, g.indexType, nullptr);
        count(passOf(r), g.indexCount / 3);
    };
    glDisable(GL_BLEND);
    for (const DrawItem& it : opaque_) draw(it.renderer);
    auto blended = [&](bool water) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const DrawItem& it : blended_)
            if ((it.renderer->material->kind == MaterialKind::Water) == water) draw(it.renderer);
        glDepthMask(GL_TRUE);
    };
    if (waterPaintsSky_) {
        // The water goes before the sky and marks its pixels, so the sky is not filled in under
        // most of the lower half of the screen only to be blended over.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        blended(true);
        glDisable(GL_STENCIL_TEST);
        current = nullptr;
        drawSky(viewProj, camPos, camForward);
        current = nullptr;
        blended(false);
    } else {
        drawSky(viewProj, camPos, camForward);
        current = nullptr;
        blended(true);
        blended(false);
    }
    glBindVertexArray(0);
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

void GlRenderer::flushWorld(RenderPass pass, const std::vector<Vertex>& verts, GLuint texture, const Matrix4& viewProj,
                            const Vector3& camPos) {
    if (verts.empty()) return;
    count(pass, static_cast<long>(verts.size() / 3));
    glUseProgram(world_.id);
    glUniformMatrix4fv(world_["uViewProj"], 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3f(world_["uCamPos"], camPos.x, camPos.y, camPos.z);
    setFogUniform(world_, true);
    const Color& f = RenderSettings::fogColor;
    glUniform3f(world_["uFogColorF"], f.r, f.g, f.b);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : whiteTex_);
    uploadImmediate(verts);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
    glBindVertexArray(0);
}

GLuint GlRenderer::texture(const Texture& t) {
    GpuTexture& g = textures_[t.id()];
    g.lastUsed = frame_;
    if (g.id && g.version == t.version()) return g.id;
    const bool fresh = !g.id;
    if (fresh) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // White pixels that differ only in alpha (glyphs, masks) go up as one channel: a quarter of
    // the memory, read back as white with that alpha.
    const auto& px = t.pixels();
    bool alphaOnly = true;
    for (std::size_t i = 0; !t.alphaOnly() && i + 3 < px.size() && alphaOnly; i += 4)
        alphaOnly = (px[i] & px[i + 1] & px[i + 2]) == 255;
    const std::uint8_t* data = px.data();
    if (alphaOnly && !t.alphaOnly()) {
        texScratch_.resize(px.size() / 4);
        for (std::size_t i = 0; i < texScratch_.size(); ++i) texScratch_[i] = px[i * 4 + 3];
        data = texScratch_.data();
    }
    const bool respecify = fresh || g.width != t.width() || g.height != t.height() || g.alphaOnly != alphaOnly;
    const bool point = t.filter == Texture::Filter::Point;
    // Texture rows start at the bottom, as GL's do.
    if (point) {
        if (respecify)
            glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, t.width(), t.height(), 0,
                         alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, data);
        else
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width(), t.height(), alphaOnly ? GL_RED : GL_RGBA,
                            GL_UNSIGNED_BYTE, data);
    } else {
        // Mipmaps keep glyphs and rounded corners smooth when drawn smaller than baked.
        uploadMipChain(data, t.width(), t.height(), alphaOnly, respecify, texScratch_);
    }
    if (respecify) {
        const GLint swizzle[4] = {alphaOnly ? GL_ONE : GL_RED, alphaOnly ? GL_ONE : GL_GREEN,
                                  alphaOnly ? GL_ONE : GL_BLUE, alphaOnly ? GL_RED : GL_ALPHA};
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    g.width = t.width();
    g.height = t.height();
    g.alphaOnly = alphaOnly;
    g.version = t.version();
    // The working copy of a big texture (the glyph atlas) is not needed again until it changes.
    if (texScratch_.capacity() > 256 * 1024) std::vector<std::uint8_t>().swap(texScratch_);
    return g.id;
}

namespace {
// How far a triangle's texture is shrunk on screen. `rho`: the most texels one pixel spans along
// either screen axis (GL's rho; at 1 or less the sampler uses the magnification filter, level 0
// alone, whatever the mipmaps hold). `u`, `v`: the most texels a pixel spans along each of the
// texture's own axes, which is how far each may be shrunk. False for a triangle with no pixels.
struct Footprint {
    float rho = 0.f, u = 0.f, v = 0.f;
};
bool footprint(const UIDrawList& dl, std::uint32_t first, float texW, float texH, Footprint& f) {
    const UIDrawVertex& a = dl.vertices[dl.indices[first]];
    const UIDrawVertex& b = dl.vertices[dl.indices[first + 1]];
    const UIDrawVertex& d = dl.vertices[dl.indices[first + 2]];
    const Vector2 p1 = b.position - a.position, p2 = d.position - a.position;
    const float det = p1.x * p2.y - p2.x * p1.y;
    if (std::abs(det) < 1e-6f) return false;
    const Vector2 t1 = (b.uv - a.uv) * Vector2(texW, texH), t2 = (d.uv - a.uv) * Vector2(texW, texH);
    // Texels per pixel along x and along y: the texel offsets times the inverse of the triangle's
    // screen edges (the UI is flat, so this holds over the whole triangle).
    const Vector2 ddx = (t1 * p2.y - t2 * p1.y) / det, ddy = (t2 * p1.x - t1 * p2.x) / det;
    f.rho = std::max(glm::length(ddx), glm::length(ddy));
    f.u = std::max(std::abs(ddx.x), std::abs(ddy.x));
    f.v = std::max(std::abs(ddx.y), std::abs(ddy.y));
    return true;
}

// One opaque white pixel: colour alone draws the same.
bool plainWhite(const Texture& t) {
    if (t.width() != 1 || t.height() != 1) return false;
    for (const std::uint8_t b : t.pixels())
        if (b != 255) return false;
    return true;
}

// The size a side of `texels` is shrunk to when one pixel spans `perPixel` of them: at least the
// drawn size, in steps of a quarter octave, so sprites drawn at many sizes, or at a size that
// moves, share a few copies.
int shrunkSide(int texels, float perPixel) {
    if (perPixel <= 1.f) return texels;
    const float scale = std::exp2(-std::floor(4.f * std::log2(perPixel)) / 4.f);
    return std::clamp(static_cast<int>(std::ceil(texels * scale)), 1, texels);
}

}  // namespace

void GlRenderer::prepareUI(int width, int height) {
    uiReady_ = false;
    uiOccludes_ = false;
    if (!Renderer::passEnabled(RenderPass::UI)) return;
    const UIDrawList& dl = UI::drawList();
    if (dl.commands.empty() || dl.vertices.empty()) return;
    // Made on first use: the comparison floor draws no UI.
    if (!atlas_.id()) atlas_.Init();
    atlas_.BeginFrame();
    // Each triangle reads from the atlas (at the size its texture is drawn at, or its white block
    // for flat colour), or from a texture of its own (large ones, point-filtered ones, and what
    // the atlas cannot take this frame).
    // The image a triangle reads: a small texture whole, or the part of a large one (a glyph of
    // the font's atlas) under the triangle with a margin round it, so filtering at its edges reads
    // what it would in the texture itself.
    auto atlasImageOf = [&](const Texture& t, std::uint32_t i, UiAtlas::Image& img) {
        if (t.filter == Texture::Filter::Point) return false;  // drawn sharp, from its own texture
        Footprint f;
        const int tw = t.width(), th = t.height();
        const auto texW = static_cast<float>(tw), texH = static_cast<float>(th);
        if (!footprint(dl, i, texW, texH, f)) return false;
        img = {t.id(), t.version(), 0, 0, tw, th, 0, 0};
        if (tw > UiAtlas::kLargestImage || th > UiAtlas::kLargestImage) {
            float u0 = 1.f, v0 = 1.f, u1 = 0.f, v1 = 0.f;
            for (std::uint32_t k = 0; k < 3; ++k) {
                const Vector2 uv = dl.vertices[dl.indices[i + k]].uv;
                u0 = std::min(u0, uv.x), v0 = std::min(v0, uv.y), u1 = std::max(u1, uv.x), v1 = std::max(v1, uv.y);
            }
            const int margin = static_cast<int>(std::ceil(std::max(f.u, f.v))) + 1;
            img.x0 = std::max(static_cast<int>(std::floor(u0 * texW + 1e-3f)) - margin, 0);
            img.y0 = std::max(static_cast<int>(std::floor(v0 * texH + 1e-3f)) - margin, 0);
            img.x1 = std::min(static_cast<int>(std::ceil(u1 * texW - 1e-3f)) + margin, tw);
            img.y1 = std::min(static_cast<int>(std::ceil(v1 * texH - 1e-3f)) + margin, th);
            if (img.x1 - img.x0 > UiAtlas::kLargestImage / 2 || img.y1 - img.y0 > UiAtlas::kLargestImage / 2 ||
                img.x1 <= img.x0 || img.y1 <= img.y0)
                return false;
        }
        const int w = img.x1 - img.x0, h = img.y1 - img.y0;
        img.width = w;
        img.height = h;
        if (f.rho <= 1.f) return true;  // at its size or larger: level 0 is what the mipmaps draw
        img.width = shrunkSide(w, f.u);
        img.height = shrunkSide(h, f.v);
        return img.width < w || img.height < h;  // turned, not shrunk: left to the mipmaps
    };
    // First every image the frame needs goes into the atlas, so the regions found below hold
    // even when the atlas had to be emptied on the way. Past the frame's share, only images whose
    // own texture is not on the GPU either go in: drawing one from its own texture would first
    // upload it with all its mipmaps, which costs more than its place in the atlas.
    struct Pending {
        const Texture* texture;
        UiAtlas::Image image;
        bool beyondShare;
    };
    std::vector<Pending> pending;
    auto collect = [&](int share) {
        pending.clear();
        for (const UIDrawCommand& c : dl.commands) {
            if (!c.texture || c.indexCount < 3 || plainWhite(*c.texture)) continue;
            const auto own = textures_.find(c.texture->id());
            const bool uploaded =
                own != textures_.end() && own->second.id && own->second.version == c.texture->version();
            for (std::uint32_t i = c.firstIndex; i + 3 <= c.firstIndex + c.indexCount; i += 3) {
                UiAtlas::Image img;
                if (!atlasImageOf(*c.texture, i, img) || atlas_.Find(img)) continue;
                if (share <= 0 && uploaded) break;
                if (std::any_of(pending.begin(), pending.end(), [&](const Pending& p) { return p.image == img; }))
                    continue;
                pending.push_back({c.texture, img, share <= 0});
                --share;
            }
        }
        // Tallest first: the atlas packs in rows as tall as their tallest image.
        std::stable_sort(pending.begin(), pending.end(),
                         [](const Pending& a, const Pending& b) { return a.image.height > b.image.height; });
    };
    collect(atlas_.shareLeft());
    long texels = 0;
    for (const Pending& p : pending) texels += static_cast<long>(p.image.width + 2) * (p.image.height + 2);
    atlas_.Reserve(texels);
    // One image at a time: cutting and shrinking a large one takes a few hundred kilobytes of
    // scratch, which several at once (on several threads) would keep in memory for good. An atlas
    // that grew (or was emptied) on the way has lost what the frame found in it before: all the
    // frame needs goes in again, so no image of it is drawn from elsewhere for a frame.
    for (int round = 0; round < 8 && !pending.empty(); ++round) {
        const long generation = atlas_.generation();
        for (const Pending& p : pending) {
            const std::vector<std::uint8_t> px = atlasPixels(*p.texture, p.image);
            if (!px.empty()) atlas_.Add(p.image, px.data(), p.beyondShare || round > 0);
        }
        if (atlas_.generation() == generation) break;
        collect(std::numeric_limits<int>::max());
    }
    // Then the triangles, with their texture coordinates moved into the atlas, in runs of one
    // texture and one clip rectangle. What the atlas does not hold goes up as a texture of its
    // own here, before the first draw: replacing a texture the frame already drew with would
    // make the driver finish those draws first.
    uiVerts_.clear();
    uiRuns_.clear();
    uiOccluders_.clear();
    float occludedArea = 0.f;
    for (const UIDrawCommand& c : dl.commands) {
        const Texture* t = c.texture;
        const bool white = !t || plainWhite(*t);
        for (std::uint32_t i = c.firstIndex; i + 3 <= c.firstIndex + c.indexCount; i += 3) {
            // A triangle with no pixels would only split a run.
            if (Footprint none; !footprint(dl, i, 1.f, 1.f, none)) continue;
            GLuint tex = atlas_.id();
            const UiAtlas::Region* region = nullptr;
            UiAtlas::Image img;
            if (!white) {
                if (atlasImageOf(*t, i, img)) region = atlas_.Find(img);
                if (!region) tex = texture(*t);
            }
            if (uiRuns_.empty() || uiRuns_.back().texture != tex || uiRuns_.back().clip != c.clip ||
                (c.clip && uiRuns_.back().clipRect != c.clipRect))
                uiRuns_.push_back({tex, c.clip, c.clipRect, static_cast<GLint>(uiVerts_.size()), 0});
            // Opaque colour over opaque texels hides whatever was drawn there before, the world
            // included (clipped triangles are left out: their scissor would have to come along).
            bool opaque = !c.clip && (white || region);
            float s0 = 1.f, s1 = 0.f, t0 = 1.f, t1 = 0.f;
            for (std::uint32_t k = 0; k < 3; ++k) {
                const UIDrawVertex& in = dl.vertices[dl.indices[i + k]];
                Vector2 uv = in.uv;
                if (white) {
                    uv = {atlas_.whiteU(), atlas_.whiteV()};
                } else if (region) {
                    // Where the point falls in the image, clamped as the texture's own edges clamp.
                    const float tx =
                        Mathf::Clamp01((in.uv.x * static_cast<float>(t->width()) - static_cast<float>(img.x0)) /
                                       static_cast<float>(img.x1 - img.x0));
                    const float ty =
                        Mathf::Clamp01((in.uv.y * static_cast<float>(t->height()) - static_cast<float>(img.y0)) /
                                       static_cast<float>(img.y1 - img.y0));
                    s0 = std::min(s0, tx), s1 = std::max(s1, tx), t0 = std::min(t0, ty), t1 = std::max(t1, ty);
                    uv = {region->u0 + tx * (region->u1 - region->u0), region->v0 + ty * (region->v1 - region->v0)};
                }
                opaque = opaque && in.color.a == 255;
                uiVerts_.push_back(
                    {in.position.x, in.position.y, 0.f, in.color.r, in.color.g, in.color.b, in.color.a, uv.x, uv.y});
            }
            if (opaque && region) opaque = region->OpaqueOver(s0, s1, t0, t1);
            if (opaque) {
                const Vertex* v = &uiVerts_[uiVerts_.size() - 3];
                occludedArea +=
                    std::abs((v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y)) * 0.5f;
                uiOccluders_.push_back(static_cast<std::uint32_t>(uiVerts_.size() / 3 - 1));
            }
            uiRuns_.back().count += 3;
        }
    }
    if (uiVerts_.empty()) return;
    uiReady_ = true;

    // Where the interface is opaque, the world and the interface's own lower layers (a button's
    // shadow under its body) are hidden: those pixels are marked in the depth buffer first, in
    // front of anything the world draws, each triangle a step nearer than the one before it, so
    // the world and every earlier triangle fail the depth test there while the triangle that marked
    // a pixel, and what comes after it, pass. Only worth the marking pass when they cover a fair
    // share of the screen.
    const std::size_t triangles = uiVerts_.size() / 3;
    const std::size_t drawn = uiVerts_.size();
    uiOccludes_ = Renderer::cutsHidden() && uiDepthStep_ > 0.f && triangles <= kMostOccludingTriangles &&
                  occludedArea >= kLeastOccludedShare * static_cast<float>(width) * static_cast<float>(height);
    if (uiOccludes_) {
        for (std::size_t tri = 0; tri < triangles; ++tri) {
            // Window depth (triangles - tri) steps: through the ortho projection z = 1 - 2 × depth.
            const float z = 1.f - 2.f * uiDepthStep_ * static_cast<float>(triangles - tri);
            for (std::size_t k = 0; k < 3; ++k) uiVerts_[tri * 3 + k].z = z;
        }
        for (const std::uint32_t tri : uiOccluders_)
            for (std::size_t k = 0; k < 3; ++k) uiVerts_.push_back(uiVerts_[tri * 3 + k]);
    }

    const Matrix4 ortho = glm::ortho(0.f, static_cast<float>(width), 0.f, static_cast<float>(height), -1.f, 1.f);
    glUseProgram(ui_.id);
    glUniformMatrix4fv(ui_["uViewProj"], 1, GL_FALSE, glm::value_ptr(ortho));
    glBindVertexArray(uiVao_);
    // The buffer grows to the largest frame seen and is then only overwritten.
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    const std::size_t vbytes = uiVerts_.size() * sizeof(Vertex);
    if (vbytes > uiVboCapacity_) {
        uiVboCapacity_ = std::max(vbytes, uiVboCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVboCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), uiVerts_.data());
    if (uiOccludes_) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlas_.id());
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(drawn), static_cast<GLsizei>(uiVerts_.size() - drawn));
        count(RenderPass::UI, static_cast<long>(uiOccluders_.size()));
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    glBindVertexArray(0);
}

void GlRenderer::drawUI() {
    if (!uiReady_) return;
    if (uiOccludes_) {
        // Tested against the marks of later opaque triangles; the world's depths all lie behind.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(ui_.id);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(uiVao_);
    GLuint bound = 0;
    bool scissor = false;
    for (const UiRun& r : uiRuns_) {
        if (r.texture != bound) glBindTexture(GL_TEXTURE_2D, bound = r.texture);
        if (r.clip) {
            if (!scissor) glEnable(GL_SCISSOR_TEST);
            scissor = true;
            const int x0 = static_cast<int>(std::floor(r.clipRect.x)), y0 = static_cast<int>(std::floor(r.clipRect.y));
            const int x1 = static_cast<int>(std::ceil(r.clipRect.xMax())),
                      y1 = static_cast<int>(std::ceil(r.clipRect.yMax()));
            glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
        } else if (scissor) {
            glDisable(GL_SCISSOR_TEST);
            scissor = false;
        }
        count(RenderPass::UI, r.count / 3);
        glDrawArrays(GL_TRIANGLES, r.first, r.count);
    }
    if (scissor) glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

std::vector<std::uint8_t> GlRenderer::atlasPixels(const Texture& t, const UiAtlas::Image& image) {
    // The image's texels as RGBA (a white texture keeps only its alpha when it goes up on its own;
    // here it is white with that alpha, which reads the same).
    const auto& px = t.pixels();
    const int w = image.x1 - image.x0, h = image.y1 - image.y0;
    const int channels = t.channels(), tw = t.width();
    if (px.size() < static_cast<std::size_t>(tw) * t.height() * channels) return {};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* s = &px[(static_cast<std::size_t>(image.y0 + y) * tw + image.x0 + x) * channels];
            std::uint8_t* d = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            if (channels == 4)
                std::memcpy(d, s, 4);
            else
                d[0] = d[1] = d[2] = 255, d[3] = s[0];
        }
    if (image.width == w && image.height == h) return rgba;
    std::vector<std::uint8_t> small;
    UiAtlas::Shrink(rgba.data(), w, h, 4, image.width, image.height, small);
    return small;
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
        if (!Renderer::passEnabled(RenderPass::Lines)) break;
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
    // Blended and thin: tested against the scene but never hiding what is drawn after them.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    flushWorld(RenderPass::Lines, scratch_, whiteTex_, viewProj, camPos);

    // Particles: camera-facing soft spots, sorted far to near so the soft edges blend right.
    particles_.clear();
    for (ParticleSystem* ps : ParticleSystem::all()) {
        if (!Renderer::passEnabled(RenderPass::Particles)) break;
        if (!ps->isActiveAndEnabled()) continue;
        for (const Particle& p : ps->particles()) {
            const float depth = glm::dot(p.position - camPos, camForward);
            if (depth > 0.f) particles_.emplace_back(&p, depth);
        }
    }
    std::sort(particles_.begin(), particles_.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    scratch_.clear();
    for (const auto& [pp, depth] : particles_) {
        const Particle& p = *pp;
        const Vector3 r = camRight * (p.size * 0.5f), u = camUp * (p.size * 0.5f);
        quad(scratch_, p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u, p.color,
             p.color);
    }
    flushWorld(RenderPass::Particles, scratch_, discTex_, viewProj, camPos);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

void GlRenderer::drawLabels(const Matrix4& viewProj, const Vector3& camPos, const Vector3& camRight,
                            const Vector3& camUp) {
    if (TextMesh::all().empty() || !Renderer::passEnabled(RenderPass::Labels)) return;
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
    flushWorld(RenderPass::Labels, scratch_, atlas, viewProj, camPos);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

void GlRenderer::drawOverlay(int width, int height) {
    const Color c = Renderer::overlayColor();
    const float v = Renderer::overlayVignette();
    if ((c.a <= 0.f && v <= 0.f) || !Renderer::passEnabled(RenderPass::Overlay)) return;
    glUseProgram(overlay_.id);
    glUniform4f(overlay_["uColor"], c.r, c.g, c.b, c.a);
    glUniform1f(overlay_["uVignette"], v);
    glUniform1f(overlay_["uAspect"], static_cast<float>(width) / static_cast<float>(std::max(height, 1)));
    glDisable(GL_DEPTH_TEST);
    // The full-screen triangle winds counter-clockwise: not a face the world's culling may drop.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    count(RenderPass::Overlay, 1);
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
    glEnable(GL_BLEND);
    glUseProgram(ui_.id);
    glUniformMatrix4fv(ui_["uViewProj"], 1, GL_FALSE, glm::value_ptr(ortho));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, whiteTex_);
    uploadImmediate(scratch_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(scratch_.size()));
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
}

void GlRenderer::RenderFrame(int width, int height) {
    ++frame_;
    sent_.fill(0);
    draws_.fill(0);
    glViewport(0, 0, width, height);
    Camera* cam = Camera::main();
    clear_ = cam ? cam->backgroundColor() : Color::black();
    const Material* sky = RenderSettings::skybox.get();
    waterPaintsSky_ = hasStencil_ && cam && sky && sky->kind == MaterialKind::Sky;
    // With a sky the background never shows where nothing is drawn; under the water it is what
    // the water blends over, so it is the sky below the horizon and the water's correction for
    // the true sky stays small where it blends over a mesh instead.
    if (waterPaintsSky_) clear_ = Color::Lerp(sky->skyHorizon, sky->skyBottom, 0.5f);
    glClearColor(clear_.r, clear_.g, clear_.b, 1.f);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | (hasStencil_ ? GL_STENCIL_BUFFER_BIT : 0));
    // Before the world: the interface marks where it is opaque, so nothing is drawn there twice.
    prepareUI(width, height);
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
    drawUI();
    drawStats(width, height);
    if (frame_ % 120 == 0) evictUnused();
}

void GlRenderer::PrepareCommonGlyphs() {
    const std::shared_ptr<Font> font = Font::Default();
    if (!font || !font->valid()) return;
    for (char32_t c = 32; c < 127; ++c) font->GetGlyph(c);
}

void GlRenderer::RenderFloor(int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Built on first use: the game never draws the floor, and every program costs the driver
    // more than a megabyte.
    if (!quad_.id && !build(quad_, gl::kFullscreenVertex, gl::kTexturedQuadFragment, nullptr, nullptr)) return;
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
