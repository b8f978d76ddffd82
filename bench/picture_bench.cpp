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
    for (auto _ : state) {
        benchmark::DoNotOptimize(quadroots::ui::DecodeJpeg(quadroots::ui::JpegBytes(jpeg)));
    }
}
BENCHMARK(BM_DecodeBackground)->Unit(benchmark::kMillisecond);

// The part the window shows, as it decodes it.
void BM_DecodeShownPart(benchmark::State& state)
{
    const QByteArray jpeg = quadroots::ui::BackgroundPicture::EmbeddedJpeg();
    for (auto _ : state) {
        benchmark::DoNotOptimize(quadroots::ui::DecodeJpeg(quadroots::ui::JpegBytes(jpeg), {393, 325}));
    }
}
BENCHMARK(BM_DecodeShownPart)->Unit(benchmark::kMillisecond);

void BM_ReadHeader(benchmark::State& state)
{
    const QByteArray jpeg = quadroots::ui::BackgroundPicture::EmbeddedJpeg();
    for (auto _ : state) {
        benchmark::DoNotOptimize(quadroots::ui::ReadJpegHeader(quadroots::ui::JpegBytes(jpeg)));
    }
}
BENCHMARK(BM_ReadHeader)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
