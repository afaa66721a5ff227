// engine::net::ImageDownload: downloads a picture over HttpClient and decodes it on the worker, so
// a large picture never stalls a frame. Only PNG (libpng) and JPEG (libjpeg-turbo) are decoded,
// told apart by their first bytes; anything else is refused unread. The picture's size is read
// from its header before any pixel is decoded: one wider or taller than the cap is refused
// without being unpacked. The worker also turns the rows bottom first and reduces the picture to
// the size it is drawn at, so the main thread only takes the finished texture.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"

namespace engine::net {

class ImageDownload {
public:
    // On success `texture` is set and `error` empty; otherwise `texture` is empty and `error` one line.
    using Handler = std::function<void(std::shared_ptr<Texture> texture, const std::string& error)>;

    struct Limits {
        HttpLimits http{};
        int maxWidth = 2048;  // larger pictures are refused
        int maxHeight = 2048;
        // A picture larger than this is reduced to fit (its shape kept) before it becomes a
        // texture: what goes to the GPU in one frame stays small. 0: kept at its own size.
        int textureWidth = 0;
        int textureHeight = 0;
    };

    static HttpClient::RequestId Get(const std::string& url, Handler onAnswer, const Limits& limits);
    static HttpClient::RequestId Get(const std::string& url, Handler onAnswer) { return Get(url, onAnswer, Limits{}); }

    // Decodes a PNG or JPEG in `bytes` into RGBA rows, bottom row first (a texture's order); false
    // with a reason when they are neither, are damaged or cut short, or the picture is larger than
    // the cap. A set `stop` ends a long decode early. Safe on any thread.
    static bool Decode(const std::string& bytes, int maxWidth, int maxHeight, int& width, int& height,
                       std::vector<std::uint8_t>& rgba, std::string& why, const std::atomic<bool>* stop = nullptr);
};

}  // namespace engine::net
