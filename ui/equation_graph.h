#pragma once

#include <QImage>
#include <QMenu>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "solver/graph_view.h"

class QPainter;

namespace quadroots::ui {

// Where the parts of a picture stand in its area: the caption's lines on
// top, the plot, the window of the plane that the view maps, below.
struct GraphLayout {
    QRect caption;
    QRectF plot;
    // The caption's lines wrapped would take more than a third of the
    // height: each is cut to one line ("…"), whole in the tooltip.
    bool captionCut = false;
};

// The layout of `view` in `area` with `font`. Never fails.
[[nodiscard]] GraphLayout LayOutGraph(const QRect& area, const solver::GraphView& view, const QFont& font);

enum class GraphTextKind {
    kRoot,      // a root's label: GraphView::roots[index]
    kVertex,    // the vertex's coordinates
    kAxisName,  // "x", "y"
    kXTick,     // a number on the x-axis (with "0" at the origin)
    kYTick,     // a number on the y-axis, or by the left edge without one
};

// A text of the plot, drawn on a small background of its own.
struct GraphText {
    QRectF box;
    QString text;
    GraphTextKind kind;
    std::size_t index = 0;
};

// Where everything of the plot stands: each root's dot, the vertex's
// square (none where it would stand on a root's dot: a double root), and
// the texts. Each text stands inside the plot, clear of the other texts, the
// dots, the square and the axes' lines, and off the curve where any place
// beside its mark is; a root's label nearer its own dot than the other
// dot. The marks' texts are placed first, then the axes' names, then the
// tick numbers wherever they are still free, so that each axis keeps at
// least two where the plot has room. Never fails.
struct GraphPlacement {
    GraphLayout layout;
    std::vector<QPointF> dots;
    std::optional<QPointF> vertex;
    std::vector<GraphText> texts;
};
[[nodiscard]] GraphPlacement PlaceGraph(const QRect& area, const solver::GraphView& view, const QFont& font);

// The point of the plot where (x, y) of the plane lands. Never fails.
[[nodiscard]] QPointF PlotPoint(const QRectF& plot, const solver::GraphView& view, long double x, long double y);

// Draws `view` into `area` and nowhere else: the background, the caption,
// the grid and the axes, the curve, the texts of PlaceGraph, each root as a
// dot on the x-axis and the vertex as a square. Colours from `palette` (the base, the text, the highlight
// for the curve), text in `font`; the grid's and the axes' lines fall on
// whole device pixels, so they stay sharp at any scale. Never fails.
void PaintGraph(QPainter& painter, const QRect& area, const solver::GraphView& view, const QPalette& palette,
                const QFont& font);

// The picture of the equation of the last calculation, y = a x^2 + b x + c
// with its roots and vertex, in the help window. It follows its size, the
// screen's scale, the palette and the font of its window; a screen reader
// reads its description (the roots and the vertex in words). It takes the
// keyboard's focus in its window's tab order; its context menu (the mouse's
// right button, the menu key, Shift+F10) and Ctrl+C copy it as an image.
class EquationGraph final : public QWidget {
    Q_OBJECT
public:
    explicit EquationGraph(QWidget* parent = nullptr);

    // The picture of the three coefficient texts a, b, c and the Solution
    // SolveEquation returned for them, with the current separator; hidden
    // for none (no equation, a prompt or a failure). Never fails
    // (std::bad_alloc aside).
    void SetSolution(const std::array<std::string, 3>& texts, const std::optional<solver::Solution>& solution);
    [[nodiscard]] const std::optional<solver::GraphView>& View() const noexcept { return view_; }

    // The picture drawn at `size` (logical pixels), at the screen's scale.
    // Never fails.
    [[nodiscard]] QImage Picture(QSize size) const;
    // The size the picture is copied at: its own, or larger where that is
    // small to paste into a document. Never fails.
    [[nodiscard]] QSize CopySize() const;
    // "Копировать рисунок": Picture(CopySize()) on the clipboard.
    void CopyPicture() const;
    // The context menu, owned by the caller.
    [[nodiscard]] std::unique_ptr<QMenu> CreateContextMenu();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Show(std::optional<solver::GraphView> view);

    std::optional<solver::GraphView> view_;
};

}  // namespace quadroots::ui
