// Decoding the background picture, which the main window does once, at its
// first paint.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QGuiApplication>

#include "ui/background_picture.h"
#include "ui/jpeg_decoder.h"

namespace {

void BM_DecodeBackground(benchmark::State& state)
{
    const QByteArray jpeg = quadroots::ui::BackgroundPicture::EmbeddedJpeg();
    const auto bytes = std::as_bytes(std::span(jpeg.constData(), static_cast<std::size_t>(jpeg.size())));
    for (auto _ : state) {
        benchmark::DoNotOptimize(quadroots::ui::DecodeJpeg(bytes));
    }
}
BENCHMARK(BM_DecodeBackground)->Unit(benchmark::kMillisecond);

void BM_ReadHeader(benchmark::State& state)
{
    const QByteArray jpeg = quadroots::ui::BackgroundPicture::EmbeddedJpeg();
    const auto bytes = std::as_bytes(std::span(jpeg.constData(), static_cast<std::size_t>(jpeg.size())));
    for (auto _ : state) {
        benchmark::DoNotOptimize(quadroots::ui::ReadJpegHeader(bytes));
    }
}
BENCHMARK(BM_ReadHeader)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
