// engine::net::ImageDownload: downloads a picture over HttpClient and decodes it (PNG, JPEG, GIF,
// BMP, TGA) on the worker, so a large picture never stalls a frame. The picture's size is read
// from its header before any pixel is decoded: one wider or taller than the cap is refused
// without being unpacked. The texture is made on the main thread, where the answer runs.
#pragma once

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
        int maxWidth = 2048;
        int maxHeight = 2048;
    };

    static HttpClient::RequestId Get(const std::string& url, Handler onAnswer, const Limits& limits);
    static HttpClient::RequestId Get(const std::string& url, Handler onAnswer) { return Get(url, onAnswer, Limits{}); }

    // Decodes `bytes` into RGBA rows, top row first; false with a reason when they are not a picture
    // or the picture is larger than the cap. Safe on any thread.
    static bool Decode(const std::string& bytes, int maxWidth, int maxHeight, int& width, int& height,
                       std::vector<std::uint8_t>& rgba, std::string& why);
};

}  // namespace engine::net
