// Decoding the background picture, which the main window does once, at its
// first paint; and the help window's picture of an equation: its view, and
// its drawing at scale 2, which each paint repeats.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <array>

#include "solver/float_environment.h"
#include "ui/background_picture.h"
#include "ui/equation_graph.h"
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

// The equations the help window is looked at with.
constexpr std::array<std::array<const char*, 3>, 4> kEquations{{
    {"1", "-3", "2"},
    {"1", "1", "1"},
    {"0", "2", "-4"},
    {"1", "1e10", "1"},
}};

void BM_GraphView(benchmark::State& state)
{
    const auto& [a, b, c] = kEquations[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(quadroots::solver::GraphOfEquation(a, b, c));
    }
}
BENCHMARK(BM_GraphView)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// A picture of 300 x 260, a help window's share, into an image at scale 2
// as the window's backing store is.
void BM_DrawGraphAtScale2(benchmark::State& state)
{
    const auto& [a, b, c] = kEquations[static_cast<std::size_t>(state.range(0))];
    const auto view = quadroots::solver::GraphOfEquation(a, b, c);
    const QRect area(0, 0, 300, 260);
    QImage image(area.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    const QPalette palette = QGuiApplication::palette();
    const QFont font = QGuiApplication::font();
    for (auto _ : state) {
        QPainter painter(&image);
        quadroots::ui::PaintGraph(painter, area, *view, palette, font);
    }
}
BENCHMARK(BM_DrawGraphAtScale2)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The reference: the same image only filled, what any paint of the area
// costs.
void BM_FillAtScale2(benchmark::State& state)
{
    QImage image(QSize(300, 260) * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(QRect(0, 0, 300, 260), base);
    }
}
BENCHMARK(BM_FillAtScale2)->Unit(benchmark::kMicrosecond);

}  // namespace

// The drawing needs the toolkit's fonts: an application object, on the
// offscreen platform unless another is named.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    quadroots::solver::ResetFloatEnvironment();
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
