#pragma once

#include <QLocale>
#include <QTranslator>

namespace quadroots::app {

// The toolkit's own texts (the error box's button, above all) in the user's
// language: Qt's catalogue for the locale, with the one correction the
// program needs on top of it. Qt's Russian catalogue leaves the button as the
// Latin "OK", where a Russian desktop writes it in Cyrillic, "ОК".
class ToolkitTranslations final : public QTranslator {
    Q_OBJECT
public:
    // Loads Qt's catalogue for `locale` from Qt's translations folder; true
    // when there is one or the locale needs a correction.
    bool Load(const QLocale& locale);

    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                                    int n = -1) const override;
    [[nodiscard]] bool isEmpty() const override;

private:
    QTranslator catalogue_;
    bool russian_ = false;
};

}  // namespace quadroots::app
