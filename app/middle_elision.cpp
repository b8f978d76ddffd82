/*
 * Cuts a long text's middle out, keeping surrogate pairs whole.
 */
#include "app/middle_elision.h"

namespace quadroots::app {

QString ElideMiddle(const QString& text, qsizetype shown)
{
    if (text.size() <= shown) {
        return text;
    }
    const auto splitsAPair = [&text](qsizetype at) {
        return text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
    };
    // At least 1 when `shown` is 5 or more, which keeps splitsAPair(tail) indexing inside the
    // text.
    const qsizetype shownTail = shown / 5;
    qsizetype head = shown - shownTail;
    head -= splitsAPair(head) ? 1 : 0;
    qsizetype tail = text.size() - shownTail;
    tail += splitsAPair(tail) ? 1 : 0;
    // The joiner's three units come on top of `shown`.
    return text.first(head) + QStringLiteral(" … ") + text.sliced(tail);
}

}  // namespace quadroots::app
