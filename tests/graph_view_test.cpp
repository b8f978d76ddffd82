#include "solver/graph_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "solver/format_number.h"
#include "support/numeric_locale.h"

namespace quadroots::solver {
namespace {

// Texts as typed in a comma locale, so every number the picture writes
// shows that separator.
struct ViewRow {
    // Also the test's name, so it must be unique and made of letters, digits and underscores.
    const char* name;
    const char* a;
    const char* b;
    const char* c;
    GraphCurve curve;
    std::vector<std::string> roots;    // their labels, in the result's order
    std::string vertex;                // its label; empty: none
    std::vector<std::string> caption;  // the lines
    std::string described;             // a piece of the description
    bool zeroInside = true;            // x = 0 within the window
    int yLabels = 3;                   // at least, beyond the double range fewer
    int xLabels = 3;                   // at least, where 15 digits cannot tell the ticks apart fewer
};

std::ostream& operator<<(std::ostream& out, const ViewRow& row) { return out << row.name; }

struct NoPictureRow {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
};

std::ostream& operator<<(std::ostream& out, const NoPictureRow& row) { return out << row.name; }

// The text of 1 + 1E-300: 299 zeros put the last 1 in the 300th decimal place. As a double it is
// exactly 1, so only work on the typed digits can tell it from 1. It must be defined above kRows,
// which keeps a pointer into it.
const std::string kOneAndAHair = "1," + std::string(299, '0') + "1";
// Start of the second caption line where one root is so much larger than the other that the
// smaller falls on 0 in the picture; the rows append which root that is.
const std::string kFarApart = "Корни слишком далеки для одного масштаба: ";

const ViewRow kRows[] = {
    {"two_roots",
     "1",
     "-3",
     "2",
     GraphCurve::kParabola,
     {"x₁ = 2", "x₂ = 1"},
     "(1,5; −0,25)",
     {"y = x² − 3x + 2"},
     "Парабола y = x² − 3x + 2, ветви направлены вверх, пересекает ось x в точках x₁ = 2 и x₂ = 1; вершина "
     "(1,5; −0,25)."},
    {"no_real_roots",
     "1",
     "1",
     "1",
     GraphCurve::kParabola,
     {},
     "(−0,5; 0,75)",
     {"y = x² + x + 1"},
     "не пересекает ось x: действительных корней нет; вершина (−0,5; 0,75)."},
    {"vertex_as_fractions",
     "3",
     "1",
     "1",
     GraphCurve::kParabola,
     {},
     "(−1/6; 11/12)",
     {"y = 3x² + x + 1"},
     "вершина (−1/6; 11/12)."},
    {"double_root",
     "1",
     "-2",
     "1",
     GraphCurve::kParabola,
     {"x = 1"},
     "(1; 0)",
     {"y = x² − 2x + 1"},
     "касается оси x в точке x = 1; вершина (1; 0)."},
    {"double_root_at_zero", "2", "0", "0", GraphCurve::kParabola, {"x = 0"}, "(0; 0)", {"y = 2x²"}, "в точке x = 0"},
    {"one_root_at_zero",
     "1",
     "-3",
     "0",
     GraphCurve::kParabola,
     {"x₁ = 0", "x₂ = 3"},
     "(1,5; −2,25)",
     {"y = x² − 3x"},
     "в точках x₁ = 0 и x₂ = 3"},
    {"opening_downwards",
     "-1",
     "0",
     "4",
     GraphCurve::kParabola,
     {"x₁ = 2", "x₂ = −2"},
     "(0; 4)",
     {"y = −x² + 4"},
     "ветви направлены вниз"},
    {"close_roots_far_from_zero",
     "1",
     "-2",
     "0,99999999",
     GraphCurve::kParabola,
     {"x₁ = 1,0001", "x₂ = 0,9999"},
     "(1; −1E−8)",
     {"y = x² − 2x + 0,99999999"},
     "вершина (1; −1E−8)",
     false},
    {"linear",
     "0",
     "2",
     "-4",
     GraphCurve::kLine,
     {"x = 2"},
     "",
     {"y = 2x − 4"},
     "Прямая y = 2x − 4 пересекает ось x в точке x = 2."},
    {"linear_through_zero", "0", "-2", "0", GraphCurve::kLine, {"x = 0"}, "", {"y = −2x"}, "в точке x = 0"},
    {"identity",
     "0",
     "0",
     "0",
     GraphCurve::kXAxis,
     {},
     "",
     {"0 = 0 при любом x: каждое x — корень, график — вся ось x"},
     "каждое x — корень"},
    {"contradiction",
     "0",
     "0",
     "5",
     GraphCurve::kNone,
     {},
     "",
     {"В уравнении нет x, и оно неверно при любом x: графика нет"},
     "графика нет"},
    {"tiny_coefficients",
     "1e-300",
     "0",
     "-1e-300",
     GraphCurve::kParabola,
     {"x₁ = 1", "x₂ = −1"},
     "(0; −1E−300)",
     {"y = 1E−300·x² − 1E−300"},
     "в точках x₁ = 1 и x₂ = −1"},
    {"huge_coefficients",
     "1e300",
     "0",
     "-4e300",
     GraphCurve::kParabola,
     {"x₁ = 2", "x₂ = −2"},
     "(0; −4E300)",
     {"y = 1E300·x² − 4E300"},
     "вершина (0; −4E300)"},
    {"huge_without_real_roots",
     "1e300",
     "1e300",
     "1e300",
     GraphCurve::kParabola,
     {},
     "(−0,5; 7,5E299)",
     {"y = 1E300·x² + 1E300·x + 1E300"},
     "действительных корней нет"},
    {"tiny_without_real_roots",
     "1e-300",
     "0",
     "4e-300",
     GraphCurve::kParabola,
     {},
     "(0; 4E−300)",
     {"y = 1E−300·x² + 4E−300"},
     "действительных корней нет"},
    {"tiny_line",
     "0",
     "1e-300",
     "-1e-300",
     GraphCurve::kLine,
     {"x = 1"},
     "",
     {"y = 1E−300·x − 1E−300"},
     "в точке x = 1"},
    {"roots_1e_minus_10_and_1e10",
     "1",
     "1e10",
     "1",
     GraphCurve::kParabola,
     {"x₁ = −1E−10", "x₂ = −10000000000"},
     "(−5000000000; ≈−2,5E19)",
     {"y = x² + 10000000000x + 1", kFarApart + "x₁ = −1E−10 здесь неотличим от 0"},
     "неотличим от 0."},
    {"tiny_leading_coefficient_far_roots",
     "1e-300",
     "1",
     "1",
     GraphCurve::kParabola,
     {"x₁ = −1", "x₂ = −1E300"},
     "(−5E299; ≈−2,5E299)",
     {"y = 1E−300·x² + x + 1", kFarApart + "x₁ = −1 здесь неотличим от 0"},
     "x₁ = −1 здесь неотличим от 0."},
    // The vertex's y, -2.5E599, is beyond the double range.
    {"vertex_beyond_the_double_range",
     "1",
     "-1e300",
     "1",
     GraphCurve::kParabola,
     {"x₁ = 1E300", "x₂ = 1E−300"},
     "(5E299; ≈−2,5E599)",
     {"y = x² − 1E300·x + 1", kFarApart + "x₂ = 1E−300 здесь неотличим от 0"},
     "вершина (5E299; ≈−2,5E599).",
     true,
     1},
    // The equation as typed, not as its doubles: these would be x² + 2x + 1,
    // touching the axis, and 14.26x + 4.94065645841247E-324 (whose root is
    // the double 0, as the result writes it).
    {"captioned_as_typed",
     "1",
     "2",
     "1,000000000000001",
     GraphCurve::kParabola,
     {},
     "(−1; 1E−15)",
     {"y = x² + 2x + 1,000000000000001"},
     "не пересекает ось x",
     false},
    {"least_subnormal_as_typed",
     "0",
     "14,26",
     "5e-324",
     GraphCurve::kLine,
     {"x = 0"},
     "",
     {"y = 14,26x + 5E−324"},
     "Прямая y = 14,26x + 5E−324"},
    // Roots one double apart or equal as doubles: the caption says the
    // picture cannot show them apart.
    {"roots_equal_as_doubles",
     "1",
     "2",
     "0,9999999999999999999999999999999999",
     GraphCurve::kParabola,
     {"x₁ ≈ x₂ ≈ −1"},
     "(−1; −1E−34)",
     {"y = x² + 2x + 0,9999999999999999999999999999999999",
      "Корни x₁ и x₂ так близки, что рисунок не может показать их точно"},
     "не может показать их точно."},
    // D < 0 by a hair: the window as narrow as doubles near 1 allow, no
    // tick told from "1" by its 15 digits, which the caption says.
    {"vertex_a_hair_above_the_axis",
     "1",
     "-2",
     kOneAndAHair.c_str(),
     GraphCurve::kParabola,
     {},
     "(1; 1E−300)",
     {"y ≈ x² − 2x + 1", "Вершина так близко к оси x, что рисунок не может показать её точно"},
     "действительных корней нет",
     false,
     1,
     0},
};

class View : public ::testing::TestWithParam<ViewRow> {
protected:
    // The rows type and expect decimal commas, so this must be in force before GraphOfEquation
    // reads them.
    testing::ScopedNumericLocale locale_{testing::kCommaLocale};
};

void ExpectTicks(const std::vector<GraphTick>& ticks, long double lo, long double hi, int labels, const char* axis)
{
    SCOPED_TRACE(axis);
    int labelled = 0;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_GE(ticks[i].value, lo);
        EXPECT_LE(ticks[i].value, hi);
        if (i > 0) {
            EXPECT_GT(ticks[i].value, ticks[i - 1].value);
        }
        if (!ticks[i].label.empty()) {
            ++labelled;
            // Its 15 digits name it, not a neighbour: 26.999999999999998 is not "27".
            if (ticks.size() > 1) {
                const long double step = ticks[1].value - ticks[0].value;
                EXPECT_LE(std::fabs(ticks[i].value) * 1e-13L, step) << ticks[i].label;
            }
            // The value's 15 digits, with the true minus.
            std::string digits = FormatNumber(static_cast<double>(ticks[i].value));
            if (digits.starts_with('-')) {
                digits.replace(0, 1, "−");
            }
            if (const std::size_t exponent = digits.find("E-"); exponent != std::string::npos) {
                digits.replace(exponent + 1, 1, "−");
            }
            EXPECT_EQ(ticks[i].label, digits);
            EXPECT_EQ(std::count(texts.begin(), texts.end(), ticks[i].label), 0) << ticks[i].label;
            texts.push_back(ticks[i].label);
        }
    }
    EXPECT_GE(labelled, labels);
    EXPECT_LE(ticks.size(), 12U);
}

TEST_P(View, Row)
{
    const ViewRow& row = GetParam();
    const std::optional<GraphView> shown = GraphOfEquation(row.a, row.b, row.c);
    ASSERT_TRUE(shown.has_value());
    const GraphView& view = *shown;
    EXPECT_EQ(view.curve, row.curve);
    std::vector<std::string> roots;
    for (const GraphRoot& root : view.roots) {
        roots.push_back(root.label);
    }
    EXPECT_EQ(roots, row.roots);
    EXPECT_EQ(view.vertexLabel, row.vertex);
    EXPECT_EQ(view.caption, row.caption);
    EXPECT_NE(view.description.find(SpokenText(row.described)), std::string::npos) << view.description;

    // The x-axis is always inside, and x = 0 where it is near.
    ASSERT_LT(view.xMin, view.xMax);
    EXPECT_LT(view.yMin, 0);
    EXPECT_GT(view.yMax, 0);
    EXPECT_EQ(view.xMin < 0 && 0 < view.xMax, row.zeroInside);
    // The roots and the vertex inside with a margin, the curve meeting the
    // axis at each root.
    for (const GraphRoot& root : view.roots) {
        EXPECT_GE(view.XFraction(root.x), 0.05) << root.label;
        EXPECT_LE(view.XFraction(root.x), 0.95) << root.label;
        EXPECT_NEAR(view.YFraction(view.CurveAt(root.x)), view.YFraction(0), 1e-9) << root.label;
    }
    if (view.curve == GraphCurve::kParabola) {
        EXPECT_GE(view.XFraction(view.h), 0.05);
        EXPECT_LE(view.XFraction(view.h), 0.95);
        EXPECT_GE(view.YFraction(view.k), 0.05);
        EXPECT_LE(view.YFraction(view.k), 0.95);
    }
    // The shape shows: the curve over the window fills nearly half its
    // height (without real roots the rest is the gap to the axis).
    if (row.curve == GraphCurve::kParabola || row.curve == GraphCurve::kLine) {
        double lo = 1;
        double hi = 0;
        for (int i = 0; i <= 100; ++i) {
            const long double x = view.xMin + (view.xMax - view.xMin) * i / 100;
            const double y = view.YFraction(view.CurveAt(x));
            EXPECT_GE(y, 0) << "at x = " << static_cast<double>(x);
            EXPECT_LE(y, 1) << "at x = " << static_cast<double>(x);
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
        EXPECT_GT(hi - lo, 0.45);
    }
    ExpectTicks(view.xTicks, view.xMin, view.xMax, row.xLabels, "x");
    ExpectTicks(view.yTicks, view.yMin, view.yMax, row.yLabels, "y");
}

INSTANTIATE_TEST_SUITE_P(GraphView, View, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ViewRow>& row) { return std::string(row.param.name); });

class NoPicture : public ::testing::TestWithParam<NoPictureRow> {
protected:
    // The point is the separator here, which is what makes the text "1,5" unreadable as a number
    // in its row.
    testing::ScopedNumericLocale locale_{testing::kPointLocale};
};

TEST_P(NoPicture, Row)
{
    const NoPictureRow& row = GetParam();
    EXPECT_FALSE(GraphOfEquation(row.a, row.b, row.c).has_value());
}

// Nothing is drawn for an empty field, an unreadable one, or a value beyond the double range.
// 1e309 exceeds the largest double, about 1.8E308; in the last row the coefficients fit, but the
// root −b/a is -1E600.
INSTANTIATE_TEST_SUITE_P(GraphView, NoPicture,
                         ::testing::Values(NoPictureRow{"prompt_for_a", "", "1", "1"},
                                           NoPictureRow{"prompt_for_c", "1", "1", ""},
                                           NoPictureRow{"not_a_number", "1", "x", "1"},
                                           NoPictureRow{"comma_in_a_point_locale", "1,5", "1", "1"},
                                           NoPictureRow{"coefficient_overflows", "1e309", "1", "1"},
                                           NoPictureRow{"root_overflows", "1e-300", "1e300", "0"}),
                         [](const ::testing::TestParamInfo<NoPictureRow>& row) { return std::string(row.param.name); });

// A rational root or vertex coordinate whose decimal does not end is
// written as the solution writes it, "1/3", while its numerator and
// denominator take at most three digits each; a longer fraction, a decimal
// of more than four digits and an irrational value keep "≈". The values are
// the texts' own: 0.3, -0.7, 0.2 has the roots of 3, -7, 2, not of doubles.
TEST(GraphView, LabelsWriteShortFractions)
{
    const testing::ScopedNumericLocale comma{testing::kCommaLocale};
    const struct {
        const char* a;
        const char* b;
        const char* c;
        std::vector<std::string> roots;
        std::string vertex;
    } rows[] = {
        {"3", "-7", "2", {"x₁ = 2", "x₂ = 1/3"}, "(7/6; −25/12)"},
        {"0,3", "-0,7", "0,2", {"x₁ = 2", "x₂ = 1/3"}, "(7/6; −5/24)"},
        {"-9", "-6", "-1", {"x = −1/3"}, "(−1/3; 0)"},
        {"0", "3", "1", {"x = −1/3"}, ""},
        {"0", "7", "-999", {"x = 999/7"}, ""},
        {"0", "3", "-1000", {"x ≈ 333"}, ""},
        {"0", "1001", "-1", {"x ≈ 0,000999"}, ""},
        {"64", "-1", "0", {"x₁ = 0", "x₂ ≈ 0,0156"}, "(≈0,00781; ≈−0,00391)"},
        {"1", "0", "-2", {"x₁ ≈ 1,41", "x₂ ≈ −1,41"}, "(0; −2)"},
        {"3", "1", "-1", {"x₁ ≈ 0,434", "x₂ ≈ −0,768"}, "(−1/6; −13/12)"},
    };
    for (const auto& row : rows) {
        const std::optional<GraphView> view = GraphOfEquation(row.a, row.b, row.c);
        ASSERT_TRUE(view.has_value()) << row.a << ", " << row.b << ", " << row.c;
        std::vector<std::string> roots;
        for (const GraphRoot& root : view->roots) {
            roots.push_back(root.label);
        }
        EXPECT_EQ(roots, row.roots) << row.a << ", " << row.b << ", " << row.c;
        EXPECT_EQ(view->vertexLabel, row.vertex) << row.a << ", " << row.b << ", " << row.c;
    }
}

// At the precision limit the vertex stands where its label says, from the
// exact values, not from the rounded roots; the ticks, which 15 digits
// cannot tell apart there, go unlabelled, and the caption says so.
TEST(GraphView, VertexAtThePrecisionLimitStandsAtItsLabel)
{
    const testing::ScopedNumericLocale point{testing::kPointLocale};
    const std::optional<GraphView> view = GraphOfEquation("1", "191.99999999999995", "9215.9999999999952");
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->vertexLabel, "(≈−96; −6.25E−28)");
    EXPECT_NEAR(static_cast<double>(view->k), -6.25e-28, 1e-40);
    EXPECT_NEAR(static_cast<double>(view->h), -95.999999999999975, 1e-13);
    EXPECT_GT(view->YFraction(view->k), 0.05);
    EXPECT_TRUE(std::none_of(view->xTicks.begin(), view->xTicks.end(),
                             [](const GraphTick& tick) { return !tick.label.empty(); }));
    ASSERT_EQ(view->caption.size(), 2U);
    EXPECT_EQ(view->caption[1], "Корни x₁ и x₂ так близки, что рисунок не может показать их точно");
}

// What a Russian voice is given: signs and letters as words.
TEST(GraphView, SpokenText)
{
    const struct {
        const char* written;
        const char* spoken;
    } rows[] = {
        {"x₁ = −2", "икс один равно минус 2"},
        {"x₂ ≈ −3,41", "икс два примерно минус 3,41"},
        {"y = x² + 5x + 6", "игрек равно икс в квадрате плюс 5 икс плюс 6"},
        {"x = -1E−10", "икс равно минус 1 на 10 в степени минус 10"},
        {"y = 1E−300·x² − 1", "игрек равно 1 на 10 в степени минус 300 икс в квадрате минус 1"},
        {"вершина (1,5; −0,25).", "вершина (1,5; минус 0,25)."},
        {"ось x: корней нет", "ось икс: корней нет"},
        {"x₂ = 1/3", "икс два равно 1 делить на 3"},
        {"вершина (7/6; −25/12).", "вершина (7 делить на 6; минус 25 делить на 12)."},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SpokenText(row.written), row.spoken) << row.written;
    }
}

// The descriptions of x² + 5x + 6 and 3x² − 7x + 2 as a Russian voice
// speaks them: both roots of the first negative ("минус два", "минус три"),
// where "-2" would be read "два", and the fractions of the second divisions.
// The phonemes are espeak-ng's (scripts/install-deps.sh installs it for the
// tests).
TEST(GraphView, DescriptionSpeaksTheSigns)
{
    if (std::system("command -v espeak-ng >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "espeak-ng is not installed";
    }
    const testing::ScopedNumericLocale comma{testing::kCommaLocale};
    const std::optional<GraphView> view = GraphOfEquation("1", "5", "6");
    ASSERT_TRUE(view.has_value());
    const std::string path = ::testing::TempDir() + "description.txt";
    {
        std::ofstream file(path);
        file << view->description;
    }
    const auto phonemes = [](const std::string& file) {
        std::string result;
        if (FILE* pipe = popen(("espeak-ng -v ru -q -x -f '" + file + "'").c_str(), "r")) {
            std::array<char, 4096> buffer{};
            while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
                result += buffer.data();
            }
            pclose(pipe);
        }
        return result;
    };
    const std::string spoken = phonemes(path);
    EXPECT_NE(spoken.find("m;'inus dv'A"), std::string::npos) << view->description << "\n" << spoken;
    EXPECT_NE(spoken.find("m;'inus tR;'i"), std::string::npos) << view->description << "\n" << spoken;
    // The hyphen loses the sign: the check above would catch it.
    {
        std::ofstream file(path);
        file << "x₁ = -2";
    }
    EXPECT_EQ(phonemes(path).find("m;'inus"), std::string::npos);
    // A fraction is read as a division, "1 делить на 3", where "1/3" would
    // be read "один слэш три".
    const std::optional<GraphView> fractions = GraphOfEquation("3", "-7", "2");
    ASSERT_TRUE(fractions.has_value());
    {
        std::ofstream file(path);
        file << fractions->description;
    }
    const std::string fractionsSpoken = phonemes(path);
    EXPECT_NE(fractionsSpoken.find("ojd;'in d;il;'it; n@ tR;'i"), std::string::npos) << fractionsSpoken;
    EXPECT_EQ(fractionsSpoken.find("sl'E"), std::string::npos) << fractionsSpoken;
}

// Ticks are written with the separator of the moment.
TEST(GraphView, TicksFollowTheSeparator)
{
    // Works the picture out anew on each call, so the labels follow the locale in force at that
    // moment. A tick without a label would show as an extra blank in the joined text.
    const auto labels = [] {
        std::string text;
        const std::optional<GraphView> view = GraphOfEquation("1", "-3", "2");
        for (const GraphTick& tick : view->xTicks) {
            text += tick.label + " ";
        }
        return text;
    };
    const testing::ScopedNumericLocale point{testing::kPointLocale};
    EXPECT_EQ(labels(), "0 0.5 1 1.5 2 2.5 3 ");
    // Stacked on the point guard in the same scope; C++ destroys the two in reverse order, this
    // one first.
    const testing::ScopedNumericLocale comma{testing::kCommaLocale};
    EXPECT_EQ(labels(), "0 0,5 1 1,5 2 2,5 3 ");
}

}  // namespace
}  // namespace quadroots::solver
