/*
 * Table-driven checks that DeriveTitle cuts the file name at its first dot, keeps the first
 * character as written and lowers the rest, plus one check that ExecutablePath names the running
 * binary.
 */
#include "app/title.h"

#include <gtest/gtest.h>

namespace quadroots::app {
namespace {

TEST(DeriveTitle, NameBeforeFirstDotFirstLetterKept)
{
    struct Row {
        const char* name;
        QString path;
        QString title;
    };
    const Row rows[] = {
        {"upper_case_with_two_dots", "/opt/SOLVER.V2.EXE", "Solver"},
        {"lower_case", "/home/u/quad.exe", "quad"},
        {"no_dot", "/usr/bin/quadroots", "quadroots"},
        {"dots_in_folders_do_not_count", "/tmp/a.b/QUAD", "Quad"},
        {"first_letter_stays_lower", "/x/qUADROOTS", "quadroots"},
        {"cyrillic_lower_cased_by_unicode", "/x/КВАДРАТ.bin", "Квадрат"},
        {"leading_dot_leaves_nothing", "/x/.hidden", ""},
        {"no_folder", "SOLVER", "Solver"},
        {"astral_first_character_kept", QString::fromUcs4(U"/x/\U0001D4D0BC"), QString::fromUcs4(U"\U0001D4D0bc")},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DeriveTitle(row.path), row.title) << row.name;
    }
}

TEST(DeriveTitle, WholeLongPathIsRead)
{
    // The 300 folder characters push the name far into the path, so a title taken from a short
    // fixed-size buffer would fail here.
    const QString folder = QStringLiteral("/") + QString(300, u'd');
    EXPECT_EQ(DeriveTitle(folder + QStringLiteral("/QUADROOTS")), QStringLiteral("Quadroots"));
    EXPECT_EQ(DeriveTitle(QStringLiteral("/x/") + QString(400, u'Q')), QStringLiteral("Q") + QString(399, u'q'));
}

TEST(ExecutablePath, NamesThisTestBinary)
{
    // Tied to the build: the test binary has to be called gui_tests.
    EXPECT_TRUE(ExecutablePath().endsWith(QStringLiteral("/gui_tests"))) << ExecutablePath().toStdString();
}

}  // namespace
}  // namespace quadroots::app
