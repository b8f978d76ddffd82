// The windows' fonts name only faces that are installed: a face that is not
// would send the toolkit through every installed font for a substitute.
// What they name is what is drawn.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <utility>

#include "ui/fonts.h"

namespace quadroots::ui {
namespace {

TEST(Fonts, NameAnInstalledFaceAndGetIt)
{
    const QStringList installed = QFontDatabase::families();
    for (const auto& [name, font] : {std::pair{"window", WindowFont()}, std::pair{"caption", CaptionFont()}}) {
        EXPECT_EQ(font.families().size(), 1) << name;
        EXPECT_TRUE(installed.contains(font.family(), Qt::CaseInsensitive))
            << name << ": " << font.family().toStdString();
        EXPECT_EQ(QFontInfo(font).family(), font.family()) << name;
    }
    EXPECT_EQ(WindowFont().pixelSize(), 11);
    EXPECT_EQ(CaptionFont().pixelSize(), 19);
    EXPECT_TRUE(CaptionFont().italic());
}

}  // namespace
}  // namespace quadroots::ui
