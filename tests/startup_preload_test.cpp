#include <gtest/gtest.h>

#include <QImage>

#include "ui/Unit1.h"
#include "ui/background_picture.h"
#include "ui/jpeg_decoder.h"
#include "ui/startup_preload.h"

namespace quadroots::ui {
namespace {

// The embedded picture as the window would decode it without any help.
QImage DecodedHere()
{
    return DecodeJpeg(JpegBytes(BackgroundPicture::EmbeddedJpeg())).convertToFormat(QImage::Format_RGB32);
}

TEST(StartupPreload, HandsTheDecodedPictureOverOnceAndOnlyForItsBytes)
{
    const StartupPreload preload;
    StartupPreload::AwaitFonts();
    EXPECT_FALSE(StartupPreload::TakePicture(QByteArray("GIF89a")).has_value());
    const std::optional<QImage> prepared = StartupPreload::TakePicture(BackgroundPicture::EmbeddedJpeg());
    ASSERT_TRUE(prepared.has_value());
    EXPECT_EQ(prepared->format(), QImage::Format_RGB32);
    EXPECT_EQ(*prepared, DecodedHere());  // every pixel
    EXPECT_FALSE(StartupPreload::TakePicture(BackgroundPicture::EmbeddedJpeg()).has_value());
}

TEST(StartupPreload, WithoutOneEverythingIsDoneWhenNeeded)
{
    StartupPreload::AwaitFonts();  // returns at once
    EXPECT_FALSE(StartupPreload::TakePicture(BackgroundPicture::EmbeddedJpeg()).has_value());
    TForm1 form;
    (void)form.grab();
    ASSERT_TRUE(form.Image1->IsDecoded());
    EXPECT_EQ(form.Image1->Picture(), DecodedHere());
}

TEST(StartupPreload, TheWindowPaintsThePreparedPicture)
{
    const StartupPreload preload;
    TForm1 form;
    EXPECT_FALSE(form.Image1->IsDecoded());
    const QImage shot = form.grab().toImage();
    ASSERT_TRUE(form.Image1->IsDecoded());
    // Taken from the helper, not decoded a second time.
    EXPECT_FALSE(StartupPreload::TakePicture(BackgroundPicture::EmbeddedJpeg()).has_value());
    EXPECT_EQ(form.Image1->Picture(), DecodedHere());
    EXPECT_EQ(shot.pixelColor(390, 60).rgb(), DecodedHere().pixelColor(390, 60).rgb());
}

// Painted into a backing store of another format, the picture is converted
// once and kept so: later paints copy it as it is.
TEST(BackgroundPictureFormat, KeptInTheFormatOfWhatItPaintsInto)
{
    TForm1 form;
    QImage target(form.size(), QImage::Format_ARGB32_Premultiplied);
    form.render(&target);
    ASSERT_TRUE(form.Image1->IsDecoded());
    EXPECT_EQ(form.Image1->Picture().format(), QImage::Format_ARGB32_Premultiplied);
    const qint64 key = form.Image1->Picture().cacheKey();
    form.render(&target);
    EXPECT_EQ(form.Image1->Picture().cacheKey(), key);
    EXPECT_EQ(form.Image1->Picture().convertToFormat(QImage::Format_RGB32), DecodedHere());
    EXPECT_EQ(target.pixelColor(390, 60).rgb(), DecodedHere().pixelColor(390, 60).rgb());
}

}  // namespace
}  // namespace quadroots::ui
