#pragma once

#include <QBoxLayout>

namespace quadroots::ui {

// A box that sets its items side by side when it is wide enough, and one
// below the other when it is not: wider than kBesideRatio times its height.
class BesideOrBelowLayout final : public QBoxLayout {
    Q_OBJECT
public:
    static constexpr double kBesideRatio = 1.6;

    BesideOrBelowLayout();
    void setGeometry(const QRect& rect) override;
};

}  // namespace quadroots::ui
