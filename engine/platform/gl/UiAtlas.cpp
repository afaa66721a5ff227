#include "engine/platform/gl/UiAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

namespace {
// A frame adds at most this many images: each costs a resample and an upload, and a new screen
// full of sprites is better spread over a few frames (drawn from their own textures meanwhile).
constexpr int kAddsPerFrame = 32;
// An atlas at its largest is emptied at most this often; in between, what does not fit is drawn
// from its own texture, so a screen needing more than fits does not refill the atlas every frame.
constexpr long kFramesBetweenClears = 120;
constexpr int kWhite = 4;
}  // namespace

std::optional<UiAtlas::ShelfPacker::Spot> UiAtlas::ShelfPacker::Place(int w, int h) {
    if (w <= 0 || h <= 0 || w > width_ || h > height_) return std::nullopt;
    if (x_ + w > width_) {
        y_ += row_;
        x_ = 0;
        row_ = 0;
    }
    if (y_ + h > height_) return std::nullopt;
    const Spot s{x_, y_};
    x_ += w;
    row_ = std::max(row_, h);
    return s;
}

void UiAtlas::Shrink(const std::uint8_t* src, int w, int h, int channels, int dw, int dh,
                     std::vector<std::uint8_t>& dst) {
    // One axis at a time: for each output column (or row), the source ones it covers and how
    // much of each, in one flat list.
    struct Tap {
        int from;
        float weight;
    };
    auto taps = [](int from, int to, std::vector<Tap>& list, std::vector<int>& first) {
        const double step = static_cast<double>(from) / to;
        first.assign(static_cast<std::size_t>(to) + 1, 0);
        for (int i = 0; i < to; ++i) {
            first[static_cast<std::size_t>(i)] = static_cast<int>(list.size());
            const double a = i * step, b = (i + 1) * step;
            for (int k = static_cast<int>(a); k < from && k < b; ++k) {
                const double cover = std::min(b, k + 1.0) - std::max(a, static_cast<double>(k));
                if (cover > 0.0) list.push_back({k, static_cast<float>(cover / step)});
            }
        }
        first[static_cast<std::size_t>(to)] = static_cast<int>(list.size());
    };
    std::vector<Tap> tx, ty;
    std::vector<int> fx, fy;
    taps(w, dw, tx, fx);
    taps(h, dh, ty, fy);
    const auto ch = static_cast<std::size_t>(channels), cols = static_cast<std::size_t>(dw);
    std::vector<float> rows(cols * static_cast<std::size_t>(h) * ch);
    for (std::size_t y = 0; y < static_cast<std::size_t>(h); ++y) {
        const std::uint8_t* in = src + y * static_cast<std::size_t>(w) * ch;
        float* out = rows.data() + y * cols * ch;
        for (std::size_t x = 0; x < cols; ++x)
            for (int t = fx[x]; t < fx[x + 1]; ++t) {
                const std::uint8_t* p = in + static_cast<std::size_t>(tx[static_cast<std::size_t>(t)].from) * ch;
                const float f = tx[static_cast<std::size_t>(t)].weight;
                for (std::size_t c = 0; c < ch; ++c) out[x * ch + c] += f * p[c];
            }
    }
    dst.resize(cols * static_cast<std::size_t>(dh) * ch);
    std::vector<float> acc(cols * ch);
    for (std::size_t y = 0; y < static_cast<std::size_t>(dh); ++y) {
        std::fill(acc.begin(), acc.end(), 0.f);
        for (int t = fy[y]; t < fy[y + 1]; ++t) {
            const float* in = rows.data() + static_cast<std::size_t>(ty[static_cast<std::size_t>(t)].from) * cols * ch;
            const float f = ty[static_cast<std::size_t>(t)].weight;
            for (std::size_t i = 0; i < cols * ch; ++i) acc[i] += f * in[i];
        }
        std::uint8_t* out = dst.data() + y * cols * ch;
        for (std::size_t i = 0; i < cols * ch; ++i)
            out[i] = static_cast<std::uint8_t>(std::clamp(acc[i] + 0.5f, 0.f, 255.f));
    }
}

std::vector<std::uint8_t> UiAtlas::Bordered(const std::uint8_t* rgba, int w, int h) {
    const int bw = w + 2, bh = h + 2;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(bw) * bh * 4);
    for (int y = 0; y < bh; ++y) {
        const int sy = std::clamp(y - 1, 0, h - 1);
        for (int x = 0; x < bw; ++x) {
            const int sx = std::clamp(x - 1, 0, w - 1);
            std::memcpy(&out[(static_cast<std::size_t>(y) * bw + x) * 4],
                        &rgba[(static_cast<std::size_t>(sy) * w + sx) * 4], 4);
        }
    }
    return out;
}

std::vector<std::pair<std::int16_t, std::int16_t>> UiAtlas::OpaqueRuns(const std::uint8_t* rgba, int w, int h) {
    std::vector<std::pair<std::int16_t, std::int16_t>> runs(static_cast<std::size_t>(h), {1, 0});
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * w * 4;
        int best = 0;
        for (int x = 0; x < w;) {
            if (row[x * 4 + 3] != 255) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < w && row[x * 4 + 3] == 255) ++x;
            if (x - from > best) {
                best = x - from;
                runs[static_cast<std::size_t>(y)] = {static_cast<std::int16_t>(from), static_cast<std::int16_t>(x - 1)};
            }
        }
    }
    return runs;
}

bool UiAtlas::Region::OpaqueOver(float s0, float s1, float t0, float t1) const {
    if (width <= 0 || height <= 0 || opaqueRuns.size() != static_cast<std::size_t>(height)) return false;
    // A bilinear read at s takes the texels either side of s - 1/2 (in texels); the frame round the
    // image repeats its edge, so reads past an edge see the edge's own texels.
    auto span = [](float a, float b, int n, int& lo, int& hi) {
        lo = std::clamp(static_cast<int>(std::floor(a * static_cast<float>(n) - 0.5f)), 0, n - 1);
        hi = std::clamp(static_cast<int>(std::floor(b * static_cast<float>(n) - 0.5f)) + 1, 0, n - 1);
    };
    int x0, x1, y0, y1;
    span(s0, s1, width, x0, x1);
    span(t0, t1, height, y0, y1);
    for (int y = y0; y <= y1; ++y) {
        const auto& run = opaqueRuns[static_cast<std::size_t>(y)];
        if (run.first > x0 || run.second < x1) return false;
    }
    return true;
}

void UiAtlas::Init() {
    width_ = height_ = kFirstSize;
    packer_.Reset(width_, height_);
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    clear();
}

void UiAtlas::Shutdown() {
    if (id_) glDeleteTextures(1, &id_);
    id_ = 0;
    entries_.clear();
}

void UiAtlas::grow() {
    if (width_ == height_)
        width_ *= 2;
    else
        height_ *= 2;
    packer_.Reset(width_, height_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    clear();
}

void UiAtlas::Reserve(long texels) {
    if (!id_ || entries_.size() > 0) return;
    while (static_cast<long>(width_) * height_ < texels && !(width_ >= kLargestSize && height_ >= kLargestSize)) grow();
}

void UiAtlas::clear() {
    entries_.clear();
    packer_.Clear();
    clearedAt_ = frame_;
    ++generation_;
    // The white block first, at the corner: its middle texel reads pure white.
    const auto spot = packer_.Place(kWhite, kWhite);
    const std::vector<std::uint8_t> white(kWhite * kWhite * 4, 255);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, spot->x, spot->y, kWhite, kWhite, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    whiteU_ = (kWhite * 0.5f) / static_cast<float>(width_);
    whiteV_ = (kWhite * 0.5f) / static_cast<float>(height_);
}

void UiAtlas::BeginFrame() {
    ++frame_;
    budget_ = kAddsPerFrame;
}

const UiAtlas::Region* UiAtlas::Find(const Image& image) const {
    const auto it = entries_.find(image);
    return it != entries_.end() ? &it->second : nullptr;
}

const UiAtlas::Region* UiAtlas::Add(const Image& image, const std::uint8_t* rgba, bool beyondShare) {
    if ((budget_ <= 0 && !beyondShare) || !id_) return nullptr;
    const int w = image.width, h = image.height;
    auto spot = packer_.Place(w + 2, h + 2);
    // Full: first the images earlier frames left behind make room (the renderer puts back what
    // this frame needs); when this frame's images alone do not fit, the atlas grows. At its
    // largest, it is emptied only now and then, and what does not fit meanwhile is drawn from its
    // own texture.
    auto largest = [this] { return width_ >= kLargestSize && height_ >= kLargestSize; };
    if (!spot && clearedAt_ != frame_ && (!largest() || frame_ - clearedAt_ >= kFramesBetweenClears)) {
        clear();
        spot = packer_.Place(w + 2, h + 2);
    }
    while (!spot && clearedAt_ == frame_ && !largest()) {
        grow();
        spot = packer_.Place(w + 2, h + 2);
    }
    if (!spot) return nullptr;
    if (budget_ > 0) --budget_;
    const std::vector<std::uint8_t> framed = Bordered(rgba, w, h);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, spot->x, spot->y, w + 2, h + 2, GL_RGBA, GL_UNSIGNED_BYTE, framed.data());
    const float ku = 1.f / static_cast<float>(width_), kv = 1.f / static_cast<float>(height_);
    // A new version of a texture leaves its old images behind until the atlas is next emptied.
    Region& r = entries_[image];
    r = {(spot->x + 1) * ku, (spot->y + 1) * kv, (spot->x + 1 + w) * ku, (spot->y + 1 + h) * kv, w, h, {}};
    r.opaqueRuns = OpaqueRuns(rgba, w, h);
    return &r;
}

}  // namespace engine
