#include "ui/background_picture.h"

#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <system_error>

#include "app/application.h"

namespace quadroots::ui {

BackgroundPicture::BackgroundPicture(QWidget* parent, QByteArray jpeg)
    : QWidget(parent), jpeg_(std::move(jpeg)), header_(ReadJpegHeader(JpegBytes(jpeg_)))
{
}

void BackgroundPicture::showEvent(QShowEvent*)
{
    if (!picture_.isNull() || decoding_.valid() || decodeFailed_) {
        return;
    }
    try {
        decoding_ =
            std::async(std::launch::async, [this, shown = size()] { return DecodeJpeg(JpegBytes(jpeg_), shown); });
    } catch (const std::system_error&) {
        // No thread to spare: the first paint decodes it.
    }
}

QByteArray BackgroundPicture::EmbeddedJpeg()
{
    QFile file(QStringLiteral(":/quadroots/background.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BackgroundPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Only the part the widget shows is decoded; should the widget grow, the
    // picture is decoded again for its new size.
    const QSize shown = size().boundedTo({header_.width, header_.height});
    const auto coversWidget = [&] { return picture_.width() >= shown.width() && picture_.height() >= shown.height(); };
    if (!coversWidget() && !decodeFailed_) {
        try {
            if (decoding_.valid()) {
                picture_ = decoding_.get();
            }
            if (!coversWidget()) {
                picture_ = DecodeJpeg(JpegBytes(jpeg_), size());
            }
        } catch (...) {
            decodeFailed_ = true;
            const std::exception_ptr failure = std::current_exception();
            QMetaObject::invokeMethod(
                &app::Application(), [failure] { app::Application().ShowFailure(failure); }, Qt::QueuedConnection);
        }
    }
    if (!picture_.isNull()) {
        // Kept in the format of the window's backing store, so that a paint
        // is a plain copy: RGB32 on the usual screens, converted here once on
        // another.
        const QPaintDevice* target = painter.paintEngine() != nullptr ? painter.paintEngine()->paintDevice() : nullptr;
        if (target != nullptr && target->devType() == QInternal::Image) {
            const QImage::Format native = static_cast<const QImage*>(target)->format();
            if (picture_.format() != native) {
                picture_.convertTo(native);
            }
        }
        painter.drawImage(0, 0, picture_);
    }
}

}  // namespace quadroots::ui
