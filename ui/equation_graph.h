#pragma once

#include <QImage>
#include <QMenu>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>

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

// The point of the plot where (x, y) of the plane lands. Never fails.
[[nodiscard]] QPointF PlotPoint(const QRectF& plot, const solver::GraphView& view, long double x, long double y);

// Draws `view` into `area` and nowhere else: the background, the caption,
// the grid and the axes with their ticks labelled, the curve, each root as
// a dot on the x-axis with its value, the vertex as a square with its
// coordinates. Colours from `palette` (the base, the text, the highlight
// for the curve), text in `font`; the grid's and the axes' lines fall on
// whole device pixels, so they stay sharp at any scale. Never fails.
void PaintGraph(QPainter& painter, const QRect& area, const solver::GraphView& view, const QPalette& palette,
                const QFont& font);

// The picture of the equation of the last calculation, y = a x^2 + b x + c
// with its roots and vertex, in the help window. It follows its size, the
// screen's scale, the palette and the font of its window; a screen reader
// reads its description (the roots and the vertex in words); its context
// menu copies it as an image.
class EquationGraph final : public QWidget {
    Q_OBJECT
public:
    explicit EquationGraph(QWidget* parent = nullptr);

    // Works out the picture of the three coefficient texts a, b, c with the
    // current separator and shows it; hides it for none, a prompt or a
    // failure. Costs a SolveEquation; nothing else computes it. Never fails
    // (std::bad_alloc aside).
    void SetEquation(const std::optional<std::array<std::string, 3>>& texts);
    [[nodiscard]] const std::optional<solver::GraphView>& View() const noexcept { return view_; }

    // The picture as on screen, at the screen's scale. Never fails.
    [[nodiscard]] QImage Picture() const;
    // "Копировать рисунок": Picture() on the clipboard.
    void CopyPicture() const;
    // The context menu, owned by the caller.
    [[nodiscard]] std::unique_ptr<QMenu> CreateContextMenu();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::optional<solver::GraphView> view_;
};

}  // namespace quadroots::ui
