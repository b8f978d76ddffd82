#include "ui/background_picture.h"

#include <QFile>
#include <QPainter>

#include "app/application.h"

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

void BackgroundPicture::paintEvent(QPaintEvent*)
{
    if (picture_.isNull() && !decodeFailed_) {
        try {
            picture_ = DecodeJpeg(JpegBytes(jpeg_));
        } catch (...) {
            decodeFailed_ = true;
            const std::exception_ptr failure = std::current_exception();
            QMetaObject::invokeMethod(
                &app::Application(), [failure] { app::Application().ShowFailure(failure); }, Qt::QueuedConnection);
        }
    }
    if (!picture_.isNull()) {
        QPainter(this).drawImage(0, 0, picture_);
    }
}

}  // namespace quadroots::ui
