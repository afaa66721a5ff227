// engine::GlRenderer: draws the frame with OpenGL ES 3.0: the sky gradient, lit, unlit, water
// and transparent meshes with fog, camera-facing lines, particle billboards, 3D labels, the
// screen overlay, the UI and the development frame-time line. Needs a current GL ES 3 context
// for every call from Init to Shutdown.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/math/Math.h"

namespace engine {

class Mesh;
class Texture;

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
    // The frame just drawn, RGBA, rows from the top.
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;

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
        std::unordered_map<std::string, GLint> uniforms;
        GLint operator[](const char* name);
    };
    struct GpuTexture {
        GLuint id = 0;
        std::uint64_t version = 0;
        long lastUsed = 0;
    };
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        std::uint64_t version = 0;
        long lastUsed = 0;
    };

    bool build(Program& p, const std::string& vs, const std::string& fs, std::string* error);
    GpuMesh& upload(const Mesh& mesh);
    void evictUnused();
    void drawSky(const Matrix4& viewProj, const Vector3& camPos);
    void drawMeshes(const Matrix4& viewProj, const Vector3& camPos, const Vector3& camForward);
    void drawLinesParticlesAndLabels(const Matrix4& viewProj, const Vector3& camPos, const Vector3& camRight,
                                     const Vector3& camUp, const Vector3& camForward);
    void drawLabels(const Matrix4& viewProj, const Vector3& camPos, const Vector3& camRight, const Vector3& camUp);
    void drawUI(int width, int height);
    GLuint texture(const Texture& t);
    void drawOverlay(int width, int height);
    void drawStats(int width, int height);
    // Sends `verts` (triangles) with `texture`; mode 0 textured, 1 soft particle.
    void flushImmediate(const std::vector<Vertex>& verts, GLuint texture, int mode, const Matrix4& viewProj,
                        const Vector3& camPos, bool fog);
    void bindImmediate(const Matrix4& viewProj, const Vector3& camPos, int mode, bool fog);
    void uploadImmediate(const std::vector<Vertex>& verts);
    void setFogUniforms(Program& p, bool enabled);

    Program mesh_, sky_, imm_, overlay_, quad_;
    GLuint emptyVao_ = 0;
    GLuint immVao_ = 0, immVbo_ = 0;
    std::size_t immCapacity_ = 0;
    GLuint whiteTex_ = 0, floorTex_ = 0;
    GLuint uiIbo_ = 0;
    std::size_t uiIboCapacity_ = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    long frame_ = 0;
    std::string stats_;
    std::vector<Vertex> scratch_;
};

}  // namespace engine
