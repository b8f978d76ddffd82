#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace quadroots::ui {

// A single-line coefficient field: focus that arrives from the keyboard
// (Tab, or the window becoming active) selects the whole text, while a mouse
// click places the caret where it lands.
//
// Two bounds keep a huge paste from taking the window with it. The field
// holds at most kLongestText characters, and a longer paste or drop is cut
// there before it reaches the toolkit: the toolkit lays out and shapes the
// whole text at every change and every repaint, about a second per ten
// million characters, and keeps tens of bytes per character while it does;
// and its own cut at a length limit copies the rest of the text once per
// character kept, minutes for a ten-megabyte paste.
// And an edit that leaves or replaces a text longer than kLongestUndoneText
// drops the field's undo history, which holds one entry of 16 bytes per
// character inserted or removed and never shrinks by itself; ordinary edits
// keep their undo.
class CoefficientEdit final : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kLongestText = 2 * 1024 * 1024;
    static constexpr qsizetype kLongestUndoneText = qsizetype{64} * 1024;

    CoefficientEdit(QWidget* parent, const QRect& geometry);

protected:
    void focusInEvent(QFocusEvent* event) override;
    // The ways in for pasted text: the paste keys, the middle button, the
    // context menu and a drop.
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // How many characters an insertion in place of the selection may add.
    qsizetype Room() const;
    // Pastes what fits of a clipboard text too long for the field and says
    // whether it did; a text that fits is left to the toolkit's own paste.
    bool PastedFitting(QClipboard::Mode mode);
    void NoteLength();
    void DropUndoHistory();

    qsizetype length_ = 0;
    bool dropQueued_ = false;
    bool dropping_ = false;
};

}  // namespace quadroots::ui
