#include "ui/background_picture.h"

#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <optional>

#include "app/application.h"
#include "ui/startup_preload.h"

namespace quadroots::ui {
BackgroundPicture::BackgroundPicture(QWidget* parent, QByteArray jpeg)
    : QWidget(parent), jpeg_(std::move(jpeg)), header_(ReadJpegHeader(JpegBytes(jpeg_)))
{
}

QByteArray BackgroundPicture::EmbeddedJpeg()
{
    QFile file(QStringLiteral(":/quadroots/background.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage BackgroundPicture::Decoded() const
{
    if (std::optional<QImage> prepared = StartupPreload::TakePicture(jpeg_)) {
        return *std::move(prepared);
    }
    return DecodeRgb32(jpeg_);
}

QImage BackgroundPicture::DecodeRgb32(const QByteArray& jpeg)
{
    QImage picture = DecodeJpeg(JpegBytes(jpeg));
    picture.convertTo(QImage::Format_RGB32);
    return picture;
}

void BackgroundPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture_.isNull() && !decodeFailed_) {
        try {
            picture_ = Decoded();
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
