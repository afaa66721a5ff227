/*
 * Turns downloaded PNG or JPEG bytes into a texture. Get() wraps the caller's handler in two steps
 * for HttpClient: on the worker, Decode() picks the decoder from the leading bytes and reduce()
 * shrinks the pixels to the texture limits; on the main thread, the finished texture or an error
 * is passed on. Both decoders check the size in the header before allocating pixels and write RGBA
 * rows bottom first. libjpeg's failures leave through longjmp, so the JPEG code keeps to plain
 * data and reports through a char buffer.
 */
#include "engine/net/ImageDownload.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <csetjmp>
#include <jpeglib.h>
#include <png.h>
// clang-format on

#include <cstring>
#include <limits>

namespace engine::net {

namespace {

// A progressive JPEG may hold any number of scans, each a pass over the whole picture: a small
// file could keep the worker busy for minutes. Real pictures have a dozen.
constexpr int kMaxJpegScans = 100;
// What libjpeg may allocate for one picture (a 2048 x 2048 progressive one needs ~25 MB).
constexpr long kMaxJpegMemory = 96L * 1024 * 1024;

// Fills `why` only when it returns true. Callers return its negation, so a refused size becomes a
// failed decode with its reason set.
bool tooLarge(int w, int h, int maxWidth, int maxHeight, std::string& why) {
    if (w > 0 && h > 0 && w <= maxWidth && h <= maxHeight) return false;
    why = "the picture is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
          std::to_string(maxWidth) + " x " + std::to_string(maxHeight);
    return true;
}

bool decodePng(const std::string& bytes, int maxWidth, int maxHeight, int& width, int& height,
               std::vector<std::uint8_t>& rgba, std::string& why) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    // Reads just the header, so the size can be refused before memory is set aside for the pixels.
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
        why = std::string("the PNG does not decode (") + img.message + ")";
        png_image_free(&img);
        return false;
    }
    const auto w = static_cast<long long>(img.width), h = static_cast<long long>(img.height);
    if (w > maxWidth || h > maxHeight) {
        png_image_free(&img);
        // PNG sizes are unsigned 32-bit; capping them keeps the conversion to int from turning
        // negative.
        return !tooLarge(static_cast<int>(std::min<long long>(w, INT32_MAX)),
                         static_cast<int>(std::min<long long>(h, INT32_MAX)), maxWidth, maxHeight, why);
    }
    // Set before the size and stride macros, which read it. Whatever the file stores, the result
    // has 4 bytes a pixel: 100 x 50 gives a stride of 400 and 20000 bytes.
    img.format = PNG_FORMAT_RGBA;
    rgba.assign(PNG_IMAGE_SIZE(img), 0);
    // A negative stride stores the rows bottom first, as textures keep them.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(img));
    // Releases the image's internal state itself, so the success path needs no png_image_free.
    if (!png_image_finish_read(&img, nullptr, rgba.data(), stride, nullptr)) {
        why = std::string("the PNG does not decode (") + img.message + ")";
        png_image_free(&img);
        rgba.clear();
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// libjpeg reports errors by calling back, never returning: the callback jumps out to the decode.
struct JpegErrors {
    // Must stay the first member: the callbacks get a pointer to it and cast that back to the
    // whole struct.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

struct JpegProgress {
    // First for the same reason as in JpegErrors.
    jpeg_progress_mgr mgr;
    // May be null, in which case the decode can't be stopped from outside.
    const std::atomic<bool>* stop;
    const char* abandoned;  // why the decode was given up, when it was
};

// libjpeg requires that this callback does not return. The message is formatted before the jump
// because the setjmp branch prints it.
[[noreturn]] void jpegFail(j_common_ptr c) {
    auto* e = reinterpret_cast<JpegErrors*>(c->err);
    (*c->err->format_message)(c, e->message);
    std::longjmp(e->jump, 1);
}

void jpegQuiet(j_common_ptr c, int level) {
    // Warnings (damaged or missing data) are counted; the decode refuses the picture after.
    if (level < 0) ++c->err->num_warnings;
}

// libjpeg calls this while it works, which gives a long decode a place to be given up. It leaves
// by the same jump as an error, with its reason in the same message buffer.
void jpegProgress(j_common_ptr c) {
    auto* p = reinterpret_cast<JpegProgress*>(c->progress);
    const auto* d = reinterpret_cast<j_decompress_ptr>(c);
    if (p->stop && p->stop->load(std::memory_order_relaxed))
        p->abandoned = "the download was stopped";
    else if (d->input_scan_number > kMaxJpegScans)
        p->abandoned = "the JPEG holds more scans than a picture needs";
    if (!p->abandoned) return;
    auto* e = reinterpret_cast<JpegErrors*>(c->err);
    std::snprintf(e->message, sizeof e->message, "%s", p->abandoned);
    std::longjmp(e->jump, 1);
}

// Only plain data lives in this frame: a jump out of libjpeg skips no destructor. `rgba` is the
// caller's.
bool decodeJpeg(const unsigned char* data, unsigned long size, int maxWidth, int maxHeight, int* width, int* height,
                std::vector<std::uint8_t>* rgba, char* why, std::size_t whyCap, const std::atomic<bool>* stop) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    JpegProgress progress;
    // If a failure comes before libjpeg has set up its memory manager, jpeg_destroy_decompress
    // finds a null pointer and has nothing to free.
    std::memset(&info, 0, sizeof info);
    // Fills in the default callbacks and zeroes the warning count, so the two replacements have to
    // follow it.
    info.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = jpegFail;
    errors.mgr.emit_message = jpegQuiet;
    errors.message[0] = '\0';
    progress.mgr.progress_monitor = jpegProgress;
    progress.stop = stop;
    progress.abandoned = nullptr;
    // Set before the first libjpeg call that can fail; a jump from any later one lands here with a
    // non-zero result.
    if (setjmp(errors.jump)) {
        std::snprintf(why, whyCap, "the JPEG does not decode (%s)", errors.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // Follows the create call, which clears the struct apart from its error manager and would wipe
    // this pointer.
    info.progress = &progress.mgr;
    info.mem->max_memory_to_use = kMaxJpegMemory;
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    if (static_cast<long long>(info.image_width) > maxWidth || static_cast<long long>(info.image_height) > maxHeight ||
        info.image_width == 0 || info.image_height == 0) {
        *width = static_cast<int>(std::min<unsigned long>(info.image_width, INT32_MAX));
        *height = static_cast<int>(std::min<unsigned long>(info.image_height, INT32_MAX));
        jpeg_destroy_decompress(&info);
        why[0] = '\0';  // the caller names the size
        return false;
    }
    // Chosen after the header is read, which sets defaults, and before decompression starts. This
    // libjpeg-turbo format writes opaque alpha, so rows match the PNG's 4 bytes a pixel.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const std::size_t row = static_cast<std::size_t>(info.output_width) * 4;
    const unsigned h = info.output_height;
    rgba->assign(row * h, 0);
    // Each read advances output_scanline, so the target row is worked out anew: with h = 4,
    // scanline 0 goes to row 3 and scanline 3 to row 0.
    while (info.output_scanline < h) {
        // Bottom row first, as textures keep them.
        JSAMPROW out = rgba->data() + row * (h - 1 - info.output_scanline);
        jpeg_read_scanlines(&info, &out, 1);
    }
    jpeg_finish_decompress(&info);
    // Read after the finish call, which may still meet damaged data and add warnings.
    const bool damaged = errors.mgr.num_warnings > 0;
    *width = static_cast<int>(info.output_width);
    *height = static_cast<int>(h);
    jpeg_destroy_decompress(&info);
    if (damaged) {
        std::snprintf(why, whyCap, "the JPEG is damaged or cut short");
        return false;
    }
    return true;
}

// Shrinks a picture (rows bottom first) to fit inside maxW x maxH, its shape kept, each new pixel
// the mean of the ones it covers.
void reduce(std::vector<std::uint8_t>& rgba, int& w, int& h, int maxW, int maxH) {
    // A limit of 0 or less means that side is not limited. Pictures that fit are never enlarged.
    if ((maxW <= 0 || w <= maxW) && (maxH <= 0 || h <= maxH)) return;
    // The tighter side decides: 2048 x 1024 into 512 x 512 gives min(0.25, 0.5), so 512 x 256.
    double scale = 1.0;
    if (maxW > 0) scale = std::min(scale, static_cast<double>(maxW) / w);
    if (maxH > 0) scale = std::min(scale, static_cast<double>(maxH) / h);
    // A very flat picture keeps at least one pixel: 4096 x 2 at a scale of 0.125 would otherwise
    // have a height of 0.
    const int dw = std::max(1, static_cast<int>(w * scale)), dh = std::max(1, static_cast<int>(h * scale));
    std::vector<std::uint8_t> out(static_cast<std::size_t>(dw) * dh * 4);
    // Channel totals for one output row, cleared and used again for the next.
    std::vector<std::uint32_t> sum(static_cast<std::size_t>(dw) * 4);
    std::vector<int> x0(dw + 1);
    // Column x covers the source from x0[x] up to x0[x + 1]. With w = 5 and dw = 2 the bounds are
    // 0, 2 and 5, so the columns take 2 and 3 pixels with no gap or overlap. The product is 64-bit
    // so it can't overflow.
    for (int x = 0; x <= dw; ++x) x0[x] = static_cast<int>(static_cast<long long>(x) * w / dw);
    for (int y = 0; y < dh; ++y) {
        const int ya = static_cast<int>(static_cast<long long>(y) * h / dh);
        // At least one source row is taken, so the divisor below is never 0.
        const int yb = std::max(ya + 1, static_cast<int>(static_cast<long long>(y + 1) * h / dh));
        std::fill(sum.begin(), sum.end(), 0u);
        for (int sy = ya; sy < yb; ++sy) {
            const std::uint8_t* src = rgba.data() + static_cast<std::size_t>(sy) * w * 4;
            for (int x = 0; x < dw; ++x)
                for (int sx = x0[x]; sx < std::max(x0[x] + 1, x0[x + 1]); ++sx)
                    for (int c = 0; c < 4; ++c) sum[x * 4 + c] += src[sx * 4 + c];
        }
        std::uint8_t* dst = out.data() + static_cast<std::size_t>(y) * dw * 4;
        for (int x = 0; x < dw; ++x) {
            // The number of source pixels summed. Adding n / 2 rounds to nearest: a sum of 7 over
            // 4 pixels gives (7 + 2) / 4 = 2, not 1.
            const std::uint32_t n = static_cast<std::uint32_t>((yb - ya) * std::max(1, x0[x + 1] - x0[x]));
            for (int c = 0; c < 4; ++c) dst[x * 4 + c] = static_cast<std::uint8_t>((sum[x * 4 + c] + n / 2) / n);
        }
    }
    rgba.swap(out);
    w = dw;
    h = dh;
}

}  // namespace

bool ImageDownload::Decode(const std::string& bytes, int maxWidth, int maxHeight, int& width, int& height,
                           std::vector<std::uint8_t>& rgba, std::string& why, const std::atomic<bool>* stop) {
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static constexpr unsigned char kJpeg[] = {0xff, 0xd8, 0xff};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto starts = [&](const unsigned char* magic, std::size_t n) {
        return bytes.size() >= n && std::memcmp(data, magic, n) == 0;
    };
    if (starts(kPng, sizeof kPng)) return decodePng(bytes, maxWidth, maxHeight, width, height, rgba, why);
    // jpeg_mem_src takes its size as unsigned long, which is 32 bits on some platforms, so the
    // length is checked before it is converted.
    if (!starts(kJpeg, sizeof kJpeg) || bytes.size() > std::numeric_limits<unsigned long>::max()) {
        why = "not a PNG or JPEG picture";
        return false;
    }
    // Room for libjpeg's longest message plus the words decodeJpeg() puts around it.
    char reason[JMSG_LENGTH_MAX + 64];
    // decodeJpeg() also writes the size when it refuses it, so locals keep the caller's width and
    // height unchanged on failure.
    int w = 0, h = 0;
    if (decodeJpeg(data, static_cast<unsigned long>(bytes.size()), maxWidth, maxHeight, &w, &h, &rgba, reason,
                   sizeof reason, stop)) {
        width = w;
        height = h;
        return true;
    }
    rgba.clear();
    // An empty reason is decodeJpeg()'s sign that the size was refused; the text is then built
    // here from w and h.
    if (reason[0] == '\0') return !tooLarge(w, h, maxWidth, maxHeight, why);
    why = reason;
    return false;
}

HttpClient::RequestId ImageDownload::Get(const std::string& url, Handler onAnswer, const Limits& limits) {
    // Made on the worker, taken whole by the main thread.
    auto made = std::make_shared<std::shared_ptr<Texture>>();
    // Captures copies, since it runs on the worker after Get() has returned.
    auto onWorker = [made, limits, url](HttpResponse& r) {
        std::string why;
        int w = 0, h = 0;
        std::vector<std::uint8_t> rgba;
        if (!Decode(r.body, limits.maxWidth, limits.maxHeight, w, h, rgba, why, HttpClient::WorkerStopFlag())) {
            r.ok = false;
            r.error = "GET " + url + ": " + why;
        } else {
            // The two pairs of limits differ: a picture beyond maxWidth or maxHeight was refused
            // above, while one beyond the texture size is shrunk here.
            reduce(rgba, w, h, limits.textureWidth, limits.textureHeight);
            *made = std::make_shared<Texture>(w, h, std::move(rgba));
        }
        // The compressed bytes are no longer needed, so they don't travel to the main thread.
        r.body.clear();
    };
    // Reads the slot without a lock of its own: the worker fills it before the answer is queued
    // under HttpClient's lock.
    auto onMain = [made, onAnswer = std::move(onAnswer)](HttpResponse& r) {
        if (!onAnswer) return;
        if (!r.ok || !*made) {
            onAnswer(nullptr, r.error);
            return;
        }
        onAnswer(std::move(*made), {});
    };
    return HttpClient::Get(url, std::move(onMain), limits.http, std::move(onWorker));
}

}  // namespace engine::net
