/*
 * Lays out, places and paints the graph of an equation, and gives it a widget that shows it and
 * copies it as an image. PaintGraph makes a GraphPainter, which first has PlaceGraph settle
 * everything: the caption's height fixes the plot, then TextPlacer finds the dots, the vertex and
 * the texts' boxes. GraphPlacement carries these to the drawing steps, and both sides turn values
 * into pixels through PlotPoint, so texts and lines agree. The order of placing matters, since a
 * text keeps clear of those before it. The widget's paint event and its copied picture share this
 * one path.
 */
#include "ui/equation_graph.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "app/handler_guard.h"

namespace quadroots::ui {
namespace {

using solver::GraphCurve;
using solver::GraphView;

constexpr int kPadding = 6;      // between the area's edge and the plot, in pixels
constexpr qreal kDotRadius = 4;  // of a root's dot
constexpr qreal kGap = 3;        // between a mark and its text

// A line of the caption as drawn: whole, to be wrapped, or cut to the width.
QString CaptionLine(const QFontMetrics& metrics, const std::string& line, int width, bool cut)
{
    return cut ? metrics.elidedText(QString::fromUtf8(line), Qt::ElideRight, width) : QString::fromUtf8(line);
}

// Moves `box` inside `bounds` where it sticks out (a box larger than the
// bounds keeps its top-left corner inside).
QRectF KeptInside(QRectF box, const QRectF& bounds)
{
    // Right and bottom are pulled in before left and top, so the top-left corner wins for a box
    // that does not fit: one 120 wide at 10, in bounds from 0 to 100, moves to -20 and then to 0.
    box.moveRight(std::min(box.right(), bounds.right()));
    box.moveBottom(std::min(box.bottom(), bounds.bottom()));
    box.moveLeft(std::max(box.left(), bounds.left()));
    box.moveTop(std::max(box.top(), bounds.top()));
    return box;
}

// A text box of one line, its reference point where `anchor` says:
// Qt::AlignLeft puts the box right of x, Qt::AlignRight left of it,
// Qt::AlignHCenter around it; Qt::AlignTop below y, Qt::AlignBottom above it,
// Qt::AlignVCenter around it.
QRectF TextBox(const QFontMetrics& metrics, const QString& text, QPointF at, Qt::Alignment anchor)
{
    // Four pixels wider than the text, which is later drawn centred, so two pixels of background
    // stay on either side.
    const QSizeF size(metrics.horizontalAdvance(text) + 4, metrics.height());
    QPointF corner = at;
    if (anchor & Qt::AlignRight) {
        corner.rx() -= size.width();
    } else if (anchor & Qt::AlignHCenter) {
        corner.rx() -= size.width() / 2;
    }
    if (anchor & Qt::AlignBottom) {
        corner.ry() -= size.height();
    } else if (anchor & Qt::AlignVCenter) {
        corner.ry() -= size.height() / 2;
    }
    return {corner, size};
}

// Distance from `point` to the nearest point of `box`.
qreal Distance(const QRectF& box, QPointF point)
{
    // Zero wins while the point is within the box's span, so a point inside has distance 0. For a
    // box from 10 to 30 and a point at 4, dx is 6.
    const qreal dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const qreal dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return std::hypot(dx, dy);
}

// Places the plot's texts one by one, each in the first of its candidate
// boxes that breaks none of the rules of GraphPlacement.
class TextPlacer {
public:
    TextPlacer(const GraphView& view, const QFont& font, GraphPlacement& placement)
        : view_(view), metrics_(font), placement_(placement)
    {
    }

    // The dots, the vertex and their marks come first, because the texts must avoid them. Each
    // text placed then takes room from the later ones. The roots and the vertex get their texts
    // even where no box is free; axis names and numbers may be left out.
    void PlaceAll()
    {
        const qreal y = AxisY();
        for (const solver::GraphRoot& root : view_.roots) {
            placement_.dots.emplace_back(At(root.x, 0).x(), y);
        }
        if (view_.curve == GraphCurve::kParabola) {
            const QPointF vertex = At(view_.h, view_.k);
            // A vertex closer than 8 pixels to a dot gets neither square nor text, as with a
            // double root, where the two share one point.
            const auto onDot = [&](QPointF dot) { return std::hypot(dot.x() - vertex.x(), dot.y() - vertex.y()) < 8; };
            if (std::none_of(placement_.dots.begin(), placement_.dots.end(), onDot)) {
                placement_.vertex = vertex;
            }
        }
        // A mark reserves 10 by 10 pixels around its centre, one pixel more on each side than the
        // dot's radius of 4.
        const QPointF reach(kDotRadius + 1, kDotRadius + 1);
        for (const QPointF dot : placement_.dots) {
            marks_.emplace_back(dot - reach, dot + reach);
        }
        if (placement_.vertex) {
            marks_.emplace_back(*placement_.vertex - reach, *placement_.vertex + reach);
        }
        for (std::size_t i = 0; i < view_.roots.size(); ++i) {
            RootText(i);
        }
        if (placement_.vertex) {
            VertexText();
        }
        AxisNames();
        XTicks();
        YTicks();
    }

private:
    [[nodiscard]] const QRectF& Plot() const { return placement_.layout.plot; }
    [[nodiscard]] QPointF At(long double x, long double y) const { return PlotPoint(Plot(), view_, x, y); }
    [[nodiscard]] qreal AxisY() const { return At(0, 0).y(); }
    [[nodiscard]] qreal AxisX() const { return At(0, 0).x(); }
    [[nodiscard]] qreal LineHeight() const { return metrics_.height(); }

    // Whether the curve passes through `box`, sampled every two pixels
    // across it: a point inside, or points above and below it.
    [[nodiscard]] bool CrossesCurve(const QRectF& box) const
    {
        if (view_.curve == GraphCurve::kNone) {
            return false;
        }
        const QRectF near = box.adjusted(-2, -2, 2, 2);
        if (view_.curve == GraphCurve::kXAxis) {
            return near.top() <= AxisY() && AxisY() <= near.bottom();
        }
        bool above = false;
        bool below = false;
        // Rounded up, with the last column held to the right edge: a width of 41 gives columns at
        // 0, 2 and so on to 40, then 41.
        const int samples = static_cast<int>(std::ceil(near.width() / 2));
        for (int i = 0; i <= samples; ++i) {
            const qreal column = std::min(near.left() + 2 * i, near.right());
            const long double value = view_.xMin + static_cast<long double>((column - Plot().left()) / Plot().width()) *
                                                       (view_.xMax - view_.xMin);
            const qreal y = At(value, view_.CurveAt(value)).y();
            above = above || y < near.top();
            below = below || y > near.bottom();
            // A steep curve can jump over the box between two columns. Once it has been both above
            // and below, it must have passed through.
            if ((y >= near.top() && y <= near.bottom()) || (above && below)) {
                return true;
            }
        }
        return false;
    }

    // One pixel is added on each side for the line itself. The x-axis always counts, the y-axis
    // only when the view has it.
    [[nodiscard]] bool CrossesAxis(const QRectF& box) const
    {
        const auto across = [](qreal line, qreal low, qreal high) { return low - 1 <= line && line <= high + 1; };
        return across(AxisY(), box.top(), box.bottom()) ||
               (view_.TakesInZero() && across(AxisX(), box.left(), box.right()));
    }

    // Whether `box` may take a text: `offCurve` asks it to keep off the curve too.
    [[nodiscard]] bool Free(const QRectF& box, bool offCurve) const
    {
        if (!Plot().contains(box) || CrossesAxis(box) || (offCurve && CrossesCurve(box))) {
            return false;
        }
        // Widened by 2 pixels sideways and 1 up and down, so that neighbours keep a gap. Texts
        // already placed block a box just as the marks do.
        const QRectF spaced = box.adjusted(-2, -1, 2, 1);
        const auto apart = [&](const QRectF& other) { return !other.intersects(spaced); };
        return std::all_of(marks_.begin(), marks_.end(), apart) &&
               std::all_of(placement_.texts.begin(), placement_.texts.end(),
                           [&](const GraphText& text) { return apart(text.box); });
    }

    // Takes the first free box of `boxes`, off the curve where one is; false
    // where none is free.
    bool Take(const std::vector<QRectF>& boxes, const QString& text, GraphTextKind kind, std::size_t index = 0,
              const std::function<bool(const QRectF&)>& also = {}, bool onCurve = true)
    {
        // The whole list is tried off the curve before a box on it is accepted, so a distant clear
        // box beats a near one that the curve crosses. With `onCurve` false there is no second
        // round. The other rules, `also` included, hold in both.
        for (const bool offCurve : {true, false}) {
            if (!offCurve && !onCurve) {
                break;
            }
            for (const QRectF& box : boxes) {
                if (Free(box, offCurve) && (!also || also(box))) {
                    placement_.texts.push_back({box, text, kind, index});
                    return true;
                }
            }
        }
        return false;
    }

    [[nodiscard]] QRectF Box(const QString& text, QPointF at, Qt::Alignment anchor) const
    {
        return TextBox(metrics_, text, at, anchor);
    }

    // Below or above the axis, under the dot, then beside it outwards and
    // inwards, a line further away each round.
    void RootText(std::size_t i)
    {
        const QString text = QString::fromUtf8(view_.roots[i].label);
        const QPointF dot = placement_.dots[i];
        // With a single root there is no neighbour to avoid: outwards means left, and `nearer`
        // accepts every box. With two, 1 - i is the index of the other.
        const std::optional<QPointF> other =
            placement_.dots.size() == 2 ? std::optional<QPointF>(placement_.dots[1 - i]) : std::nullopt;
        const bool outLeft = !other || other->x() >= dot.x();
        std::vector<QRectF> boxes;
        for (int level = 0; level < 4; ++level) {
            // The depth is 7 pixels plus 0 to 3 lines of text, below the axis before above it: 4 *
            // 2 * 3 = 24 candidates.
            const qreal depth = kDotRadius + kGap + level * LineHeight();
            for (const qreal dy : {depth, -depth}) {
                const Qt::Alignment vertical = dy > 0 ? Qt::AlignTop : Qt::AlignBottom;
                const QPointF at(dot.x(), dot.y() + dy);
                boxes.push_back(Box(text, at, Qt::AlignHCenter | vertical));
                const qreal side = kDotRadius + kGap + 1;
                boxes.push_back(Box(text, at + QPointF(outLeft ? -side : side, 0),
                                    (outLeft ? Qt::AlignRight : Qt::AlignLeft) | vertical));
                boxes.push_back(Box(text, at + QPointF(outLeft ? side : -side, 0),
                                    (outLeft ? Qt::AlignLeft : Qt::AlignRight) | vertical));
            }
        }
        // Between two dots a text could be read as the wrong root's, so its box must be strictly
        // closer to its own dot.
        const auto nearer = [&](const QRectF& box) { return !other || Distance(box, dot) < Distance(box, *other); };
        if (!Take(boxes, text, GraphTextKind::kRoot, i, nearer)) {
            // A root is not left without its text: where no candidate passes, the first is used
            // anyway, moved inside the plot, even over the curve or a mark. Later texts still keep
            // clear of it.
            placement_.texts.push_back({KeptInside(boxes.front(), Plot()), text, GraphTextKind::kRoot, i});
        }
    }

    // Away from the arms first, then beside, then toward them.
    void VertexText()
    {
        const QString text = QString::fromUtf8(view_.vertexLabel);
        const QPointF vertex = *placement_.vertex;
        // Screen rows count downwards, so +1 means below the vertex, away from arms that open
        // upwards (a > 0).
        const qreal away = view_.a > 0 ? 1 : -1;
        std::vector<QRectF> boxes;
        for (int level = 0; level < 3; ++level) {
            const qreal distance = kDotRadius + kGap + level * LineHeight();
            const Qt::Alignment awayAnchor = away > 0 ? Qt::AlignTop : Qt::AlignBottom;
            const Qt::Alignment towardAnchor = away > 0 ? Qt::AlignBottom : Qt::AlignTop;
            boxes.push_back(Box(text, vertex + QPointF(0, away * distance), Qt::AlignHCenter | awayAnchor));
            boxes.push_back(Box(text, vertex + QPointF(distance, 0), Qt::AlignLeft | Qt::AlignVCenter));
            boxes.push_back(Box(text, vertex - QPointF(distance, 0), Qt::AlignRight | Qt::AlignVCenter));
            boxes.push_back(Box(text, vertex + QPointF(distance, away * distance), Qt::AlignLeft | awayAnchor));
            // The subtraction undoes the inner minus: with a distance of 7 and `away` 1 the point
            // is 7 to the left and 7 below, mirroring the box before.
            boxes.push_back(Box(text, vertex - QPointF(distance, -away * distance), Qt::AlignRight | awayAnchor));
            boxes.push_back(Box(text, vertex - QPointF(0, away * distance), Qt::AlignHCenter | towardAnchor));
        }
        if (!Take(boxes, text, GraphTextKind::kVertex)) {
            placement_.texts.push_back({KeptInside(boxes.front(), Plot()), text, GraphTextKind::kVertex});
        }
    }

    void AxisNames()
    {
        const QString x = QStringLiteral("x");
        // By the arrow, or where the y-axis stands there, just left of it.
        std::vector<QRectF> boxes;
        for (const qreal rise : {kGap, kGap + LineHeight()}) {
            for (const qreal from : {Plot().right() - 2, Plot().right() - 14, AxisX() - kGap - 2}) {
                const QPointF end(from, AxisY());
                boxes.push_back(Box(x, end - QPointF(0, rise), Qt::AlignRight | Qt::AlignBottom));
                boxes.push_back(Box(x, end + QPointF(0, rise), Qt::AlignRight | Qt::AlignTop));
            }
        }
        // The result is not used: an axis name that finds no free box is simply left out.
        Take(boxes, x, GraphTextKind::kAxisName);
        if (view_.TakesInZero()) {
            const QString y = QStringLiteral("y");
            const QPointF top(AxisX(), Plot().top());
            // Seven pixels to the side clears the arrowhead, which reaches 3 pixels from the axis;
            // the second pair starts 12 pixels lower.
            Take({Box(y, top + QPointF(kGap + 4, 0), Qt::AlignLeft | Qt::AlignTop),
                  Box(y, top - QPointF(kGap + 4, 0), Qt::AlignRight | Qt::AlignTop),
                  Box(y, top + QPointF(kGap + 4, 12), Qt::AlignLeft | Qt::AlignTop),
                  Box(y, top + QPointF(-kGap - 4, 12), Qt::AlignRight | Qt::AlignTop)},
                 y, GraphTextKind::kAxisName);
        }
    }

    // Under the axis or above it, kept inside the plot; 0 by the origin,
    // once for both axes.
    [[nodiscard]] std::vector<QRectF> XTickBoxes(const solver::GraphTick& tick, const QString& text) const
    {
        const qreal axis = AxisY();
        if (tick.value == 0 && view_.TakesInZero()) {
            // Clear of a dot there.
            std::vector<QRectF> boxes;
            const QPointF origin(AxisX(), axis);
            // At a gap of 3 the text would run into the mark of a dot at the origin, which reaches
            // 5 pixels; at 3 + 4 + 2 = 9 it is clear.
            for (const qreal gap : {kGap, kGap + kDotRadius + 2}) {
                boxes.push_back(Box(text, origin + QPointF(-gap, gap), Qt::AlignRight | Qt::AlignTop));
                boxes.push_back(Box(text, origin + QPointF(gap, gap), Qt::AlignLeft | Qt::AlignTop));
                boxes.push_back(Box(text, origin + QPointF(-gap, -gap), Qt::AlignRight | Qt::AlignBottom));
                boxes.push_back(Box(text, origin + QPointF(gap, -gap), Qt::AlignLeft | Qt::AlignBottom));
            }
            return boxes;
        }
        const qreal x = At(tick.value, 0).x();
        const QRectF below = Box(text, {x, axis + kGap}, Qt::AlignHCenter | Qt::AlignTop);
        const QRectF above = Box(text, {x, axis - kGap}, Qt::AlignHCenter | Qt::AlignBottom);
        // The moved boxes matter near the plot's sides, where half of a centred number would stick
        // out and Free() would refuse it.
        return {below, above, KeptInside(below, Plot()), KeptInside(above, Plot())};
    }

    // Beside the y-axis, on the side with more room first; without the
    // axis, by the plot's left edge or else its right.
    [[nodiscard]] std::vector<QRectF> YTickBoxes(const solver::GraphTick& tick, const QString& text) const
    {
        const qreal y = At(0, tick.value).y();
        if (!view_.TakesInZero()) {
            return {Box(text, {Plot().left() + 1, y}, Qt::AlignLeft | Qt::AlignVCenter),
                    Box(text, {Plot().right() - 1, y}, Qt::AlignRight | Qt::AlignVCenter)};
        }
        const QRectF left = Box(text, {AxisX() - kGap, y}, Qt::AlignRight | Qt::AlignVCenter);
        const QRectF right = Box(text, {AxisX() + kGap, y}, Qt::AlignLeft | Qt::AlignVCenter);
        return AxisX() > Plot().center().x() ? std::vector{left, right} : std::vector{right, left};
    }

    // The numbers of one axis: off the curve where they can be, over it (on
    // their backgrounds) only while the axis has fewer than two.
    void Ticks(const std::vector<solver::GraphTick>& ticks, GraphTextKind kind)
    {
        std::vector<bool> placed(ticks.size(), false);
        int count = 0;
        // The first round places only numbers clear of the curve. The second returns to those left
        // over and stops once two are placed, so after one success in the first round it adds at
        // most one more.
        for (const bool onCurve : {false, true}) {
            for (std::size_t i = 0; i < ticks.size() && (!onCurve || count < 2); ++i) {
                const solver::GraphTick& tick = ticks[i];
                // A tick without a label gets no text, though Grid() still draws its line. The
                // y-axis's 0 is left to the x-axis's numbers.
                if (placed[i] || tick.label.empty() || (kind == GraphTextKind::kYTick && tick.value == 0)) {
                    continue;
                }
                const QString text = QString::fromUtf8(tick.label);
                const std::vector<QRectF> boxes =
                    kind == GraphTextKind::kXTick ? XTickBoxes(tick, text) : YTickBoxes(tick, text);
                placed[i] = Take(boxes, text, kind, i, {}, onCurve);
                count += static_cast<int>(placed[i]);
            }
        }
    }

    void XTicks() { Ticks(view_.xTicks, GraphTextKind::kXTick); }
    void YTicks() { Ticks(view_.yTicks, GraphTextKind::kYTick); }

    const GraphView& view_;
    QFontMetrics metrics_;
    GraphPlacement& placement_;
    std::vector<QRectF> marks_;  // the dots and the vertex's square
};

// Everything drawn into one area, in order: background, caption, grid,
// axes, curve, texts, marks.
class GraphPainter {
public:
    // All placing is done here, before anything is drawn. The painter gets the font the texts were
    // measured with, so they fit their boxes. The view and the palette are held by reference and
    // must outlive this object.
    GraphPainter(QPainter& painter, const QRect& area, const GraphView& view, const QPalette& palette,
                 const QFont& font)
        : painter_(painter), view_(view), palette_(palette), metrics_(font), placement_(PlaceGraph(area, view, font))
    {
        painter_.setFont(font);
    }

    // `area` must be the one the constructor was given, since the layout was worked out from it.
    void Paint(const QRect& area)
    {
        const GraphLayout& layout = placement_.layout;
        painter_.fillRect(area, palette_.color(QPalette::Base));
        painter_.setPen(palette_.color(QPalette::Text));
        int top = layout.caption.top();
        for (const std::string& line : view_.caption) {
            const QRect box(layout.caption.left(), top, layout.caption.width(), layout.caption.bottom() - top);
            const QString text = CaptionLine(metrics_, line, layout.caption.width(), layout.captionCut);
            const int flags = layout.captionCut ? Qt::TextDontClip : Qt::TextWordWrap | Qt::TextDontClip;
            // The next line starts below the measured height of this one, which may have wrapped
            // to several rows. QRect's bottom() is the last row inside, hence the + 1.
            top = painter_.boundingRect(box, flags, text).bottom() + 1;
            painter_.drawText(box, flags, text);
        }
        // From here on drawing is held to the plot, so a curve that leaves the view's range cannot
        // run over the caption. PaintGraph's restore lifts this clip.
        painter_.setClipRect(layout.plot);
        Grid();
        Axes();
        Curve();
        Texts();
        Marks();
    }

private:
    [[nodiscard]] QPointF At(long double x, long double y) const { return PlotPoint(Plot(), view_, x, y); }
    [[nodiscard]] const QRectF& Plot() const { return placement_.layout.plot; }
    [[nodiscard]] QColor Text() const { return palette_.color(QPalette::Text); }
    [[nodiscard]] qreal AxisY() const { return At(0, 0).y(); }
    [[nodiscard]] qreal AxisX() const { return At(0, 0).x(); }

    void Line(QPointF from, QPointF to) { painter_.drawLine(from, to); }

    void Grid()
    {
        // A sixth of the way from the background to the text: seen, not
        // read. The grid and the axes are drawn without antialiasing, so
        // each line covers whole device pixels, sharp at any scale.
        const QColor base = palette_.color(QPalette::Base);
        const QColor text = Text();
        // With a white background and black text each channel is (255 * 5 + 0) / 6 = 212, a light
        // grey.
        painter_.setPen(QPen(QColor((base.red() * 5 + text.red()) / 6, (base.green() * 5 + text.green()) / 6,
                                    (base.blue() * 5 + text.blue()) / 6),
                             1));
        for (const solver::GraphTick& tick : view_.xTicks) {
            const qreal x = At(tick.value, 0).x();
            Line({x, Plot().top()}, {x, Plot().bottom()});
        }
        for (const solver::GraphTick& tick : view_.yTicks) {
            const qreal y = At(0, tick.value).y();
            Line({Plot().left(), y}, {Plot().right(), y});
        }
    }

    void Axes()
    {
        painter_.setPen(QPen(Text(), 1));
        painter_.setBrush(Text());
        const qreal y = AxisY();
        Line({Plot().left(), y}, {Plot().right(), y});
        Arrow({Plot().right(), y}, {-1, 0});
        if (view_.TakesInZero()) {
            const qreal x = AxisX();
            Line({x, Plot().top()}, {x, Plot().bottom()});
            Arrow({x, Plot().top()}, {0, 1});
        }
    }

    // A small arrowhead with its tip at `tip`, pointing against `back`.
    void Arrow(QPointF tip, QPointF back)
    {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
        // Swapping x and y gives a right angle only when `back` is horizontal or vertical, as both
        // callers have it. For {-1, 0} the side is {0, -1}, and the corners lie at (-7, -3) and
        // (-7, 3) from the tip.
        const QPointF side(back.y(), back.x());
        const QPointF points[] = {tip, tip + back * 7 + side * 3, tip + back * 7 - side * 3};
        painter_.drawPolygon(points, 3);
        painter_.restore();
    }

    void Curve()
    {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setBrush(Qt::NoBrush);
        const QColor colour = palette_.color(QPalette::Highlight);
        const long double lo = view_.xMin;
        const long double hi = view_.xMax;
        if (view_.curve == GraphCurve::kParabola) {
            // A parabola's arc is exactly the quadratic Bezier curve whose
            // control point is where the tangents at its ends meet.
            const long double slope = 2 * view_.a * (lo - view_.h);
            QPainterPath path(At(lo, view_.CurveAt(lo)));
            // For y = x * x from -1 to 3 the slope at the left end is -2, so the control point is
            // at x = 1, y = 1 - 2 * 4 / 2 = -3. The right end's tangent passes there too: 9 - 6 *
            // 2 = -3.
            path.quadTo(At((lo + hi) / 2, view_.CurveAt(lo) + slope * (hi - lo) / 2), At(hi, view_.CurveAt(hi)));
            painter_.setPen(QPen(colour, 2));
            painter_.drawPath(path);
        } else if (view_.curve == GraphCurve::kLine) {
            painter_.setPen(QPen(colour, 2));
            Line(At(lo, view_.CurveAt(lo)), At(hi, view_.CurveAt(hi)));
        } else if (view_.curve == GraphCurve::kXAxis) {
            // This curve lies exactly on the axis, so it is drawn 3 pixels wide to show over that
            // line of 1.
            painter_.setPen(QPen(colour, 3));
            Line({Plot().left(), AxisY()}, {Plot().right(), AxisY()});
        }
        painter_.restore();
    }

    void Texts()
    {
        const QColor base = palette_.color(QPalette::Base);
        painter_.setPen(Text());
        for (const GraphText& text : placement_.texts) {
            // The background covers the grid, and the curve where a text had to go over it, so the
            // text stays readable.
            painter_.fillRect(text.box, base);
            painter_.drawText(text.box, Qt::AlignCenter, text.text);
        }
    }

    void Marks()
    {
        const QColor base = palette_.color(QPalette::Base);
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setPen(QPen(base, 1));
        painter_.setBrush(Text());
        for (const QPointF dot : placement_.dots) {
            painter_.drawEllipse(dot, kDotRadius, kDotRadius);
        }
        if (placement_.vertex) {
            painter_.setPen(QPen(Text(), 1.5));
            painter_.setBrush(base);
            painter_.drawRect(QRectF(*placement_.vertex - QPointF(3.5, 3.5), QSizeF(7, 7)));
        }
        painter_.restore();
    }

    QPainter& painter_;
    const GraphView& view_;
    const QPalette& palette_;
    QFontMetrics metrics_;
    GraphPlacement placement_;
};

}  // namespace

GraphLayout LayOutGraph(const QRect& area, const GraphView& view, const QFont& font)
{
    const QFontMetrics metrics(font);
    const QRect inner = area.adjusted(kPadding, kPadding / 2, -kPadding, -kPadding);
    // Measures the lines with the same wrapping and cutting that Paint() draws them with;
    // otherwise the caption could run into the plot. The rectangle is 65536 high so that only its
    // width limits the text.
    const auto height = [&](bool cut) {
        int sum = 0;
        for (const std::string& line : view.caption) {
            sum += metrics
                       .boundingRect(QRect(0, 0, inner.width(), 1 << 16), cut ? 0 : Qt::TextWordWrap,
                                     CaptionLine(metrics, line, inner.width(), cut))
                       .height();
        }
        return sum;
    };
    // The wrapped caption may take up to a third of the area's height: in an area 240 high, 80
    // pixels stay wrapped and 81 are cut. The height is then measured again for the form chosen.
    const bool cut = height(false) > area.height() / 3;
    const QRect caption(inner.left(), inner.top(), inner.width(), height(cut));
    // In an area 220 high the inner rows run from 3 to 213. A caption of 30 ends at row 32, so the
    // plot starts at 39 and is 213 - 32 - 6 = 175 high, ending at row 213. A caption that leaves
    // no room gives a height of 0, not a negative one.
    return {caption,
            QRectF(QRect(inner.left(), caption.bottom() + 1 + kPadding, inner.width(),
                         std::max(0, inner.bottom() - caption.bottom() - kPadding))),
            cut};
}

GraphPlacement PlaceGraph(const QRect& area, const GraphView& view, const QFont& font)
{
    GraphPlacement placement{LayOutGraph(area, view, font), {}, std::nullopt, {}};
    TextPlacer(view, font, placement).PlaceAll();
    return placement;
}

QPointF PlotPoint(const QRectF& plot, const GraphView& view, long double x, long double y)
{
    // y is turned over, as screen rows count downwards: fraction 0 is the plot's bottom edge and 1
    // its top. In a plot from 39 to 214 a fraction of 0.25 gives 214 - 43.75 = 170.25.
    return {plot.left() + view.XFraction(x) * plot.width(), plot.bottom() - view.YFraction(y) * plot.height()};
}

void PaintGraph(QPainter& painter, const QRect& area, const GraphView& view, const QPalette& palette, const QFont& font)
{
    painter.save();
    // The caption is drawn with TextDontClip, so this clip is what holds it to the area. The
    // restore below also gives the caller back its font, pen and brush.
    painter.setClipRect(area);
    GraphPainter(painter, area, view, palette, font).Paint(area);
    painter.restore();
}

EquationGraph::EquationGraph(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("График уравнения"));
    setFocusPolicy(Qt::StrongFocus);
    // Hidden explicitly, so that showing the parent does not show it as well; Show() reveals it
    // once there is a view.
    setVisible(false);
}

void EquationGraph::SetSolution(const std::array<std::string, 3>& texts,
                                const std::optional<solver::Solution>& solution)
{
    const auto& [a, b, c] = texts;
    Show(solution ? std::optional(solver::GraphOfSolution(a, b, c, *solution)) : std::nullopt);
}

void EquationGraph::Show(std::optional<solver::GraphView> view)
{
    view_ = std::move(view);
    setAccessibleDescription(view_ ? QString::fromUtf8(view_->description) : QString());
    // Reads back the description just set, so it must come after it. Without a view both are empty
    // and no old tooltip remains.
    setToolTip(accessibleDescription());
    setVisible(view_.has_value());
    update();
}

QImage EquationGraph::Picture(QSize size) const
{
    const qreal ratio = devicePixelRatioF();
    // `size` is in logical pixels: 600 by 440 at a ratio of 1.5 makes 900 by 660. The ratio is set
    // on the image before a painter opens on it, so PaintGraph still works in logical coordinates.
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Base));
    if (view_) {
        QPainter painter(&image);
        PaintGraph(painter, QRect(QPoint(0, 0), size), *view_, palette(), font());
    }
    return image;
}

// Room for the texts to stand apart, as on a page.
QSize EquationGraph::CopySize() const { return size().expandedTo({600, 440}); }

// The graph is laid out afresh at the copy's size, not scaled up: a widget of 300 by 500 gives a
// picture of 600 by 500.
void EquationGraph::CopyPicture() const { QApplication::clipboard()->setImage(Picture(CopySize())); }

std::unique_ptr<QMenu> EquationGraph::CreateContextMenu()
{
    // The widget is the menu's parent, but the caller owns it. Deleted through the pointer, the
    // menu takes itself off the parent's list of children, so it is not deleted twice.
    auto menu = std::make_unique<QMenu>(this);
    QAction* copy =
        menu->addAction(QStringLiteral("Копировать рисунок"), this, app::Guarded([this] { CopyPicture(); }));
    copy->setShortcut(QKeySequence::Copy);
    return menu;
}

QSize EquationGraph::sizeHint() const { return {300, 220}; }

QSize EquationGraph::minimumSizeHint() const { return {140, 120}; }

void EquationGraph::paintEvent(QPaintEvent* /*event*/)
{
    if (!view_) {
        return;
    }
    QStylePainter painter(this);
    PaintGraph(painter, rect(), *view_, palette(), font());
    // PaintGraph has restored the painter, so the focus frame is not clipped to the plot. It comes
    // last, to lie over the graph's background.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        option.backgroundColor = palette().color(QPalette::Base);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

void EquationGraph::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu = CreateContextMenu();
    // From the keyboard the menu opens over the picture's middle.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(rect().center());
    menu->exec(at);
}

void EquationGraph::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopyPicture();
    } else if (event->key() == Qt::Key_Menu ||
               (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, rect().center(), mapToGlobal(rect().center()));
        contextMenuEvent(&menu);
    } else {
        // Other keys must go to the base class, which ignores those it has no use for, so that
        // they reach the parent.
        QWidget::keyPressEvent(event);
    }
}

}  // namespace quadroots::ui
