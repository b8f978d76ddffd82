/*
 * Checks the equation graph twice over: as pixels painted into an image, and as the text boxes and
 * dots that the placement reports. The parameterised tests turn three coefficient texts into a
 * GraphView, paint it with a palette of telltale colours, and use PlotPoint on the same layout to
 * find which pixel should show which part. That works only while painting, LayOutGraph and
 * PlaceGraph get the same area, view and font. The widget tests put an EquationGraph in a window
 * and exercise its palette, copy menu, keyboard, accessible text and visibility. They share the
 * application's single clipboard, so they clear it before each copy they check.
 */
#include "ui/equation_graph.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <string>

#include "solver/solve_equation.h"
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
    // IsCurve and IsText below are tuned to these three colours; changing one here means checking
    // their thresholds again.
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
    return palette;
}
// Magenta passes neither colour test: blue minus the larger of red and green is 255 - 255 = 0, and
// its brightest channel is 255.
const QColor kOutside(255, 0, 255);
// Leaves a margin of 20 logical pixels on each side of the area: 20 + 320 + 20 = 360 and 20 + 240
// + 20 = 280, the size of kImage.
const QRect kArea(20, 20, 320, 240);
const QSize kImage(360, 280);

// Tolerates smoothed edges: pure blue scores 255, and blue half mixed with white, (128, 128, 255),
// still scores 127, while white, black and greys score 0.
bool IsCurve(QColor colour) { return colour.blue() - std::max(colour.red(), colour.green()) > 100; }
// The brightest channel decides, so pure blue (255) is not taken for text, and a smoothed edge of
// black on white counts only where it is nearly black.
bool IsText(QColor colour) { return std::max({colour.red(), colour.green(), colour.blue()}) < 90; }

// The coefficients are texts, as a user would type them. The name goes into the test's name and
// the screenshot's file name, so it should be unique in its table and hold only letters, digits
// and underscores.
struct PictureRow {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const PictureRow& row) { return out << row.name; }

// The plot is in logical coordinates and the image is read in device pixels; the ratio converts
// from the first to the second.
struct Rendered {
    GraphView view;
    QImage image;
    QRectF plot;
    int ratio;
};

// The picture of an equation painted into the middle of a larger image.
Rendered Render(const PictureRow& row, int ratio)
{
    // The coefficient texts use a decimal point, so the numeric locale is fixed until the function
    // returns, which covers both reading and painting.
    const testing::ScopedNumericLocale locale(testing::kPointLocale);
    const std::optional<GraphView> view = solver::GraphOfEquation(row.a, row.b, row.c);
    EXPECT_TRUE(view.has_value());
    // The size is in device pixels, 720 x 560 at ratio 2. The ratio is set before the painter
    // starts, so that PaintGraph can go on working in logical coordinates.
    QImage image(kImage * ratio, QImage::Format_RGB32);
    image.fill(kOutside);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    const QFont font = QApplication::font();
    PaintGraph(painter, kArea, *view, TestPalette(), font);
    // Painting has to be finished before the image is saved, copied and read.
    painter.end();
    // Each picture for a look, where the run asks for them.
    if (const QString folder = qEnvironmentVariable("QUADROOTS_SCREENSHOTS"); !folder.isEmpty()) {
        image.save(QStringLiteral("%1/graph_%2_at_scale_%3.png").arg(folder, row.name).arg(ratio));
    }
    // The layout is worked out again from the arguments given to PaintGraph, so the plot returned
    // is the one the picture was painted with.
    return {*view, image, LayOutGraph(kArea, *view, font).plot, ratio};
}

// The pixel under a point given in the area's logical coordinates.
QColor PixelAt(const Rendered& picture, QPointF point)
{
    // At ratio 2 the logical point (30.5, 40.25) falls on device pixel (61, 80).
    return picture.image.pixelColor(static_cast<int>(std::floor(point.x() * picture.ratio)),
                                    static_cast<int>(std::floor(point.y() * picture.ratio)));
}

// Whether the curve's colour is within `reach` logical pixels above or
// below `point`.
bool CurveNear(const Rendered& picture, QPointF point, qreal reach)
{
    // The point's column has to lie inside the image, since only the rows are clamped. A reach of
    // 2 at ratio 2 looks at 4 device rows above and 4 below.
    const int column = static_cast<int>(std::floor(point.x() * picture.ratio));
    const int row = static_cast<int>(std::floor(point.y() * picture.ratio));
    const int span = static_cast<int>(reach * picture.ratio);
    for (int y = std::max(0, row - span); y <= std::min(picture.image.height() - 1, row + span); ++y) {
        if (IsCurve(picture.image.pixelColor(column, y))) {
            return true;
        }
    }
    return false;
}

// How many device pixels of `image` within `pixels` have the curve's colour.
int CurvePixels(const QImage& image, const QRect& pixels)
{
    // QRect's bottom() and right() are the last row and column inside it, hence the <= in both
    // loops.
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            count += static_cast<int>(IsCurve(image.pixelColor(x, y)));
        }
    }
    return count;
}

// The curve's point at the plot column `x` (logical).
QPointF CurveAtColumn(const Rendered& picture, qreal x)
{
    // Undoes the horizontal mapping of the plot, then maps the curve's point back with PlotPoint:
    // a column a quarter of the way across a view from 0 to 4 stands for x = 1.
    const GraphView& view = picture.view;
    const long double value = view.xMin + static_cast<long double>((x - picture.plot.left()) / picture.plot.width()) *
                                              (view.xMax - view.xMin);
    return PlotPoint(picture.plot, view, value, view.CurveAt(value));
}

class Picture : public ::testing::TestWithParam<std::tuple<PictureRow, int>> {};

TEST_P(Picture, ShowsTheRootsOnTheAxisAndTheCurveThroughThem)
{
    const auto& [row, ratio] = GetParam();
    const Rendered picture = Render(row, ratio);
    const GraphView& view = picture.view;

    // Nothing outside the area.
    const QRect inside(kArea.topLeft() * ratio, kArea.size() * ratio);
    // The pixels are counted first and judged once, so a stray line gives one failure rather than
    // hundreds.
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
        // A root has y = 0, so its dot is centred on the x-axis.
        const QPointF dot = PlotPoint(picture.plot, view, root.x, 0);
        // The corners lie 2 pixels off the axis both ways, about 2.8 from the centre, so the axis
        // line alone cannot pass for a dot.
        for (const QPointF corner : {QPointF(-2, -2), QPointF(2, -2), QPointF(-2, 2), QPointF(2, 2)}) {
            EXPECT_TRUE(IsText(PixelAt(picture, dot + corner)))
                << root.label << ": no dot at " << (dot + corner).x() << ", " << (dot + corner).y();
        }
        // Nine pixels to the side is clear of the dot, which would otherwise hide the curve.
        for (const qreal side : {-9.0, 9.0}) {
            const QPointF on = CurveAtColumn(picture, dot.x() + side);
            EXPECT_TRUE(CurveNear(picture, on, 2)) << root.label << ": no curve at " << on.x() << ", " << on.y();
        }
    }

    // The curve where the view puts it across the plot (the vertex's mark
    // may hide a column or two).
    if (view.curve == GraphCurve::kParabola || view.curve == GraphCurve::kLine) {
        // Twelve columns spread evenly from 6 pixels inside the left edge (i = 0) to 6 pixels
        // inside the right edge (i = 11).
        int found = 0;
        constexpr int kColumns = 12;
        for (int i = 0; i < kColumns; ++i) {
            const qreal x = picture.plot.left() + 6 + (picture.plot.width() - 12) * i / (kColumns - 1);
            found += static_cast<int>(CurveNear(picture, CurveAtColumn(picture, x), 2));
        }
        EXPECT_GE(found, kColumns - 2);
    }
    // With k = 0 the vertex lies on the x-axis and is the double root, as for 1, -2, 1 at (1, 0);
    // it is then checked as a root's dot above.
    if (view.curve == GraphCurve::kParabola && view.k != 0) {
        const QPointF vertex = PlotPoint(picture.plot, view, view.h, view.k);
        EXPECT_EQ(PixelAt(picture, vertex), QColor(Qt::white)) << "the vertex's square is hollow";
        // Walks right from the centre in half pixels, each a device pixel at ratio 2. One dark
        // pixel between 2.5 and 5 is enough, so the square's exact size is left open.
        bool edge = false;
        for (qreal dx = 2.5; dx <= 5; dx += 0.5) {
            edge = edge || IsText(PixelAt(picture, vertex + QPointF(dx, 0)));
        }
        EXPECT_TRUE(edge) << "no square around the vertex";
    }

    // The identity: the x-axis drawn as the curve; the contradiction: no
    // curve at all.
    const qreal axis = PlotPoint(picture.plot, view, 0, 0).y();
    // Here the colour is the proof: the same line drawn in the text colour, as an ordinary axis,
    // would fail.
    if (view.curve == GraphCurve::kXAxis) {
        for (const qreal x : {picture.plot.left() + 10, picture.plot.center().x() + 10, picture.plot.right() - 20}) {
            EXPECT_TRUE(CurveNear(picture, {x, axis}, 1)) << "the axis is not the curve at " << x;
        }
    }
    if (view.curve == GraphCurve::kNone) {
        EXPECT_EQ(CurvePixels(picture.image, picture.image.rect()), 0);
    }
}

// The extreme rows have ordinary roots but awkward arithmetic. For 1e300, 0, -4e300 the roots are
// 2 and -2, yet 4ac is beyond a double's range; for the 1e-300 row they are 1 and -1, yet 4ac
// vanishes to zero. The last row has roots 1.0001 and 0.9999, which need a very narrow view.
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

// Thirteen rows at two scales make 26 tests.
INSTANTIATE_TEST_SUITE_P(EquationGraph, Picture,
                         ::testing::Combine(::testing::ValuesIn(kPictures), ::testing::Values(1, 2)),
                         [](const ::testing::TestParamInfo<std::tuple<PictureRow, int>>& row) {
                             // GoogleTest needs a distinct name for each combination, so the scale
                             // is part of it: two_roots_at_scale_2.
                             return std::string(std::get<0>(row.param).name) + "_at_scale_" +
                                    std::to_string(std::get<1>(row.param));
                         });

// The texts of the plot read right at the help window's opening size and
// larger, at scales 1 and 2: apart, off the dots, each root's label by its
// own dot, the vertex labelled wherever its square is drawn, two numbers on
// each axis, no curve through a text (each has its own background), the
// true minus throughout.
class PictureTexts : public ::testing::TestWithParam<std::tuple<PictureRow, QSize, int>> {};

TEST_P(PictureTexts, StandApartBesideTheirMarks)
{
    const auto& [row, size, ratio] = GetParam();
    const testing::ScopedNumericLocale locale(testing::kPointLocale);
    const std::optional<GraphView> view = solver::GraphOfEquation(row.a, row.b, row.c);
    ASSERT_TRUE(view.has_value());
    const QRect area(QPoint(0, 0), size);
    const QFont font = QApplication::font();
    // Placed with the arguments PaintGraph gets below, so the boxes checked here are those of the
    // texts in the image.
    const GraphPlacement placement = PlaceGraph(area, *view, font);
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    PaintGraph(painter, area, *view, TestPalette(), font);
    painter.end();
    if (const QString folder = qEnvironmentVariable("QUADROOTS_SCREENSHOTS"); !folder.isEmpty()) {
        image.save(QStringLiteral("%1/texts_%2_%3x%4_at_scale_%5.png")
                       .arg(folder, row.name)
                       .arg(size.width())
                       .arg(size.height())
                       .arg(ratio));
    }

    const std::vector<GraphText>& texts = placement.texts;
    int xNumbers = 0;
    int yNumbers = 0;
    int vertexTexts = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const GraphText& text = texts[i];
        SCOPED_TRACE(text.text.toStdString());
        EXPECT_TRUE(placement.layout.plot.contains(text.box)) << "cut at the edge";
        EXPECT_FALSE(text.text.contains(QLatin1Char('-'))) << "a hyphen for a minus";
        // Starting at i + 1 compares each pair once. Boxes that merely share an edge do not count
        // as intersecting.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(text.box.intersects(texts[j].box)) << "over " << texts[j].text.toStdString();
        }
        for (const QPointF dot : placement.dots) {
            // Keeps an 8 x 8 square centred on each dot free of text.
            EXPECT_FALSE(text.box.intersects(QRectF(dot - QPointF(4, 4), QSizeF(8, 8)))) << "covers a dot";
        }
        // With a single dot there is no other root to confuse it with. With two, the index is 0 or
        // 1, and 1 - index picks the other one.
        if (text.kind == GraphTextKind::kRoot && placement.dots.size() == 2) {
            const QPointF own = placement.dots[text.index];
            const QPointF other = placement.dots[1 - text.index];
            const auto distance = [&](QPointF point) {
                const QPointF centre = text.box.center();
                return std::hypot(centre.x() - point.x(), centre.y() - point.y());
            };
            EXPECT_LT(distance(own), distance(other)) << "nearer the other root's dot";
        }
        // No curve inside the text's box: it stands off the curve or on its own background.
        const QRect pixels(QPoint(static_cast<int>(std::ceil(text.box.left() * ratio)),
                                  static_cast<int>(std::ceil(text.box.top() * ratio))),
                           QPoint(static_cast<int>(std::floor(text.box.right() * ratio)) - 1,
                                  static_cast<int>(std::floor(text.box.bottom() * ratio)) - 1));
        // The rectangle holds only pixels that lie wholly inside the box: a box from 10.3 to 20.6
        // at ratio 1 gives columns 11 to 19. A curve touching a partly covered border pixel is
        // therefore not counted.
        EXPECT_EQ(CurvePixels(image, pixels), 0) << "the curve crosses the text";
        xNumbers += static_cast<int>(text.kind == GraphTextKind::kXTick);
        yNumbers += static_cast<int>(text.kind == GraphTextKind::kYTick);
        vertexTexts += static_cast<int>(text.kind == GraphTextKind::kVertex);
    }
    // One label for each root: none may be dropped for lack of room, and an equation without roots
    // must have none.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const GraphText& text) { return text.kind == GraphTextKind::kRoot; }),
              static_cast<std::ptrdiff_t>(view->roots.size()));
    EXPECT_EQ(vertexTexts, placement.vertex ? 1 : 0);
    EXPECT_EQ(placement.vertex.has_value(), view->curve == GraphCurve::kParabola && view->k != 0);
    EXPECT_GE(xNumbers, 2);
    EXPECT_GE(yNumbers, 2);
    // Each axis drawn is named.
    const auto named = [&](const char* name) {
        // Both kind and text must match, so another sort of text reading "x" would not count as
        // the axis name.
        return std::any_of(texts.begin(), texts.end(), [&](const GraphText& text) {
            return text.kind == GraphTextKind::kAxisName && text.text == QLatin1String(name);
        });
    };
    EXPECT_TRUE(named("x"));
    // The y-axis stands at x = 0, so its name is expected exactly when the view's range includes
    // zero, ends included.
    EXPECT_EQ(named("y"), view->xMin <= 0 && 0 <= view->xMax);
}

// Rows that crowd the labels or make them long. For 5, 12, 6 the roots lie about 0.49 either side
// of the vertex at -1.2; for 1, 2, 1.000000000000001 the vertex is only about 1e-15 above the
// axis, so it is not a root but still gets its square; for 21, -2987, -998 the roots are 998/7 and
// -1/3.
const PictureRow kSchoolPictures[] = {
    {"irrational_roots", "3", "7", "-11"},
    {"opening_downwards", "-3", "-20", "-15"},
    {"roots_close_to_the_vertex", "5", "12", "6"},
    {"two_roots", "1", "-3", "2"},
    {"no_real_roots", "3", "0", "1"},
    {"double_root", "9", "-12", "4"},
    {"a_hair_above_the_axis", "1", "2", "1.000000000000001"},
    {"decimal_coefficients", "0.3", "-0.71", "0.123"},
    {"negative_roots", "1", "5", "6"},
    {"line", "0", "3", "1"},
    {"line_near_zero", "0", "7", "2"},
    {"far_roots", "1", "1e10", "1"},
    {"y_axis_near_the_right_edge", "4", "8", "1"},
    {"y_axis_at_the_right_edge", "3", "16", "17"},
    {"roots_minus_2_and_4", "1", "-2", "-8"},
    {"fraction_roots", "3", "-7", "2"},
    {"three_digit_fraction_root", "21", "-2987", "-998"},
};

// Seventeen rows, two sizes and two scales make 68 tests, named like two_roots_300x220_at_scale_1.
INSTANTIATE_TEST_SUITE_P(EquationGraph, PictureTexts,
                         ::testing::Combine(::testing::ValuesIn(kSchoolPictures),
                                            ::testing::Values(QSize(300, 220), QSize(420, 300)),
                                            ::testing::Values(1, 2)),
                         [](const ::testing::TestParamInfo<std::tuple<PictureRow, QSize, int>>& row) {
                             const QSize size = std::get<1>(row.param);
                             return std::string(std::get<0>(row.param).name) + "_" + std::to_string(size.width()) +
                                    "x" + std::to_string(size.height()) + "_at_scale_" +
                                    std::to_string(std::get<2>(row.param));
                         });

// The x-axis covers whole device rows at scales 1 and 2: one row, or two,
// of the text's colour exactly, with none of it above or below.
TEST(EquationGraph, AxisFallsOnWholePixels)
{
    for (const int ratio : {1, 2}) {
        const Rendered picture = Render({"two_roots", "1", "-3", "2"}, ratio);
        const auto& ticks = picture.view.xTicks;
        // Stops the test here if there are fewer than two ticks, as the first two are indexed
        // next.
        ASSERT_GE(ticks.size(), 2U);
        // Halfway between two neighbouring ticks no tick mark crosses the rows to be counted.
        const qreal between = (PlotPoint(picture.plot, picture.view, ticks[0].value, 0).x() +
                               PlotPoint(picture.plot, picture.view, ticks[1].value, 0).x()) /
                              2;
        const int column = static_cast<int>(between * ratio);
        const int centre = static_cast<int>(std::floor(PlotPoint(picture.plot, picture.view, 0, 0).y() * ratio));
        int rows = 0;
        // Seven device rows around the axis, enough to show a line that is too thick or has dark
        // edges.
        for (int y = centre - 3; y <= centre + 3; ++y) {
            const QColor pixel = picture.image.pixelColor(column, y);
            if (pixel == QColor(Qt::black)) {
                ++rows;
            } else {
                EXPECT_FALSE(IsText(pixel)) << "a blurred axis row at scale " << ratio << ": " << y;
            }
        }
        EXPECT_EQ(rows, ratio) << "at scale " << ratio;
    }
}

class EquationGraphWidget : public ::testing::Test {
protected:
    // The picture of the texts, solved as the help window solves them; none
    // for no equation, a prompt or a failure.
    void SetEquation(const std::optional<std::array<std::string, 3>>& texts)
    {
        // Stays empty without texts; SetSolution then gets three empty strings and no solution.
        std::optional<solver::Solution> solution;
        if (texts) {
            solution = solver::SolveQuietly((*texts)[0], (*texts)[1], (*texts)[2]).solution;
        }
        graph_.SetSolution(texts.value_or(std::array<std::string, 3>{}), solution);
    }

    // The starting equation has roots 1 and 2 and its vertex at (1.5, -0.25); the tests below rely
    // on it unless they set another.
    void SetUp() override
    {
        graph_.resize(320, 240);
        SetEquation(std::array<std::string, 3>{"1", "-3", "2"});
    }

    // The order of these members matters. The locale is set before the widgets exist and restored
    // after they are gone. The graph is destroyed before its parent window, which would otherwise
    // try to delete a child that was not made with new.
    testing::ScopedNumericLocale locale_{testing::kPointLocale};
    QWidget window_;
    EquationGraph graph_{&window_};
};

TEST_F(EquationGraphWidget, DrawsInTheColoursOfADarkPalette)
{
    // These colours are matched exactly, not through IsCurve and IsText, whose thresholds suit the
    // light test palette; smoothed pixels are therefore left out of the counts.
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(80, 160, 255));
    graph_.setPalette(dark);
    const QImage image = graph_.grab().toImage();
    const GraphView& view = *graph_.View();
    const QRectF plot = LayOutGraph(graph_.rect(), view, graph_.font()).plot;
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
    EXPECT_EQ(image.pixelColor(static_cast<int>(plot.right() - 20), static_cast<int>(origin.y())),
              QColor(230, 230, 230));
}

// What an image shows: more than a blank.
int DrawnPixels(const QImage& image)
{
    // The corner pixel stands for the background, so nothing may be drawn there. A uniform image,
    // or one without pixels, counts as 0.
    const QColor background = image.pixelColor(0, 0);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            drawn += static_cast<int>(image.pixelColor(x, y) != background);
        }
    }
    return drawn;
}

TEST_F(EquationGraphWidget, ContextMenuCopiesThePictureAtASizeWorthPasting)
{
    // Emptied first, so that a picture left by an earlier test cannot pass for this copy.
    QApplication::clipboard()->clear();
    // The caller owns the menu, and the actions belong to it, so it has to outlive their use
    // below.
    const std::unique_ptr<QMenu> menu = graph_.CreateContextMenu();
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Копировать рисунок"));
    actions[0]->trigger();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    // The widget is 320 x 240; the copy is drawn larger, at the screen's scale.
    EXPECT_GE(copied.width(), 600 * graph_.devicePixelRatio());
    EXPECT_GE(copied.height(), 440 * graph_.devicePixelRatio());
    // Images of different pixel formats do not compare equal, and the clipboard may hand back
    // another format than it was given, so both sides are converted to one.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              graph_.Picture(graph_.CopySize()).convertToFormat(QImage::Format_RGB32));
    EXPECT_GT(DrawnPixels(copied), 4000);
}

// From the keyboard alone: Tab reaches the picture between the text and
// the button; the menu key and Shift+F10 open its menu, Ctrl+C copies.
TEST_F(EquationGraphWidget, KeyboardReachesTheCopy)
{
    // The window owns both new widgets and deletes them.
    auto* before = new QLineEdit(&window_);
    graph_.setParent(nullptr);
    graph_.setParent(&window_);
    auto* after = new QPushButton(QStringLiteral("Ок"), &window_);
    // Changing its parent hides a widget, so the equation is set again to make the graph visible;
    // a hidden one could not take the focus.
    SetEquation(std::array<std::string, 3>{"1", "-3", "2"});
    window_.show();
    before->setFocus();
    QApplication::processEvents();
    // Tab order can only be set between widgets of the same window, so this comes after the graph
    // has its parent back.
    QWidget::setTabOrder(before, &graph_);
    QWidget::setTabOrder(&graph_, after);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &graph_) << "Tab passes the picture by";

    const QKeyCombination keys[] = {Qt::Key_Menu, QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)};
    for (const QKeyCombination key : keys) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QApplication::clipboard()->clear();
        // Set from the timer's function while sendEvent is still held up in the menu's loop. It
        // stays false if no menu opens.
        bool opened = false;
        // The menu runs a loop of its own: it is looked at and used from within.
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            opened = menu->actions().size() == 1 && menu->actions()[0]->text() == QStringLiteral("Копировать рисунок");
            // Triggering an action from code does not close the menu, so the close below is what
            // lets sendEvent return.
            menu->actions()[0]->trigger();
            menu->close();
        });
        // A menu still open after three seconds is closed, so that the test fails instead of
        // hanging. The function captures nothing, as it may run after this round of the loop is
        // over.
        QTimer::singleShot(3000, [] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
            }
        });
        // The press and release go straight to the widget, so its own handling of the key is what
        // must open the menu.
        QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
        QApplication::sendEvent(&graph_, &press);
        QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
        QApplication::sendEvent(&graph_, &release);
        QApplication::processEvents();
        EXPECT_TRUE(opened);
        EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    }

    // Removes the picture copied through the menu, so that only Ctrl+C can supply the one counted
    // below.
    QApplication::clipboard()->clear();
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(&graph_, &copy);
    EXPECT_GT(DrawnPixels(QApplication::clipboard()->image()), 4000);
}

// The help window's text and the picture sit beside each other: the text's
// own menu ("Копировать", "Выделить всё") is the toolkit's, in Russian under
// the C locale the tests run in, as the program is under every locale.
TEST(ToolkitTexts, RussianUnderEveryLocale)
{
    QTextEdit text;
    text.setPlainText(QStringLiteral("x"));
    // Copying needs a selection, so the text is selected before the menu is made.
    text.selectAll();
    const std::unique_ptr<QMenu> menu(text.createStandardContextMenu());
    QStringList names;
    for (const QAction* action : menu->actions()) {
        names << action->text();
    }
    // The label is compared whole, with the & that marks the access key and the shortcut after the
    // tab.
    EXPECT_TRUE(names.contains(QStringLiteral("&Копировать\tCtrl+C"))) << names.join(u'|').toStdString();
    EXPECT_FALSE(names.join(u'|').contains(QStringLiteral("Copy"))) << names.join(u'|').toStdString();
}

TEST_F(EquationGraphWidget, ScreenReaderReadsTheRootsAndTheVertex)
{
    // Qt keeps and owns the interface, so the test does not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&graph_);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("График уравнения"));
    // The vertex follows from h = 3 / 2 = 1.5 and k = 2.25 - 4.5 + 2 = -0.25. The larger root is
    // read first, and signs and powers are spelled out in words.
    EXPECT_EQ(accessible->text(QAccessible::Description),
              QStringLiteral("Парабола игрек равно икс в квадрате минус 3 икс плюс 2, ветви направлены вверх, "
                             "пересекает ось икс в точках икс один равно 2 и икс два равно 1; вершина (1.5; минус "
                             "0.25)."));
    // The interface obtained earlier must follow the change: without an equation nothing is left
    // to describe.
    SetEquation(std::nullopt);
    EXPECT_EQ(accessible->text(QAccessible::Description), QString());
}

TEST_F(EquationGraphWidget, HiddenWithoutAnEquationAPromptOrAFailure)
{
    // A child is visible only while its window is, so the window has to be shown before
    // isVisible() can tell anything.
    window_.show();
    EXPECT_TRUE(graph_.isVisible());
    // In turn: no equation, an empty field, a text that is no number, and coefficients whose root
    // -b/a = -1e600 is beyond a double's range.
    const std::optional<std::array<std::string, 3>> none[] = {
        std::nullopt,
        std::array<std::string, 3>{"", "1", "1"},
        std::array<std::string, 3>{"1", "x", "1"},
        std::array<std::string, 3>{"1e-300", "1e300", "0"},
    };
    for (const auto& texts : none) {
        // Each round starts from a visible graph, so being hidden afterwards is the work of this
        // case and not left over from the one before.
        SetEquation(std::array<std::string, 3>{"1", "-3", "2"});
        ASSERT_TRUE(graph_.isVisible());
        SetEquation(texts);
        EXPECT_FALSE(graph_.isVisible()) << (texts ? (*texts)[0] + " " + (*texts)[1] + " " + (*texts)[2] : "none");
        EXPECT_FALSE(graph_.View().has_value());
    }
}

}  // namespace
}  // namespace quadroots::ui
