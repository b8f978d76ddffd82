/*
 * Paints the graphs of equations into images and reads the pixels back to check what was drawn.
 * Render turns coefficient texts into a view, paints it and keeps the layout; the helpers then use
 * the same PlotPoint mapping to work out where a root, vertex or stretch of curve should appear.
 * The picture tests run at device scales 1 and 2, so positions are kept in logical coordinates and
 * multiplied by the scale only when a pixel is read. The later tests use the widget itself: its
 * palette, context menu, accessible texts and visibility.
 */
#include "ui/equation_graph.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

#include "support/numeric_locale.h"

namespace quadroots::ui {
namespace {

using solver::GraphCurve;
using solver::GraphView;

// Colours no two parts of the picture share, so that a pixel says what it
// shows: the text (axes, dots, labels) black, the curve blue, the
// background white, and magenta around the area, where nothing may land.
QPalette TestPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
    return palette;
}
const QColor kOutside(255, 0, 255);
// The area leaves 20 pixels of kImage free on each side (20 + 320 + 20 = 360), so strokes that
// spill over land where the test can see them.
const QRect kArea(20, 20, 320, 240);
const QSize kImage(360, 280);

// The margin of 100 lets in smoothed edges: blue mixed half with white is about (128, 128, 255), a
// difference of 127. White, black and the magenta surround all give 0.
bool IsCurve(QColor colour) { return colour.blue() - std::max(colour.red(), colour.green()) > 100; }
// Stricter than IsCurve: black over white passes only where it covers about two thirds of the
// pixel, so a half-covered grey of 128 does not count.
bool IsText(QColor colour) { return std::max({colour.red(), colour.green(), colour.blue()}) < 90; }

// The coefficients stay texts because GraphOfEquation takes them as typed and does the reading
// itself.
struct PictureRow {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
};

// Lets gtest print a row by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const PictureRow& row) { return out << row.name; }

// What the checks need after painting. The plot rectangle is in logical coordinates and the image
// in device pixels; ratio converts the first into the second.
struct Rendered {
    GraphView view;
    QImage image;
    QRectF plot;
    int ratio;
};

// The picture of an equation painted into the middle of a larger image.
Rendered Render(const PictureRow& row, int ratio)
{
    // Texts such as 0.99999999 need the decimal point to be read as numbers.
    const testing::ScopedNumericLocale locale(testing::kPointLocale);
    const std::optional<GraphView> view = solver::GraphOfEquation(row.a, row.b, row.c);
    EXPECT_TRUE(view.has_value());
    QImage image(kImage * ratio, QImage::Format_RGB32);
    image.fill(kOutside);
    // Set before the painter is opened, so that painting uses logical coordinates: at ratio 2 the
    // 320 by 240 area fills 640 by 480 device pixels.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    const QFont font = QApplication::font();
    PaintGraph(painter, kArea, *view, TestPalette(), font);
    // Ended explicitly because the painter would otherwise live until after the image had been
    // saved and copied into the result.
    painter.end();
    // Each picture for a look, where the run asks for them.
    if (const QString folder = qEnvironmentVariable("QUADROOTS_SCREENSHOTS"); !folder.isEmpty()) {
        image.save(QStringLiteral("%1/graph_%2_at_scale_%3.png").arg(folder, row.name).arg(ratio));
    }
    // The layout is worked out again from the same area, view and font that PaintGraph received;
    // with another font the plot rectangle might not match the picture.
    return {*view, image, LayOutGraph(kArea, *view, font).plot, ratio};
}

// The pixel under a point given in the area's logical coordinates.
QColor PixelAt(const Rendered& picture, QPointF point)
{
    return picture.image.pixelColor(static_cast<int>(std::floor(point.x() * picture.ratio)),
                                    static_cast<int>(std::floor(point.y() * picture.ratio)));
}

// Whether the curve's colour is within `reach` logical pixels above or
// below `point`.
bool CurveNear(const Rendered& picture, QPointF point, qreal reach)
{
    const int column = static_cast<int>(std::floor(point.x() * picture.ratio));
    const int row = static_cast<int>(std::floor(point.y() * picture.ratio));
    const int span = static_cast<int>(reach * picture.ratio);
    // Rows are clamped to the image, so a point above or below it gives a short or empty search
    // instead of a read outside. With reach 2 at scale 2, four device rows are searched on each
    // side. The column is not clamped and must lie within the image.
    for (int y = std::max(0, row - span); y <= std::min(picture.image.height() - 1, row + span); ++y) {
        if (IsCurve(picture.image.pixelColor(column, y))) {
            return true;
        }
    }
    return false;
}

// The curve's point at the plot column `x` (logical).
QPointF CurveAtColumn(const Rendered& picture, qreal x)
{
    const GraphView& view = picture.view;
    // The inverse of the horizontal mapping: the plot's left edge gives xMin and its right edge
    // xMax, with a straight proportion between. PlotPoint then turns the value and its height back
    // into a position.
    const long double value = view.xMin + static_cast<long double>((x - picture.plot.left()) / picture.plot.width()) *
                                              (view.xMax - view.xMin);
    return PlotPoint(picture.plot, view, value, view.CurveAt(value));
}

// Each case pairs an equation with a device scale.
class Picture : public ::testing::TestWithParam<std::tuple<PictureRow, int>> {};

TEST_P(Picture, ShowsTheRootsOnTheAxisAndTheCurveThroughThem)
{
    const auto& [row, ratio] = GetParam();
    const Rendered picture = Render(row, ratio);
    const GraphView& view = picture.view;

    // Nothing outside the area.
    const QRect inside(kArea.topLeft() * ratio, kArea.size() * ratio);
    // Counted first and checked once, so a stray line gives one message and not one for every
    // pixel.
    int outside = 0;
    for (int y = 0; y < picture.image.height(); ++y) {
        for (int x = 0; x < picture.image.width(); ++x) {
            outside += static_cast<int>(!inside.contains(x, y) && picture.image.pixelColor(x, y) != kOutside);
        }
    }
    EXPECT_EQ(outside, 0) << "pixels drawn outside the area";

    // Each root a dot on the x-axis where the view maps it, the curve
    // leaving it on both sides.
    for (const solver::GraphRoot& root : view.roots) {
        const QPointF dot = PlotPoint(picture.plot, view, root.x, 0);
        // The four points lie diagonally about 2.8 pixels from the centre, so a thin cross of the
        // axis and a tick mark cannot pass for a dot.
        for (const QPointF corner : {QPointF(-2, -2), QPointF(2, -2), QPointF(-2, 2), QPointF(2, 2)}) {
            EXPECT_TRUE(IsText(PixelAt(picture, dot + corner)))
                << root.label << ": no dot at " << (dot + corner).x() << ", " << (dot + corner).y();
        }
        // Nine pixels to either side, since at the root itself the dot's colour covers the curve.
        for (const qreal side : {-9.0, 9.0}) {
            const QPointF on = CurveAtColumn(picture, dot.x() + side);
            EXPECT_TRUE(CurveNear(picture, on, 2)) << root.label << ": no curve at " << on.x() << ", " << on.y();
        }
    }

    // The curve where the view puts it across the plot (the vertex's mark
    // may hide a column or two).
    if (view.curve == GraphCurve::kParabola || view.curve == GraphCurve::kLine) {
        int found = 0;
        constexpr int kColumns = 12;
        for (int i = 0; i < kColumns; ++i) {
            // Twelve evenly spaced columns, from 6 pixels inside the left edge (i = 0) to 6 inside
            // the right edge (i = 11).
            const qreal x = picture.plot.left() + 6 + (picture.plot.width() - 12) * i / (kColumns - 1);
            found += static_cast<int>(CurveNear(picture, CurveAtColumn(picture, x), 2));
        }
        EXPECT_GE(found, kColumns - 2);
    }
    // With k = 0 the vertex lies on the x-axis and is itself the double root, as for x² - 2x + 1,
    // where the dot has already been checked.
    if (view.hasVertex && view.k != 0) {
        const QPointF vertex = PlotPoint(picture.plot, view, view.h, view.k);
        EXPECT_EQ(PixelAt(picture, vertex), QColor(Qt::white)) << "the vertex's square is hollow";
        bool edge = false;
        // Half-pixel steps visit every device column at scale 2, so the thin edge of the square
        // cannot fall between two probes.
        for (qreal dx = 2.5; dx <= 5; dx += 0.5) {
            edge = edge || IsText(PixelAt(picture, vertex + QPointF(dx, 0)));
        }
        EXPECT_TRUE(edge) << "no square around the vertex";
    }

    // The identity: the x-axis drawn as the curve; the contradiction: no
    // curve at all.
    const qreal axis = PlotPoint(picture.plot, view, 0, 0).y();
    // The identity 0 = 0 holds for every x, so the curve's blue has to appear along the axis,
    // allowing one pixel up or down.
    if (view.curve == GraphCurve::kXAxis) {
        for (const qreal x : {picture.plot.left() + 10, picture.plot.center().x() + 10, picture.plot.right() - 20}) {
            EXPECT_TRUE(CurveNear(picture, {x, axis}, 1)) << "the axis is not the curve at " << x;
        }
    }
    if (view.curve == GraphCurve::kNone) {
        // Searches the whole image, since for 5 = 0 there is no place where a curve would be
        // right.
        int curve = 0;
        for (int y = 0; y < picture.image.height(); ++y) {
            for (int x = 0; x < picture.image.width(); ++x) {
                curve += static_cast<int>(IsCurve(picture.image.pixelColor(x, y)));
            }
        }
        EXPECT_EQ(curve, 0);
    }
}

// The extreme rows have ordinary roots but awkward intermediate values: for huge_coefficients 4ac
// is about 1.6e601 in size, beyond a double, yet the roots are 2 and -2. In
// close_roots_far_from_zero D is 4e-8, giving roots 1.0001 and 0.9999.
const PictureRow kPictures[] = {
    {"two_roots", "1", "-3", "2"},
    {"no_real_roots", "1", "1", "1"},
    {"double_root", "1", "-2", "1"},
    {"one_root_at_zero", "1", "-3", "0"},
    {"opening_downwards", "-1", "0", "4"},
    {"line", "0", "2", "-4"},
    {"falling_line", "0", "-2", "3"},
    {"identity", "0", "0", "0"},
    {"contradiction", "0", "0", "5"},
    {"tiny_coefficients", "1e-300", "0", "-1e-300"},
    {"huge_coefficients", "1e300", "0", "-4e300"},
    {"roots_1e_minus_10_and_1e10", "1", "1e10", "1"},
    {"close_roots_far_from_zero", "1", "-2", "0.99999999"},
};

INSTANTIATE_TEST_SUITE_P(EquationGraph, Picture,
                         ::testing::Combine(::testing::ValuesIn(kPictures), ::testing::Values(1, 2)),
                         [](const ::testing::TestParamInfo<std::tuple<PictureRow, int>>& row) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // which is why the rows spell out words such as minus.
                             return std::string(std::get<0>(row.param).name) + "_at_scale_" +
                                    std::to_string(std::get<1>(row.param));
                         });

// The x-axis covers whole device rows at scales 1 and 2: one row, or two,
// of the text's colour exactly, with none of it above or below.
TEST(EquationGraph, AxisFallsOnWholePixels)
{
    for (const int ratio : {1, 2}) {
        const Rendered picture = Render({"two_roots", "1", "-3", "2"}, ratio);
        const auto& ticks = picture.view.xTicks;
        // Both of the first two ticks are indexed below, so the test has to stop here if there are
        // fewer.
        ASSERT_GE(ticks.size(), 2U);
        // Halfway between two ticks the column crosses the axis alone, clear of the tick marks.
        const qreal between = (PlotPoint(picture.plot, picture.view, ticks[0].value, 0).x() +
                               PlotPoint(picture.plot, picture.view, ticks[1].value, 0).x()) /
                              2;
        const int column = static_cast<int>(between * ratio);
        const int centre = static_cast<int>(std::floor(PlotPoint(picture.plot, picture.view, 0, 0).y() * ratio));
        int rows = 0;
        for (int y = centre - 3; y <= centre + 3; ++y) {
            const QColor pixel = picture.image.pixelColor(column, y);
            if (pixel == QColor(Qt::black)) {
                ++rows;
            } else {
                EXPECT_FALSE(IsText(pixel)) << "a blurred axis row at scale " << ratio << ": " << y;
            }
        }
        // This count also catches a blurred axis too pale for IsText: a line spread over two
        // half-grey rows at scale 1 leaves no black row. The axis is one logical pixel thick, so
        // it must give one device row at scale 1 and two at scale 2.
        EXPECT_EQ(rows, ratio) << "at scale " << ratio;
    }
}

// Each test starts with a widget already holding x² - 3x + 2; the window is not shown unless a
// test does so.
class EquationGraphWidget : public ::testing::Test {
protected:
    void SetUp() override
    {
        graph_.resize(320, 240);
        graph_.SetEquation(std::array<std::string, 3>{"1", "-3", "2"});
    }

    testing::ScopedNumericLocale locale_{testing::kPointLocale};
    // Declared before graph_ so that it is destroyed after it. The child then detaches itself from
    // its parent; in the other order the window would try to delete a member of this fixture.
    QWidget window_;
    EquationGraph graph_{&window_};
};

TEST_F(EquationGraphWidget, DrawsInTheColoursOfADarkPalette)
{
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(80, 160, 255));
    graph_.setPalette(dark);
    // grab paints the widget into a pixmap without the window having to be on screen.
    const QImage image = graph_.grab().toImage();
    const GraphView& view = *graph_.View();
    const QRectF plot = LayOutGraph(graph_.rect(), view, graph_.font()).plot;
    // Only exact palette colours are counted. Smoothed edge pixels fall into none of the three, so
    // the limits below are lower bounds and not expected totals.
    int background = 0;
    int text = 0;
    int curve = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            background += static_cast<int>(pixel == QColor(30, 30, 30));
            text += static_cast<int>(pixel == QColor(230, 230, 230));
            curve += static_cast<int>(pixel == QColor(80, 160, 255));
        }
    }
    EXPECT_GT(background, image.width() * image.height() / 2);
    EXPECT_GT(text, 300) << "the axes, dots and texts in the palette's text colour";
    EXPECT_GT(curve, 100);
    // The axis in the light text colour on the dark background.
    const QPointF origin = PlotPoint(plot, view, 0, 0);
    // Reads the axis row 20 pixels in from the plot's right edge; only the height of the origin is
    // used.
    EXPECT_EQ(image.pixelColor(static_cast<int>(plot.right() - 20), static_cast<int>(origin.y())),
              QColor(230, 230, 230));
}

TEST_F(EquationGraphWidget, ContextMenuCopiesThePicture)
{
    // Cleared first, so a picture left by something else cannot make the test pass.
    QApplication::clipboard()->clear();
    // The menu is built but not opened, and its action is triggered directly, so no modal loop has
    // to be handled.
    const std::unique_ptr<QMenu> menu = graph_.CreateContextMenu();
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Копировать рисунок"));
    actions[0]->trigger();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), graph_.size() * graph_.devicePixelRatio());
    // Both are brought to one format, because images in different formats compare as unequal even
    // when they look the same.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), graph_.Picture().convertToFormat(QImage::Format_RGB32));
    // What it shows: more than a blank.
    const QColor background = copied.pixelColor(0, 0);
    int drawn = 0;
    for (int y = 0; y < copied.height(); ++y) {
        for (int x = 0; x < copied.width(); ++x) {
            drawn += static_cast<int>(copied.pixelColor(x, y) != background);
        }
    }
    EXPECT_GT(drawn, 1000);
}

TEST_F(EquationGraphWidget, ScreenReaderReadsTheRootsAndTheVertex)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&graph_);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("График уравнения"));
    // The vertex is at x = 3 / 2 = 1.5, where y = 2.25 - 4.5 + 2 = -0.25. The roots come in the
    // same order as in the printed result, the larger first.
    EXPECT_EQ(accessible->text(QAccessible::Description),
              QStringLiteral("Парабола y = x² − 3x + 2, ветви направлены вверх, пересекает ось x в точках x₁ = 2 и "
                             "x₂ = 1; вершина (1.5; -0.25)."));
    // The interface obtained before the change is asked again, so the description has to follow
    // the equation.
    graph_.SetEquation(std::nullopt);
    EXPECT_EQ(accessible->text(QAccessible::Description), QString());
}

TEST_F(EquationGraphWidget, HiddenWithoutAnEquationAPromptOrAFailure)
{
    // A child counts as visible only while its window is shown. Without this the checks for a
    // hidden graph would pass whatever SetEquation did.
    window_.show();
    EXPECT_TRUE(graph_.isVisible());
    // In order: no equation, a missing coefficient, an unreadable one, and coefficients that can
    // be read but whose root -1e300 / 1e-300 = -1e600 overflows.
    const std::optional<std::array<std::string, 3>> none[] = {
        std::nullopt,
        std::array<std::string, 3>{"", "1", "1"},
        std::array<std::string, 3>{"1", "x", "1"},
        std::array<std::string, 3>{"1e-300", "1e300", "0"},
    };
    for (const auto& texts : none) {
        // Shows a valid graph again before each case, so that every one has to do the hiding
        // itself and cannot rely on the case before it.
        graph_.SetEquation(std::array<std::string, 3>{"1", "-3", "2"});
        ASSERT_TRUE(graph_.isVisible());
        graph_.SetEquation(texts);
        EXPECT_FALSE(graph_.isVisible()) << (texts ? (*texts)[0] + " " + (*texts)[1] + " " + (*texts)[2] : "none");
        EXPECT_FALSE(graph_.View().has_value());
    }
}

}  // namespace
}  // namespace quadroots::ui
