#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGlyphRun>
#include <QLabel>
#include <QMessageBox>
#include <QRawFont>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/application.h"
#include "app/word_breaks.h"
#include "solver/failures.h"
#include "support/numeric_locale.h"
#include "support/window_parts.h"
#include "ui/fonts.h"
#include "ui/main_window.h"

namespace quadroots::app {
namespace {

// The pieces a line may hold: the text split at blanks, line breaks and
// inserted breaks.
QStringList Pieces(const QString& text)
{
    QStringList pieces;
    QString piece;
    for (QChar c : text) {
        if (c.isSpace() || c == kWordBreak) {
            pieces.append(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    pieces.append(piece);
    return pieces;
}

TEST(BreakOverlongWords, BreaksOnlyWhatIsWiderThanTheLine)
{
    const QFontMetricsF metrics(ui::WindowFont());
    const qreal digit = metrics.horizontalAdvance(u'7');
    struct Row {
        const char* name;
        QString text;
        qreal width;
        qsizetype breaks;  // how many are inserted
    };
    const Row rows[] = {
        {"short_message_untouched", "Floating point overflow.", 200, 0},
        {"word_as_wide_as_the_line_untouched", "7777 7777", metrics.horizontalAdvance(QStringLiteral("7777")), 0},
        {"coefficient_in_pieces_of_ten_digits", QString(300, u'7'), 10.5 * digit, 29},
        {"blank_starts_a_new_run", QString(15, u'7') + u' ' + QString(15, u'7'), 10.5 * digit, 2},
        {"line_break_starts_a_new_run", QString(15, u'7') + u'\n' + QString(15, u'7'), 10.5 * digit, 2},
        {"character_wider_than_the_line_stands_alone", "WWW", 1, 2},
        {"accent_stays_with_its_letter", QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"),
         2.5 * metrics.horizontalAdvance(u'e'), 2},
        {"surrogate_pair_never_split", QString::fromUcs4(U"\U0001D4D0\U0001D4D0\U0001D4D0"), 1, 2},
        {"empty", "", 10, 0},
    };
    for (const auto& row : rows) {
        const QString broken = BreakOverlongWords(row.text, metrics, row.width);
        EXPECT_EQ(broken.count(kWordBreak), row.breaks) << row.name;
        EXPECT_EQ(QString(broken).remove(kWordBreak), row.text) << row.name;
        for (const QString& piece : Pieces(broken)) {
            if (piece.size() > 2) {  // a lone character may be wider than the line
                EXPECT_LE(metrics.horizontalAdvance(piece), row.width) << row.name << ": " << piece.toStdString();
            }
        }
        EXPECT_FALSE(broken.contains(QStringLiteral("e\u200B\u0301"))) << row.name;
        EXPECT_FALSE(broken.contains(QStringLiteral("\u200B\xDCD0"))) << row.name;
    }
}

// The glyphs with ink (blanks and inserted breaks have none) of a label's
// text, and how many of them it shows: the text laid out as a word-wrapping
// label lays it out (lines broken between words at its width, a word wider
// than that standing alone and running past the edge), a glyph shown when
// its ink ends inside the label's width and its line inside its height, to
// within a pixel.
struct Glyphs {
    qsizetype all = 0;
    qsizetype shown = 0;
};

Glyphs GlyphsShown(const QLabel& label)
{
    const QRect area = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition({0, top});
        top += line.height();
    }
    layout.endLayout();
    Glyphs glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const QRectF ink = run.rawFont().boundingRect(indexes[i]).translated(positions[i]);
            if (!ink.isEmpty()) {
                ++glyphs.all;
                glyphs.shown += ink.right() <= area.width() + 1 && ink.bottom() <= area.height() + 1 ? 1 : 0;
            }
        }
    }
    return glyphs;
}

// Where the error boxes' screenshots go, if anywhere: the X session runs
// name a folder, as the screen and scale differ from run to run.
void SaveScreenshot(const QMessageBox& box, const char* name)
{
    const QString folder = qEnvironmentVariable("QUADROOTS_SCREENSHOTS");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    QTest::qWait(300);  // the window manager's frame and the first paint
    const QPixmap shot = box.screen()->grabWindow(0);
    const QString file = QStringLiteral("%1/error_box_%2px_scale_%3_%4.png")
                             .arg(folder)
                             .arg(shot.width())
                             .arg(box.screen()->devicePixelRatio())
                             .arg(QString::fromUtf8(name));
    EXPECT_TRUE(shot.save(file)) << file.toStdString();
}

// What an error box looked like while it was up.
struct BoxSeen {
    QString shownText;    // the characters shown, without the inserted breaks
    QRect frame;          // the box with its frame
    QRect available;      // its screen's available area
    int labelWidth = 0;   // the text's label
    int widestPiece = 0;  // the width the label needs for its widest unbreakable piece
    int labelHeight = 0;
    int heightForText = 0;  // the height its whole text takes at the label's width
    Glyphs glyphs;          // the text's glyphs, and those the label shows
};

// Runs `action` and looks at the error box it opens, then presses its OK.
std::optional<BoxSeen> LookAtTheBoxDuring(const std::function<void()>& action, const char* name)
{
    std::optional<BoxSeen> seen;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        BoxSeen record;
        record.shownText = QString(box->text()).remove(kWordBreak);
        record.frame = box->frameGeometry();
        record.available = box->screen()->availableGeometry();
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == box->text()) {
                record.labelWidth = label->width();
                record.widestPiece = label->minimumSizeHint().width();
                record.labelHeight = label->height();
                record.heightForText = label->heightForWidth(label->width());
                record.glyphs = GlyphsShown(*label);
            }
        }
        seen = record;
        watcher.stop();
        SaveScreenshot(*box, name);
        box->button(QMessageBox::Ok)->click();
    });
    watcher.start();
    action();
    watcher.stop();
    return seen;
}

std::optional<BoxSeen> CalculateAndLookAtTheBox(ui::MainWindow& form, const char* name)
{
    const auto parts = testing::MainWindowParts::Of(form);
    return LookAtTheBoxDuring([&parts] { parts.calculateButton->click(); }, name);
}

// A coefficient of hundreds of characters without a blank is one word in
// its error box. ctest also runs this at scales 1.25, 1.5 and 2 offscreen,
// and on X servers 1280 and 2560 pixels wide at scales 1 to 2, where the
// fonts and the box's own width limits are a desktop's.
TEST(ErrorBox, LongCoefficientStaysOnTheScreenAndShowsWhole)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    Application().SetTitle(QStringLiteral("quadroots"));
    ui::MainWindow form;
    const auto parts = testing::MainWindowParts::Of(form);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    struct Row {
        const char* name;
        qsizetype length;
    };
    const Row rows[] = {
        {"three_hundred_characters_wider_than_any_screen", 300},
        // Short of the length beyond which every box elides its text, and
        // of the height of 640 x 512 logical pixels at scale 2.
        {"seventeen_hundred_characters", 1700},
    };
    for (const auto& row : rows) {
        const QString coefficient = QString(row.length - 1, u'7') + u'x';
        parts.aField->setText(coefficient);
        parts.bField->setText(QStringLiteral("1"));
        parts.cField->setText(QStringLiteral("1"));
        const std::optional<BoxSeen> box = CalculateAndLookAtTheBox(form, row.name);
        ASSERT_TRUE(box.has_value()) << row.name;
        EXPECT_EQ(box->shownText, u'\'' + coefficient + QStringLiteral("' is not a valid floating point value."))
            << row.name;
        // Inside the screen with at least 16 pixels to spare either side.
        EXPECT_TRUE(box->available.adjusted(16, 0, -16, 0).contains(box->frame))
            << row.name << ": box " << box->frame.width() << " wide at " << box->frame.x() << " in "
            << box->available.width();
        EXPECT_TRUE(box->available.contains(box->frame)) << row.name << ": box " << box->frame.height() << " high at "
                                                         << box->frame.y() << " in " << box->available.height();
        // Every piece fits the label's width and every line its height.
        EXPECT_LE(box->widestPiece, box->labelWidth) << row.name;
        EXPECT_GE(box->labelHeight, box->heightForText) << row.name;
        // And so every character of the text shows: counted on the glyphs.
        EXPECT_GT(box->glyphs.all, row.length) << row.name;
        EXPECT_EQ(box->glyphs.shown, box->glyphs.all) << row.name;
    }
}

// Texts that wrap into a box taller than the screen: words beyond a small
// screen at scale 2 (1280 x 1024, 640 x 512 logical pixels), and pastes
// that the field keeps whole, thousands of words or of lines. The box,
// frame and button included, stays on the screen: the text's beginning and
// its end show, what cannot fit giving way to one " … ". ctest runs this
// offscreen at scales 1.25 to 2 and on X servers at scales 1 to 2.
TEST(ErrorBox, AnyTextStaysOnTheScreenWithOneEllipsis)
{
    Application().SetTitle(QStringLiteral("quadroots"));
    ui::MainWindow form;
    const auto parts = testing::MainWindowParts::Of(form);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const auto words = [](qsizetype length) {
        QString text;
        for (int i = 0; text.size() < length; ++i) {
            text += QStringLiteral("word%1 ").arg(i);
        }
        return text + QStringLiteral("end");
    };
    struct Row {
        const char* name;
        QString coefficient;
    };
    const Row rows[] = {
        {"two_thousand_characters_in_words", words(1940)},
        {"sixteen_thousand_characters_in_words", words(16384)},
        {"eight_thousand_lines", QStringLiteral("x\n").repeated(8192)},
        {"five_thousand_lines_ending_in_cr_lf", QStringLiteral("1\r\n").repeated(5000)},
    };
    for (const auto& row : rows) {
        parts.aField->setText(row.coefficient);
        parts.bField->setText(QStringLiteral("1"));
        parts.cField->setText(QStringLiteral("1"));
        const QString message = u'\'' + parts.aField->text() + QStringLiteral("' is not a valid floating point value.");
        const std::optional<BoxSeen> box = CalculateAndLookAtTheBox(form, row.name);
        ASSERT_TRUE(box.has_value()) << row.name;
        EXPECT_TRUE(box->available.contains(box->frame))
            << row.name << ": box " << box->frame.width() << " x " << box->frame.height() << " at " << box->frame.x()
            << ", " << box->frame.y() << " in " << box->available.width() << " x " << box->available.height();
        // The message itself, or its beginning and its end around one
        // ellipsis.
        const qsizetype cut = box->shownText.indexOf(QStringLiteral(" … "));
        if (cut < 0) {
            EXPECT_EQ(box->shownText, message) << row.name;
        } else {
            EXPECT_EQ(box->shownText.count(u'…'), 1) << row.name << ": " << box->shownText.toStdString();
            EXPECT_GT(cut, 4) << row.name;
            EXPECT_TRUE(message.startsWith(box->shownText.first(cut))) << row.name;
            EXPECT_GT(box->shownText.size() - cut - 3, 4) << row.name;
            EXPECT_TRUE(message.endsWith(box->shownText.sliced(cut + 3))) << row.name;
        }
        // And every character shown is on the screen, none cut off.
        EXPECT_GE(box->labelHeight, box->heightForText) << row.name;
        EXPECT_EQ(box->glyphs.shown, box->glyphs.all) << row.name;
    }
}

}  // namespace
}  // namespace quadroots::app
