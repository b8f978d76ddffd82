#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

#include "app/application.h"
#include "support/message_box_watcher.h"
#include "ui/Unit1.h"
#include "ui/background_picture.h"
#include "ui/jpeg_decoder.h"

namespace quadroots::ui {
namespace {

// The embedded picture with its first component pointed at a quantization
// table that does not exist: the header still reads, decoding fails.
QByteArray WithMissingQuantTable()
{
    QByteArray jpeg = BackgroundPicture::EmbeddedJpeg();
    const qsizetype sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    if (sof >= 0) {
        jpeg[sof + 2 + 2 + 1 + 2 + 2 + 1 + 2] = 3;  // marker, length, precision, height, width, count, id+sampling
    }
    return jpeg;
}

// The embedded picture as the window would decode it on its own thread.
QImage DecodedHere()
{
    return DecodeJpeg(JpegBytes(BackgroundPicture::EmbeddedJpeg())).convertToFormat(QImage::Format_RGB32);
}

// The embedded picture with the frame's height and width forged: a 33 KB
// file claiming a picture far larger than its data.
QByteArray WithForgedSize(int width, int height)
{
    QByteArray jpeg = BackgroundPicture::EmbeddedJpeg();
    const qsizetype sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    if (sof >= 0) {
        const qsizetype at = sof + 2 + 2 + 1;  // marker, length, precision
        jpeg[at] = static_cast<char>(height >> 8);
        jpeg[at + 1] = static_cast<char>(height & 0xff);
        jpeg[at + 2] = static_cast<char>(width >> 8);
        jpeg[at + 3] = static_cast<char>(width & 0xff);
    }
    return jpeg;
}

TEST(EmbeddedPicture, BaselineThreeComponentsWithExif)
{
    const QByteArray jpeg = BackgroundPicture::EmbeddedJpeg();
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_TRUE(jpeg.startsWith(QByteArray("\xff\xd8", 2)));
    EXPECT_GE(jpeg.indexOf(QByteArray("\xff\xe1", 2)), 0);
    EXPECT_GE(jpeg.indexOf(QByteArray("Exif\0\0", 6)), 0);
    EXPECT_GE(jpeg.indexOf(QByteArray("\xff\xc0", 2)), 0);  // baseline frame
    EXPECT_LT(jpeg.indexOf(QByteArray("\xff\xc2", 2)), 0);  // not progressive
    const JpegHeader header = ReadJpegHeader(JpegBytes(jpeg));
    EXPECT_EQ(header.width, 850);
    EXPECT_EQ(header.height, 531);
    EXPECT_EQ(header.components, 3);
}

TEST(EmbeddedPicture, DecodesToAWarmPicture)
{
    const QImage picture = DecodeJpeg(JpegBytes(BackgroundPicture::EmbeddedJpeg()));
    ASSERT_EQ(picture.size(), QSize(850, 531));
    EXPECT_EQ(picture.format(), QImage::Format_RGB888);
    const QColor topLeft = picture.pixelColor(2, 2);
    const QColor bottomRight = picture.pixelColor(847, 528);
    EXPECT_GT(topLeft.red(), topLeft.blue() + 100);           // orange
    EXPECT_LT(bottomRight.lightness(), topLeft.lightness());  // darkening to brown
    EXPECT_GT(bottomRight.red(), bottomRight.blue());
}

TEST(JpegDecoder, FatalErrorsBecomeEJPEGWithTheDecoderCode)
{
    struct Row {
        const char* name;
        QByteArray data;
        bool headerFails;
        int code;
    };
    const Row rows[] = {
        {"not_a_jpeg", QByteArray("GIF89a..."), true, JERR_NO_SOI},
        {"empty", QByteArray(), true, JERR_INPUT_EMPTY},
        {"missing_quant_table", WithMissingQuantTable(), false, JERR_NO_QUANT_TABLE},
        // Refused before anything of the decoded size is allocated: 12.9 GB
        // of pixels, and one just past the limit (4097 x 4096).
        {"forged_65500_by_65500", WithForgedSize(65500, 65500), false, JERR_IMAGE_TOO_BIG},
        {"one_row_past_the_limit", WithForgedSize(4096, 4097), false, JERR_IMAGE_TOO_BIG},
    };
    for (const auto& row : rows) {
        const std::string expected = "JPEG error #" + std::to_string(row.code);
        try {
            if (row.headerFails) {
                (void)ReadJpegHeader(JpegBytes(row.data));
            } else {
                EXPECT_NO_THROW((void)ReadJpegHeader(JpegBytes(row.data))) << row.name;
                (void)DecodeJpeg(JpegBytes(row.data));
            }
            ADD_FAILURE() << row.name << ": no failure";
        } catch (const EJPEG& failure) {
            EXPECT_EQ(failure.Message(), expected) << row.name;
            EXPECT_EQ(failure.ClassName(), "EJPEG");
        }
    }
}

TEST(JpegDecoder, PictureOfTheLargestSizeIsDecoded)
{
    // Its data ends long before its rows do: the rest is filled in, with a
    // warning only.
    const QImage picture = DecodeJpeg(JpegBytes(WithForgedSize(4096, 4096)));
    EXPECT_EQ(picture.size(), QSize(4096, 4096));
}

TEST(JpegDecoder, TruncatedDataIsOnlyAWarning)
{
    const QByteArray whole = BackgroundPicture::EmbeddedJpeg();
    const QImage picture = DecodeJpeg(JpegBytes(whole.left(whole.size() / 2)));
    EXPECT_EQ(picture.size(), QSize(850, 531));
}

TEST(BackgroundPictureWidget, DecodeFailureIsShownAfterThePaintOnce)
{
    app::Application().SetTitle(QStringLiteral("Quadroots"));
    TForm1 form(WithMissingQuantTable());
    form.show();
    const auto boxes = testing::AnswerBoxesDuring([&] {
        (void)form.grab();  // the first paint tries to decode
        QTest::qWait(50);   // the posted failure is shown from the loop
        (void)form.grab();  // later paints do not try again
        QTest::qWait(50);
    });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Quadroots"));
    EXPECT_EQ(boxes[0].text, QString::fromStdString("JPEG error #" + std::to_string(JERR_NO_QUANT_TABLE) + "."));
    EXPECT_FALSE(form.Image1->IsDecoded());
    EXPECT_TRUE(form.isEnabled());
}

// Decoded on the helper thread from the first showing; the first paint
// shows exactly that picture, and the pixels on screen are its own.
TEST(BackgroundPictureWidget, FirstPaintShowsThePictureDecodedAhead)
{
    TForm1 form;
    EXPECT_FALSE(form.Image1->IsDecoded());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage shot = form.grab().toImage();
    ASSERT_TRUE(form.Image1->IsDecoded());
    EXPECT_EQ(form.Image1->Picture(), DecodedHere());  // every pixel
    EXPECT_EQ(shot.pixelColor(390, 60).rgb(), DecodedHere().pixelColor(390, 60).rgb());
}

// Painted into a backing store of another format, the picture is converted
// once and kept so: later paints copy it as it is.
TEST(BackgroundPictureWidget, KeptInTheFormatOfWhatItPaintsInto)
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
