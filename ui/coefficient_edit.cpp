#include "ui/coefficient_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

namespace quadroots::ui {

CoefficientEdit::CoefficientEdit(QWidget* parent, const QRect& geometry) : QLineEdit(parent)
{
    setMaxLength(kLongestText);
    setGeometry(geometry);
    connect(this, &QLineEdit::textChanged, this, &CoefficientEdit::NoteLength);
}

void CoefficientEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason) {
        selectAll();
    }
}

qsizetype CoefficientEdit::Room() const
{
    return std::max<qsizetype>(0, kLongestText - (text().size() - selectionLength()));
}

bool CoefficientEdit::PastedFitting(QClipboard::Mode mode)
{
    if (isReadOnly()) {
        return false;
    }
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    const qsizetype room = Room();
    if (pasted.size() <= room) {
        return false;
    }
    // A text this long drops the undo history anyway, so the toolkit's
    // separate undo step for a paste is not missed.
    insert(pasted.left(room));
    return true;
}

void CoefficientEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && PastedFitting(QClipboard::Clipboard)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CoefficientEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the primary selection where the system has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        rect().contains(event->position().toPoint()) && !isReadOnly()) {
        deselect();
        if (PastedFitting(QClipboard::Selection)) {
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CoefficientEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The menu's paste item is the action whose connection to paste() can be
    // taken away; it is given the cutting paste instead. The toolkit makes
    // that connection by name, so only a disconnection by name finds it.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
            connect(action, &QAction::triggered, this, [this] {
                if (!PastedFitting(QClipboard::Clipboard)) {
                    paste();
                }
            });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CoefficientEdit::dropEvent(QDropEvent* event)
{
    const QMimeData* dropped = event->mimeData();
    const QString droppedText = dropped->hasText() ? dropped->text() : QString();
    const qsizetype room = Room();
    if (droppedText.size() <= room) {
        QLineEdit::dropEvent(event);
        return;
    }
    // The same drop, carrying only what fits.
    QMimeData fitting;
    fitting.setText(droppedText.left(room));
    QDropEvent cut(event->position(), event->possibleActions(), &fitting, event->buttons(), event->modifiers());
    cut.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}

void CoefficientEdit::NoteLength()
{
    const qsizetype length = text().size();
    const bool large = length > kLongestUndoneText || length_ > kLongestUndoneText;
    length_ = length;
    // Queued: the change that emitted textChanged is still being made.
    if (large && !dropping_ && !dropQueued_) {
        dropQueued_ = true;
        QMetaObject::invokeMethod(this, &CoefficientEdit::DropUndoHistory, Qt::QueuedConnection);
    }
}

void CoefficientEdit::DropUndoHistory()
{
    dropQueued_ = false;
    if (!isUndoAvailable() && !isRedoAvailable()) {
        return;
    }
    // Setting the text is the toolkit's one way to clear the history; it
    // also moves the caret to the end and ends the selection, so both are
    // put back (a selection made backwards keeps the caret at its start).
    const int caret = cursorPosition();
    const int start = selectionStart();
    const int selected = selectionLength();
    const bool modified = isModified();
    dropping_ = true;
    setText(text());
    dropping_ = false;
    if (start >= 0 && selected > 0) {
        if (caret == start) {
            setSelection(start + selected, -selected);
        } else {
            setSelection(start, selected);
        }
    } else {
        setCursorPosition(caret);
    }
    setModified(modified);
}

}  // namespace quadroots::ui
