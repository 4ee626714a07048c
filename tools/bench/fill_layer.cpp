/*
 * Measures what it costs to cover the whole screen once with a translucent texture: full-screen
 * rectangles are batched in an offscreen window, each batch is timed until its drawing is
 * finished, and the median is divided by the layers in a batch.
 */
#include "bench/bench.h"
#include "engine/host/frame.h"
#include "engine/host/window.h"
#include "engine/platform/screen.h"
#include "engine/render/batch.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace wf {
namespace {

constexpr int kTextureSide = 512;
constexpr int kLayersPerSample = 4;
constexpr int kSamples = 30;

/// Translucent and uneven, so that a renderer can take no short cut.
Picture Pattern() {
    Picture picture(kTextureSide, kTextureSide);
    for (int y = 0; y < kTextureSide; ++y) {
        for (int x = 0; x < kTextureSide; ++x) {
            // The casts keep the low eight bits, so the pattern repeats every 256 pixels: x = 300,
            // y = 10 gives 44, 10 and 38.
            picture.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                static_cast<std::uint8_t>(x ^ y), 128};
        }
    }
    return picture;
}

double LayerMs() {
    const auto texture = std::make_shared<Texture>(Pattern());
    const auto drawLayers = [&] {
        Batch batch;
        batch.SetStyle({.MainTexture = texture.get()});
        for (int i = 0; i < kLayersPerSample; ++i) batch.AddRect(Rect::FromCorners({}, Screen::Size()), Color::White);
        batch.Flush();
        Graphics::Finish();
    };
    return Bench::Median(Bench::SampleMs(kSamples, drawLayers)) / kLayersPerSample;
}

void FillLayer() {
    const Window window(WindowMode::Offscreen, Screen::Width(), Screen::Height());
    Bench::Report("fill_layer_ms", LayerMs());
    // The texture is already gone with LayerMs, while the window still stands.
    ShutDownEngine();
}
WF_BENCHMARK(FillLayer);

}  // namespace
}  // namespace wf
