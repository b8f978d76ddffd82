#include "ui/equation_graph.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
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

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// A line of the caption as drawn: whole, to be wrapped, or cut to the width.
QString CaptionLine(const QFontMetrics& metrics, const std::string& line, int width, bool cut)
{
    return cut ? metrics.elidedText(FromUtf8(line), Qt::ElideRight, width) : FromUtf8(line);
}

// Moves `box` inside `bounds` where it sticks out (a box larger than the
// bounds keeps its top-left corner inside).
QRectF KeptInside(QRectF box, const QRectF& bounds)
{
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

// Everything drawn into one area, in order: background, caption, grid,
// axes, tick texts, curve, marks and their texts.
class GraphPainter {
public:
    GraphPainter(QPainter& painter, const QRect& area, const GraphView& view, const QPalette& palette,
                 const QFont& font)
        : painter_(painter), view_(view), palette_(palette), metrics_(font), layout_(LayOutGraph(area, view, font))
    {
        painter_.setFont(font);
    }

    void Paint(const QRect& area)
    {
        painter_.fillRect(area, palette_.color(QPalette::Base));
        painter_.setPen(palette_.color(QPalette::Text));
        int top = layout_.caption.top();
        for (const std::string& line : view_.caption) {
            const QRect box(layout_.caption.left(), top, layout_.caption.width(), layout_.caption.bottom() - top);
            const QString text = CaptionLine(metrics_, line, layout_.caption.width(), layout_.captionCut);
            const int flags = layout_.captionCut ? Qt::TextDontClip : Qt::TextWordWrap | Qt::TextDontClip;
            top = painter_.boundingRect(box, flags, text).bottom() + 1;
            painter_.drawText(box, flags, text);
        }
        painter_.setClipRect(layout_.plot);
        Grid();
        Axes();
        MarkTexts();
        TickTexts();
        Curve();
        Marks();
    }

private:
    [[nodiscard]] QPointF At(long double x, long double y) const { return PlotPoint(layout_.plot, view_, x, y); }
    [[nodiscard]] const QRectF& Plot() const { return layout_.plot; }
    [[nodiscard]] QColor Text() const { return palette_.color(QPalette::Text); }
    [[nodiscard]] bool YAxisShown() const { return view_.xMin <= 0 && 0 <= view_.xMax; }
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
        Letter(QStringLiteral("x"), {Plot().right() - 2, y - kGap}, Qt::AlignRight | Qt::AlignBottom);
        if (YAxisShown()) {
            const qreal x = AxisX();
            Line({x, Plot().top()}, {x, Plot().bottom()});
            Arrow({x, Plot().top()}, {0, 1});
            Letter(QStringLiteral("y"), {x + kGap + 4, Plot().top()}, Qt::AlignLeft | Qt::AlignTop);
        }
    }

    // An axis's name by its arrow, kept clear of the other texts.
    void Letter(const QString& name, QPointF at, Qt::Alignment anchor)
    {
        const QRectF box = TextBox(metrics_, name, at, anchor);
        DrawText(box, name);
        avoided_.push_back(box);
    }

    // A small arrowhead with its tip at `tip`, pointing against `back`.
    void Arrow(QPointF tip, QPointF back)
    {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
        const QPointF side(back.y(), back.x());
        const QPointF points[] = {tip, tip + back * 7 + side * 3, tip + back * 7 - side * 3};
        painter_.drawPolygon(points, 3);
        painter_.restore();
    }

    void DrawText(const QRectF& box, const QString& text)
    {
        painter_.setPen(Text());
        painter_.drawText(box, Qt::AlignCenter, text);
    }

    // Whether the curve passes through `box`: sampled across it, a point
    // inside, or points above and below it.
    [[nodiscard]] bool CrossesCurve(const QRectF& box) const
    {
        if (view_.curve == GraphCurve::kNone) {
            return false;
        }
        if (view_.curve == GraphCurve::kXAxis) {
            return box.top() <= AxisY() + 2 && AxisY() - 2 <= box.bottom();
        }
        bool above = false;
        bool below = false;
        constexpr int kSamples = 12;
        for (int i = 0; i <= kSamples; ++i) {
            const qreal x = box.left() + box.width() * i / kSamples;
            const long double value =
                view_.xMin + static_cast<long double>((x - Plot().left()) / Plot().width()) * (view_.xMax - view_.xMin);
            const qreal y = At(value, view_.CurveAt(value)).y();
            above = above || y < box.top() - 2;
            below = below || y > box.bottom() + 2;
            if ((y >= box.top() - 2 && y <= box.bottom() + 2) || (above && below)) {
                return true;
            }
        }
        return false;
    }

    // Places the text of a mark in the first of the boxes around it that
    // stays inside the plot, off the curve and off the other marks and
    // texts; where none does, a root's text goes over the curve, in the
    // first box clear of the marks or else the first moved inside, while
    // the vertex's text is left to the description and the help text.
    void Place(const QString& text, QPointF mark, qreal distance, std::initializer_list<Qt::Alignment> anchors,
               bool needed)
    {
        std::optional<QRectF> chosen;
        for (const bool offCurve : {true, false}) {
            if (!offCurve && !needed) {
                break;
            }
            for (const Qt::Alignment anchor : anchors) {
                const QPointF offset((anchor & Qt::AlignLeft)    ? distance
                                     : (anchor & Qt::AlignRight) ? -distance
                                                                 : 0,
                                     (anchor & Qt::AlignTop)      ? distance
                                     : (anchor & Qt::AlignBottom) ? -distance
                                                                  : 0);
                const QRectF box = TextBox(metrics_, text, mark + offset, anchor);
                const bool clear = std::none_of(avoided_.begin(), avoided_.end(),
                                                [&](const QRectF& other) { return other.intersects(box); });
                if (!chosen && Plot().contains(box) && clear && !(offCurve && CrossesCurve(box))) {
                    chosen = box;
                }
            }
        }
        if (!chosen && needed) {
            chosen = KeptInside(TextBox(metrics_, text, mark, *anchors.begin()), Plot());
        }
        if (chosen) {
            avoided_.push_back(*chosen);
            markTexts_.emplace_back(*chosen, text);
        }
    }

    // The roots' and the vertex's texts are placed first, beside their marks
    // where the curve leaves room; the ticks' texts then keep out of their
    // way (and out of each other's).
    void MarkTexts()
    {
        const qreal y = AxisY();
        const QPointF reach(kDotRadius + 1, kDotRadius + 1);
        for (const solver::GraphRoot& root : view_.roots) {
            const QPointF dot(At(root.x, 0).x(), y);
            avoided_.emplace_back(dot - reach, dot + reach);
        }
        const bool vertexMarked = view_.hasVertex && view_.k != 0;
        if (vertexMarked) {
            const QPointF vertex = At(view_.h, view_.k);
            avoided_.emplace_back(vertex - reach, vertex + reach);
        }
        for (std::size_t i = 0; i < view_.roots.size(); ++i) {
            const solver::GraphRoot& root = view_.roots[i];
            const QPointF dot(At(root.x, 0).x(), y);
            // Outwards first: the leftmost root's text to the left.
            const bool left = view_.roots.size() != 2 || root.x <= view_.roots[1 - i].x;
            const Qt::Alignment out = left ? Qt::AlignRight : Qt::AlignLeft;
            const Qt::Alignment in = left ? Qt::AlignLeft : Qt::AlignRight;
            Place(FromUtf8(root.label), dot, kDotRadius + 1,
                  {out | Qt::AlignTop, out | Qt::AlignBottom, in | Qt::AlignBottom, in | Qt::AlignTop}, true);
        }
        if (vertexMarked) {
            const Qt::Alignment away = view_.a > 0 ? Qt::AlignTop : Qt::AlignBottom;
            const Qt::Alignment toward = view_.a > 0 ? Qt::AlignBottom : Qt::AlignTop;
            Place(FromUtf8(view_.vertexLabel), At(view_.h, view_.k), kDotRadius + kGap,
                  {away | Qt::AlignHCenter, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
                   toward | Qt::AlignHCenter},
                  false);
        }
    }

    [[nodiscard]] bool Free(const QRectF& box, const std::vector<QRectF>& taken) const
    {
        const QRectF spaced = box.adjusted(-2, 0, 2, 0);
        const auto apart = [&](const QRectF& other) { return !other.intersects(spaced); };
        return std::all_of(avoided_.begin(), avoided_.end(), apart) && std::all_of(taken.begin(), taken.end(), apart);
    }

    void TickTexts()
    {
        std::vector<QRectF> taken;
        const qreal axis = AxisY();
        for (const solver::GraphTick& tick : view_.xTicks) {
            if (tick.label.empty()) {
                continue;
            }
            const QString text = FromUtf8(tick.label);
            const qreal x = At(tick.value, 0).x();
            // 0 stands left of the y-axis, once for both axes.
            const bool origin = tick.value == 0 && YAxisShown();
            QRectF box = TextBox(metrics_, text, {origin ? AxisX() - kGap : x, axis + kGap},
                                 (origin ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignTop);
            if (box.bottom() > Plot().bottom()) {
                box.moveBottom(axis - kGap);
            }
            box = KeptInside(box, Plot());
            if (Free(box, taken)) {
                DrawText(box, text);
                taken.push_back(box);
            }
        }
        // Beside the y-axis on the side with more room, or at the left edge.
        const bool leftOfAxis = YAxisShown() && AxisX() > Plot().center().x();
        const qreal x = !YAxisShown() ? Plot().left() : leftOfAxis ? AxisX() - kGap : AxisX() + kGap;
        const Qt::Alignment side = (leftOfAxis ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        for (const solver::GraphTick& tick : view_.yTicks) {
            if (tick.label.empty() || tick.value == 0) {
                continue;
            }
            const QString text = FromUtf8(tick.label);
            const QRectF box = KeptInside(TextBox(metrics_, text, {x, At(0, tick.value).y()}, side), Plot());
            if (Free(box, taken)) {
                DrawText(box, text);
                taken.push_back(box);
            }
        }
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
            path.quadTo(At((lo + hi) / 2, view_.CurveAt(lo) + slope * (hi - lo) / 2), At(hi, view_.CurveAt(hi)));
            painter_.setPen(QPen(colour, 2));
            painter_.drawPath(path);
        } else if (view_.curve == GraphCurve::kLine) {
            painter_.setPen(QPen(colour, 2));
            Line(At(lo, view_.CurveAt(lo)), At(hi, view_.CurveAt(hi)));
        } else if (view_.curve == GraphCurve::kXAxis) {
            painter_.setPen(QPen(colour, 3));
            Line({Plot().left(), AxisY()}, {Plot().right(), AxisY()});
        }
        painter_.restore();
    }

    void Marks()
    {
        const QColor base = palette_.color(QPalette::Base);
        for (const auto& [box, text] : markTexts_) {
            QColor behind = base;
            behind.setAlpha(220);
            painter_.fillRect(box, behind);
            DrawText(box, text);
        }
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setPen(QPen(base, 1));
        painter_.setBrush(Text());
        for (const solver::GraphRoot& root : view_.roots) {
            painter_.drawEllipse(QPointF(At(root.x, 0).x(), AxisY()), kDotRadius, kDotRadius);
        }
        if (view_.hasVertex && view_.k != 0) {
            painter_.setPen(QPen(Text(), 1.5));
            painter_.setBrush(base);
            const QPointF vertex = At(view_.h, view_.k);
            painter_.drawRect(QRectF(vertex - QPointF(3.5, 3.5), QSizeF(7, 7)));
        }
        painter_.restore();
    }

    QPainter& painter_;
    const GraphView& view_;
    const QPalette& palette_;
    QFontMetrics metrics_;
    GraphLayout layout_;
    std::vector<std::pair<QRectF, QString>> markTexts_;
    std::vector<QRectF> avoided_;  // the marks, their texts and the axes' names
};

}  // namespace

GraphLayout LayOutGraph(const QRect& area, const GraphView& view, const QFont& font)
{
    const QFontMetrics metrics(font);
    const QRect inner = area.adjusted(kPadding, kPadding / 2, -kPadding, -kPadding);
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
    const bool cut = height(false) > area.height() / 3;
    const QRect caption(inner.left(), inner.top(), inner.width(), height(cut));
    return {caption,
            QRectF(QRect(inner.left(), caption.bottom() + 1 + kPadding, inner.width(),
                         std::max(0, inner.bottom() - caption.bottom() - kPadding))),
            cut};
}

QPointF PlotPoint(const QRectF& plot, const GraphView& view, long double x, long double y)
{
    return {plot.left() + view.XFraction(x) * plot.width(), plot.bottom() - view.YFraction(y) * plot.height()};
}

void PaintGraph(QPainter& painter, const QRect& area, const GraphView& view, const QPalette& palette, const QFont& font)
{
    painter.save();
    painter.setClipRect(area);
    GraphPainter(painter, area, view, palette, font).Paint(area);
    painter.restore();
}

EquationGraph::EquationGraph(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("График уравнения"));
    setVisible(false);
}

void EquationGraph::SetEquation(const std::optional<std::array<std::string, 3>>& texts)
{
    view_.reset();
    if (texts) {
        const auto& [a, b, c] = *texts;
        view_ = solver::GraphOfEquation(a, b, c);
    }
    setAccessibleDescription(view_ ? FromUtf8(view_->description) : QString());
    setToolTip(accessibleDescription());
    setVisible(view_.has_value());
    update();
}

QImage EquationGraph::Picture() const
{
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Base));
    if (view_) {
        QPainter painter(&image);
        PaintGraph(painter, rect(), *view_, palette(), font());
    }
    return image;
}

void EquationGraph::CopyPicture() const { QApplication::clipboard()->setImage(Picture()); }

std::unique_ptr<QMenu> EquationGraph::CreateContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    menu->addAction(QStringLiteral("Копировать рисунок"), this, app::Guarded([this] { CopyPicture(); }));
    return menu;
}

QSize EquationGraph::sizeHint() const { return {260, 220}; }

QSize EquationGraph::minimumSizeHint() const { return {140, 120}; }

void EquationGraph::paintEvent(QPaintEvent* /*event*/)
{
    if (view_) {
        QPainter painter(this);
        PaintGraph(painter, rect(), *view_, palette(), font());
    }
}

void EquationGraph::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu = CreateContextMenu();
    menu->exec(event->globalPos());
}

}  // namespace quadroots::ui
