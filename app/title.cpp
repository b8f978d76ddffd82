#include "app/title.h"

#include <QFile>
#include <QFileInfo>

namespace quadroots::app {

QString DeriveTitle(const QString& executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) {
        name.truncate(dot);
    }
    if (name.isEmpty()) {
        return name;
    }
    // The first character may be a surrogate pair; it stays as it is.
    const qsizetype firstLength = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(firstLength) + name.mid(firstLength).toLower();
}

QString ExecutablePath() { return QFile::symLinkTarget(QStringLiteral("/proc/self/exe")); }

}  // namespace quadroots::app
