#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace quadroots::ui {
namespace {

// The first of `faces` that is installed, or none (the toolkit's default).
// Asking for a face that is not installed would send the toolkit through a
// search of every installed font for a substitute, at each use.
QString FirstInstalled(const QStringList& faces)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& face : faces) {
        if (installed.contains(face, Qt::CaseInsensitive)) {
            return face;
        }
    }
    return {};
}

}  // namespace

std::future<void> PrepareFonts() noexcept
{
    try {
        return std::async(std::launch::async, [] { (void)FcInit(); });
    } catch (...) {
        return {};  // no thread to spare
    }
}

QFont WindowFont()
{
    static const QString face = FirstInstalled({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                                                QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont font(face);
    font.setPixelSize(11);
    return font;
}

QFont CaptionFont()
{
    static const QString face =
        FirstInstalled({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont font(face);
    font.setPixelSize(19);
    font.setItalic(true);
    return font;
}

}  // namespace quadroots::ui
