/*
 * Forwards text lookups to a member translator holding Qt's catalogue, but answers one Russian
 * button text itself before that catalogue is asked.
 */
#include "app/toolkit_translations.h"

#include <QLibraryInfo>
#include <cstring>

namespace quadroots::app {

bool ToolkitTranslations::Load(const QLocale& locale)
{
    russian_ = locale.language() == QLocale::Russian;
    const bool loaded = catalogue_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Russian succeeds even without a catalogue, since translate still has its own text to give.
    return loaded || russian_;
}

QString ToolkitTranslations::translate(const char* context, const char* sourceText, const char* disambiguation,
                                       int n) const
{
    if (russian_ && std::strcmp(context, "QPlatformTheme") == 0 && std::strcmp(sourceText, "OK") == 0) {
        return QStringLiteral("\u041e\u041a");
    }
    return catalogue_.translate(context, sourceText, disambiguation, n);
}

// Matches Load: the Russian correction alone makes this translator non-empty.
bool ToolkitTranslations::isEmpty() const { return !russian_ && catalogue_.isEmpty(); }

}  // namespace quadroots::app
