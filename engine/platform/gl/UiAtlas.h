// engine::UiAtlas: the interface's small images packed into one texture, so the UI draws with a
// single texture bound. The software rasteriser spends tens of microseconds on every texture or
// sampler switch and several times a plain read on every mipmapped one; each image here is kept
// at about the size it is drawn at (a sprite drawn at several sizes has a copy for each), read
// with plain bilinear filtering. A white block stands in for flat colour.
//
// Packing, shrinking and bordering are plain CPU work and need no GL; Init, Shutdown and Add
// need the renderer's current GL ES 3 context.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class UiAtlas {
public:
    // The texture starts small and doubles, its width and its height in turn, while what the
    // screens show at once does not fit: the menu's images take a megabyte, a fight's two, the
    // landed fish's four, and longer glyph sets (other languages) make it only as large as they need.
    static constexpr int kFirstSize = 256;
    static constexpr int kLargestSize = 2048;
    // Images larger than this a side (the glyph atlas, pictures) stay textures of their own.
    static constexpr int kLargestImage = 256;

    // Where an image lies, in the atlas's texture coordinates: (u0, v0) is the corner of its
    // first texel, (u1, v1) the far corner of its last, as 0 and 1 are of a texture of its own.
    struct Region {
        float u0 = 0.f, v0 = 0.f, u1 = 0.f, v1 = 0.f;
        // The image's size, and in each of its rows the longest run of opaque texels (first and
        // last; an empty run has first > last).
        int width = 0, height = 0;
        std::vector<std::pair<std::int16_t, std::int16_t>> opaqueRuns;
        // True when bilinear reads anywhere in [s0, s1] × [t0, t1] (0 to 1 across the image) see
        // only opaque texels, so what is drawn there with opaque colour hides what lies behind.
        bool OpaqueOver(float s0, float s1, float t0, float t1) const;
    };

    void Init();
    void Shutdown();
    GLuint id() const { return id_; }
    // The texture's size now.
    int width() const { return width_; }
    int height() const { return height_; }
    // Changes each time the atlas is emptied (grown, or refilled when full): regions found before
    // are gone then.
    long generation() const { return generation_; }
    // Called once a frame before the UI is drawn: sets how many images the frame may add.
    void BeginFrame();

    // What an image is: the texels [x0, x1) × [y0, y1) of a texture at one version, kept at
    // width × height.
    struct Image {
        std::uint64_t texture = 0, version = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int width = 0, height = 0;
        bool operator==(const Image&) const = default;
    };
    // Where the image is, or null when it has not been added.
    const Region* Find(const Image& image) const;
    // Adds the image from `rgba` (width × height, rows bottom first) and returns where it went;
    // null when the atlas is full, or this frame has added its share (the caller draws from the
    // texture itself meanwhile). A full atlas is emptied, and the caller adds again what its frame
    // needs (generation() tells); when that alone does not fit, the atlas grows.
    // `beyondShare`: add it even past the frame's share (an image whose texture is not on the
    // GPU either, which would otherwise go up with all its mipmaps).
    const Region* Add(const Image& image, const std::uint8_t* rgba, bool beyondShare = false);
    // Before the first image goes in: grows the empty atlas until it has room for `texels` (the
    // images' areas with their frames), so a first frame does not fill it, grow it and fill it
    // again several times over. No more than that: packing them may still need one more doubling,
    // which costs less than an atlas twice as large as it needs for the rest of the run.
    void Reserve(long texels);
    // How many more images this frame's share allows.
    int shareLeft() const { return budget_; }
    // The middle of the white block.
    float whiteU() const { return whiteU_; }
    float whiteV() const { return whiteV_; }

    // Rows of blocks, each row as tall as its tallest block, left to right.
    class ShelfPacker {
    public:
        explicit ShelfPacker(int size) : ShelfPacker(size, size) {}
        ShelfPacker(int width, int height) : width_(width), height_(height) {}
        // Empties it and makes it width × height.
        void Reset(int width, int height) {
            width_ = width;
            height_ = height;
            Clear();
        }
        struct Spot {
            int x = 0, y = 0;
        };
        // A free w × h block's corner, or none when the rest of the rectangle cannot hold it.
        std::optional<Spot> Place(int w, int h);
        void Clear() { x_ = y_ = row_ = 0; }

    private:
        int width_, height_;
        int x_ = 0, y_ = 0, row_ = 0;
    };

    // `src` (w × h, `channels` bytes a pixel) averaged down to dw × dh (neither larger than the
    // source): every output pixel is the mean of the source area it covers, partly covered
    // pixels weighted by how much of them it covers.
    static void Shrink(const std::uint8_t* src, int w, int h, int channels, int dw, int dh,
                       std::vector<std::uint8_t>& dst);
    // `rgba` (w × h) inside a one-texel frame repeating its edge texels, (w + 2) × (h + 2): read
    // with bilinear filtering up to its edges, the image then looks as a texture of its own that
    // clamps to its edges does.
    static std::vector<std::uint8_t> Bordered(const std::uint8_t* rgba, int w, int h);
    // Each row's longest run of texels of full alpha in `rgba` (w × h), as Region keeps them.
    static std::vector<std::pair<std::int16_t, std::int16_t>> OpaqueRuns(const std::uint8_t* rgba, int w, int h);

private:
    struct ImageHash {
        std::size_t operator()(const Image& k) const {
            std::size_t h = static_cast<std::size_t>(k.texture * 0x9E3779B97F4A7C15ull) ^ k.version;
            for (const int v : {k.x0, k.y0, k.x1, k.y1, k.width, k.height})
                h = h * 0x100000001B3ull ^ static_cast<std::size_t>(v);
            return h;
        }
    };
    void clear();
    void grow();

    GLuint id_ = 0;
    int width_ = kFirstSize, height_ = kFirstSize;
    long generation_ = 0;
    ShelfPacker packer_{kFirstSize};
    std::unordered_map<Image, Region, ImageHash> entries_;
    float whiteU_ = 0.f, whiteV_ = 0.f;
    int budget_ = 0;
    long frame_ = 0, clearedAt_ = 0;
};

}  // namespace engine
