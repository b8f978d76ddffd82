#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>
#include <future>

#include "ui/jpeg_decoder.h"

namespace quadroots::ui {

// The window's background picture: a JPEG held in memory, drawn at its
// natural size from the top-left corner and clipped to the widget.
//
// Only the header is read when the widget is made (EJPEG if even that
// fails). The part of the picture the widget can show, its top-left corner
// as large as the widget, is decoded when the widget is first shown, on a
// helper thread, while the window system maps the window, and the first
// paint takes it (waiting for it if need be; a paint before any showing
// decodes it itself); it is kept, in the format of the window's backing
// store, for every later paint, and decoded again only should the widget
// grow. A decoding failure is not shown
// from inside the paint: it is posted to the failure display, shown right
// after, and the widget paints without the picture from then on.
class BackgroundPicture final : public QWidget {
    Q_OBJECT
public:
    BackgroundPicture(QWidget* parent, QByteArray jpeg);

    [[nodiscard]] const JpegHeader& Header() const noexcept { return header_; }
    [[nodiscard]] bool IsDecoded() const noexcept { return !picture_.isNull(); }
    [[nodiscard]] const QImage& Picture() const noexcept { return picture_; }

    // The picture embedded in the program.
    [[nodiscard]] static QByteArray EmbeddedJpeg();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QByteArray jpeg_;
    JpegHeader header_;
    std::future<QImage> decoding_;  // from the first showing until the first paint takes it
    QImage picture_;
    bool decodeFailed_ = false;
};

}  // namespace quadroots::ui
