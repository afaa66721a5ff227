// What a downloaded banner picture costs: the worker's decode and reduction of a 2048 x 2048 PNG,
// and what the main thread pays in the frame the picture arrives (taking the finished texture and
// the CPU side of its upload: the bytes the GPU receives for the reduced texture and its mipmaps).
// Reports milliseconds per picture.
#include <benchmark/benchmark.h>
#include <stb/stb_image_write.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ImageDownload.h"
#include "engine/render/Texture.h"

namespace {

std::string Picture(int w, int h) {
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<unsigned char>((i * 2654435761u) >> 24);
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
        &out, w, h, 4, px.data(), w * 4);
    return out;
}

void BM_DecodeOnTheWorker(benchmark::State& state) {
    const std::string png = Picture(2048, 2048);
    for (auto _ : state) {
        int w = 0, h = 0;
        std::vector<std::uint8_t> rgba;
        std::string why;
        benchmark::DoNotOptimize(engine::net::ImageDownload::Decode(png, 2048, 2048, w, h, rgba, why));
    }
    state.SetLabel("2048 x 2048 PNG");
}
BENCHMARK(BM_DecodeOnTheWorker)->Unit(benchmark::kMillisecond);

// The frame the answer arrives in: a banner-sized texture handed over, and its pixels read once
// as an upload reads them (level 0 and the mipmap chain, ~4/3 of its bytes).
void BM_MainThreadFrameOfTheAnswer(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 7);
        state.ResumeTiming();
        auto tex = std::make_shared<engine::Texture>(w, h, std::move(rgba));
        std::vector<std::uint8_t> gpu(tex->pixels().size() * 4 / 3);
        std::copy(tex->pixels().begin(), tex->pixels().end(), gpu.begin());
        benchmark::DoNotOptimize(gpu.data());
    }
    state.SetLabel(std::to_string(w) + " x " + std::to_string(h) + " texture");
}
BENCHMARK(BM_MainThreadFrameOfTheAnswer)->Args({1280, 341})->Args({2048, 2048})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
