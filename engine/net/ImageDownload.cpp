/*
 * Fetches a picture through HttpClient, decodes it in the worker step and builds the texture in
 * the main-thread handler. The two steps share one Decoded object, written by the first and read
 * by the second. A decoding failure turns the HTTP answer into an error, so the caller sees a
 * single kind of failure.
 */
#include "engine/net/ImageDownload.h"

#include <stb/stb_image.h>

#include <cstring>
#include <limits>

namespace engine::net {

namespace {
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};
}  // namespace

// Writes `width`, `height` and `rgba` only on success; a failure sets `why` alone.
bool ImageDownload::Decode(const std::string& bytes, int maxWidth, int maxHeight, int& width, int& height,
                           std::vector<std::uint8_t>& rgba, std::string& why) {
    // stb_image takes the length as an int, so a larger buffer is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        why = "not a picture";
        return false;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels)) {
        why = "not a picture";
        return false;
    }
    // Checked before unpacking because a small file can expand hugely: 2048 x 2048 pixels already
    // take 16,777,216 bytes as RGBA.
    if (w <= 0 || h <= 0 || w > maxWidth || h > maxHeight) {
        why = "the picture is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
              std::to_string(maxWidth) + " x " + std::to_string(maxHeight);
        return false;
    }
    // The final 4 forces RGBA output whatever the file holds; `channels` still receives the file's
    // own count.
    stbi_uc* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    // The header may promise one size and the body hold another.
    if (!pixels || w <= 0 || h <= 0 || w > maxWidth || h > maxHeight) {
        if (pixels) stbi_image_free(pixels);
        why = "the picture does not decode";
        return false;
    }
    width = w;
    height = h;
    rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return true;
}

HttpClient::RequestId ImageDownload::Get(const std::string& url, Handler onAnswer, const Limits& limits) {
    // Needs no lock: the worker finishes writing before it queues the answer, and the main thread
    // reads only after taking that answer.
    auto decoded = std::make_shared<Decoded>();
    const int maxW = limits.maxWidth, maxH = limits.maxHeight;
    // Captures copies, since the caller's `url` and `limits` may be gone when the worker runs
    // this.
    auto onWorker = [decoded, maxW, maxH, url](HttpResponse& r) {
        std::string why;
        if (!Decode(r.body, maxW, maxH, decoded->width, decoded->height, decoded->rgba, why)) {
            r.ok = false;
            r.error = "GET " + url + ": " + why;
        }
        r.body.clear();
    };
    auto onMain = [decoded, onAnswer = std::move(onAnswer)](HttpResponse& r) {
        if (!onAnswer) return;
        if (!r.ok) {
            onAnswer(nullptr, r.error);
            return;
        }
        auto tex = std::make_shared<Texture>(decoded->width, decoded->height);
        // Textures keep the bottom row first.
        const std::size_t row = static_cast<std::size_t>(decoded->width) * 4;
        auto& dst = tex->mutablePixels();
        // Flips the rows: with a height of 3, decoded row 0 goes to row 2 and row 2 to row 0.
        for (int y = 0; y < decoded->height; ++y)
            std::memcpy(dst.data() + row * static_cast<std::size_t>(decoded->height - 1 - y),
                        decoded->rgba.data() + row * static_cast<std::size_t>(y), row);
        tex->MarkChanged();
        decoded->rgba.clear();
        onAnswer(std::move(tex), {});
    };
    return HttpClient::Get(url, std::move(onMain), limits.http, std::move(onWorker));
}

}  // namespace engine::net
