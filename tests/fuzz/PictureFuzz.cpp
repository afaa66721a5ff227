// Any bytes as a downloaded picture: decoding never crashes or reads past its input, and a picture
// it accepts is within the cap with exactly its pixels' bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/net/ImageDownload.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    std::string why;
    if (engine::net::ImageDownload::Decode(bytes, 256, 256, w, h, rgba, why)) {
        if (w <= 0 || h <= 0 || w > 256 || h > 256 || rgba.size() != static_cast<std::size_t>(w) * h * 4) std::abort();
    } else if (why.empty()) {
        std::abort();
    }
    return 0;
}
