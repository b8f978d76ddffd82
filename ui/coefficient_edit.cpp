#include "ui/coefficient_edit.h"

#include <QFocusEvent>
#include <QValidator>

namespace quadroots::ui {
namespace {

// Drops every lone surrogate, which stands for no character: the half of a
// pair that the length limit's cut leaves where an inserted text ends, and
// any that comes in alone. Everything else is accepted as it is.
class WholeCharacters final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        const auto lone = [&input](qsizetype i) {
            if (input[i].isHighSurrogate()) {
                return i + 1 == input.size() || !input[i + 1].isLowSurrogate();
            }
            return input[i].isLowSurrogate() && (i == 0 || !input[i - 1].isHighSurrogate());
        };
        // Backwards, so that what a removal shifts has been looked at.
        for (qsizetype i = input.size(); i-- > 0;) {
            if (lone(i)) {
                input.remove(i, 1);
                if (i < pos) {
                    --pos;
                }
            }
        }
        return Acceptable;
    }
};

}  // namespace

CoefficientEdit::CoefficientEdit(QWidget* parent, const QRect& geometry) : QLineEdit(parent)
{
    setMaxLength(kLongestText);
    setValidator(new WholeCharacters(this));
    setGeometry(geometry);
}

void CoefficientEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason) {
        selectAll();
    }
}

}  // namespace quadroots::ui
