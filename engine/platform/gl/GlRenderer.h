// engine::GlRenderer: draws the frame with OpenGL ES 3.0: the sky gradient, lit, unlit, water
// and transparent meshes with fog, camera-facing lines, particle billboards, 3D labels, the
// screen overlay, the UI and the development frame-time line. Needs a current GL ES 3 context
// for every call from Init to Shutdown.
#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/platform/gl/UiAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UI.h"

namespace engine {

class Mesh;
class Texture;
class MeshRenderer;
struct Particle;

class GlRenderer {
public:
    // Compiles the programs and makes the shared buffers; false with `error` set when the
    // driver refuses.
    bool Init(std::string* error);
    void Shutdown();

    // The whole frame into the default framebuffer of `width` × `height` pixels.
    void RenderFrame(int width, int height);
    // The comparison floor: clear, one full-screen textured quad.
    void RenderFloor(int width, int height);
    // Bakes the glyphs most text needs into the shared font atlas, so later screens do not stall
    // on them. Call after the first frame is on screen.
    void PrepareCommonGlyphs();
    // The frame just drawn, RGBA, rows from the top. Waits for the frame: screenshots only.
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;

    // Triangles and draw calls each pass sent in the last frame. The software rasteriser's cost
    // grows with the triangles that reach the screen more than with the pixels they cover, and
    // every change of program, texture or depth state between draws costs tens of microseconds.
    const std::array<long, kRenderPassCount>& trianglesSent() const { return sent_; }
    const std::array<long, kRenderPassCount>& drawCalls() const { return draws_; }

    // The development line at the top left (empty: none).
    void setStatsLine(std::string s) { stats_ = std::move(s); }

    // Immediate vertices: already in place, drawn with a texture (lines, particles, text, UI).
    struct Vertex {
        float x, y, z;
        std::uint8_t r, g, b, a;
        float u, v;
    };

private:
    struct Program {
        GLuint id = 0;
        // Keyed by the name's address: every caller passes a string literal.
        std::unordered_map<const char*, GLint> uniforms;
        GLint operator[](const char* name);
    };
    struct GpuTexture {
        GLuint id = 0;
        std::uint64_t version = 0;
        long lastUsed = 0;
        int width = 0, height = 0;
        bool alphaOnly = false;
    };
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        GLenum indexType = GL_UNSIGNED_INT;
        bool flat = false;  // shared corners, drawn with the flat program
        std::size_t vboBytes = 0, iboBytes = 0;
        std::uint64_t version = 0;
        long lastUsed = 0;
    };
    struct Facets {
        std::uint64_t version = 0;
        bool faceted = false;
        bool oneColour = false;
        long lastUsed = 0;
    };
    struct DrawItem {
        MeshRenderer* renderer;
        float depth;
        bool flat = false;  // drawn with the flat program
    };

    bool build(Program& p, const char* vs, const char* fs, const char* defines, std::string* error);
    // `facets`: flat shading, each triangle lit by its face normal.
    GpuMesh& upload(const Mesh& mesh, bool facets);
    void evictUnused();
    void drawSky(const Matrix4& viewProj, const Vector3& camPos, const Vector3& camForward);
    // The sky's gradient and sun glow into `p` (the sky, and the water that paints the sky behind it).
    void setSkyUniforms(Program& p);
    void drawMeshes(const Matrix4& viewProj, const Vector3& camPos, const Vector3& camForward);
    // Whether the sun's reflection can reach any of `water` as the camera sees it.
    bool glintInReach(const MeshRenderer& water, const Vector3& camPos, const Vector3& camForward) const;
    void drawLinesParticlesAndLabels(const Matrix4& viewProj, const Vector3& camPos, const Vector3& camRight,
                                     const Vector3& camUp, const Vector3& camForward);
    void drawLabels(const Matrix4& viewProj, const Vector3& camPos, const Vector3& camRight, const Vector3& camUp);
    // The UI's triangles, moved into the atlas, go up; where the UI is opaque over enough of the
    // screen, its opaque parts are marked in the depth buffer (before the world is drawn).
    void prepareUI(int width, int height);
    void drawUI();
    GLuint texture(const Texture& t);
    // The part of `t` that `image` names into the UI atlas.
    // The image's texels as RGBA at the size the atlas keeps it (empty when the texture is short of
    // its pixels).
    static std::vector<std::uint8_t> atlasPixels(const Texture& t, const UiAtlas::Image& image);
    void drawOverlay(int width, int height);
    void drawStats(int width, int height);
    // Sends `verts` (triangles) with `texture` through the fogged world program.
    void flushWorld(RenderPass pass, const std::vector<Vertex>& verts, GLuint texture, const Matrix4& viewProj,
                    const Vector3& camPos);
    void uploadImmediate(const std::vector<Vertex>& verts);
    void setFogUniform(Program& p, bool enabled);

    Program mesh_, meshFlat_, water_, waterGlint_, sky_, skySun_, world_, ui_, overlay_, quad_;
    GLuint emptyVao_ = 0;
    GLuint immVao_ = 0, immVbo_ = 0;
    std::size_t immCapacity_ = 0;
    GLuint uiVao_ = 0, uiVbo_ = 0;
    std::size_t uiVboCapacity_ = 0;
    GLuint whiteTex_ = 0, floorTex_ = 0, discTex_ = 0;
    UiAtlas atlas_;
    // The UI's triangles as drawn this frame, and their runs of one texture and clip rectangle.
    struct UiRun {
        GLuint texture;
        bool clip;
        Rect clipRect;
        GLint first, count;
    };
    std::vector<Vertex> uiVerts_;
    std::vector<UiRun> uiRuns_;
    std::vector<std::uint32_t> uiOccluders_;  // the opaque triangles, by their place in uiVerts_
    bool uiReady_ = false, uiOccludes_ = false;
    // The depth between two of the interface's triangles; 0 without a depth buffer to mark.
    float uiDepthStep_ = 0.f;
    // Marking pays when the opaque parts cover at least this share of the screen; past this many
    // triangles the marks would reach too far into the world's depths.
    static constexpr float kLeastOccludedShare = 0.01f;
    static constexpr std::size_t kMostOccludingTriangles = 16384;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, Facets> facets_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    long frame_ = 0;
    std::array<long, kRenderPassCount> sent_{}, draws_{};
    void count(RenderPass p, long triangles) {
        sent_[static_cast<std::size_t>(p)] += triangles;
        ++draws_[static_cast<std::size_t>(p)];
    }
    bool hasStencil_ = false;
    // This frame: the clear colour, and whether the water is drawn before the sky and paints it.
    Color clear_;
    bool waterPaintsSky_ = false;
    std::string stats_;
    // Working lists kept between frames so drawing allocates nothing once warmed up.
    std::vector<Vertex> scratch_;
    std::vector<DrawItem> opaque_, blended_;
    std::vector<std::pair<const Particle*, float>> particles_;
    std::vector<std::uint8_t> texScratch_;
    std::vector<std::uint32_t> indexScratch_;
    std::vector<std::uint16_t> shortScratch_;
};

}  // namespace engine
