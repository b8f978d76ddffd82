#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

#include "app/application.h"
#include "support/message_box_watcher.h"
#include "support/window_parts.h"
#include "ui/background_picture.h"
#include "ui/jpeg_decoder.h"
#include "ui/main_window.h"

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

// The whole embedded picture as the program decodes it; the window keeps
// its top-left part, as large as the window.
QImage WholePicture() { return DecodeJpeg(JpegBytes(BackgroundPicture::EmbeddedJpeg())); }
QImage ShownPart(const QWidget& widget) { return WholePicture().copy(QRect(QPoint(0, 0), widget.size())); }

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
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    const QColor topLeft = picture.pixelColor(2, 2);
    const QColor bottomRight = picture.pixelColor(847, 528);
    EXPECT_GT(topLeft.red(), topLeft.blue() + 100);           // orange
    EXPECT_LT(bottomRight.lightness(), topLeft.lightness());  // darkening to brown
    EXPECT_GT(bottomRight.red(), bottomRight.blue());
}

// Decoding only a top-left part gives exactly that part of the whole
// picture: the crop's right edge and the rows left undecoded change no pixel
// of it, whatever the chroma blocks' boundaries.
TEST(JpegDecoder, PartDecodedIsThatPartOfTheWholePicture)
{
    struct Row {
        const char* name;
        QSize shown;
        QSize expected;
    };
    const Row rows[] = {
        {"the_window", {393, 325}, {393, 325}},
        {"one_pixel", {1, 1}, {1, 1}},
        {"odd_sizes_inside_a_chroma_block", {17, 9}, {17, 9}},
        {"a_block_boundary", {16, 16}, {16, 16}},
        {"full_width_few_rows", {850, 3}, {850, 3}},
        {"one_column_full_height", {1, 531}, {1, 531}},
        {"larger_than_the_picture", {1700, 1062}, {850, 531}},
        {"empty_gives_one_pixel", {0, 0}, {1, 1}},
    };
    const QByteArray jpeg = BackgroundPicture::EmbeddedJpeg();
    const QImage whole = WholePicture();
    ASSERT_EQ(whole.size(), QSize(850, 531));
    for (const Row& row : rows) {
        const QImage part = DecodeJpeg(JpegBytes(jpeg), row.shown);
        ASSERT_EQ(part.size(), row.expected) << row.name;
        EXPECT_EQ(part.format(), QImage::Format_RGB32) << row.name;
        EXPECT_EQ(part, whole.copy(QRect(QPoint(0, 0), row.expected))) << row.name;
    }
    // A fatal error in rows below the part is still raised.
    try {
        (void)DecodeJpeg(JpegBytes(WithMissingQuantTable()), {16, 16});
        ADD_FAILURE() << "no failure";
    } catch (const EJPEG& failure) {
        EXPECT_EQ(failure.Message(), "JPEG error #" + std::to_string(JERR_NO_QUANT_TABLE));
    }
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
    MainWindow form(WithMissingQuantTable());
    const auto parts = testing::MainWindowParts::Of(form);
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
    EXPECT_FALSE(parts.picture->IsDecoded());
    EXPECT_TRUE(form.isEnabled());
}

// Decoded on the helper thread from the first showing; the first paint
// shows exactly that picture, and the pixels on screen are its own.
TEST(BackgroundPictureWidget, FirstPaintShowsThePictureDecodedAhead)
{
    MainWindow form;
    const auto parts = testing::MainWindowParts::Of(form);
    EXPECT_FALSE(parts.picture->IsDecoded());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage shot = form.grab().toImage();
    ASSERT_TRUE(parts.picture->IsDecoded());
    EXPECT_EQ(parts.picture->Picture(), ShownPart(*parts.picture));  // every pixel
    EXPECT_EQ(shot.pixelColor(390, 60).rgb(), WholePicture().pixelColor(390, 60).rgb());
}

// Painted into a backing store of another format, the picture is converted
// once and kept so: later paints copy it as it is.
TEST(BackgroundPictureWidget, KeptInTheFormatOfWhatItPaintsInto)
{
    MainWindow form;
    const auto parts = testing::MainWindowParts::Of(form);
    QImage target(form.size(), QImage::Format_ARGB32_Premultiplied);
    form.render(&target);
    ASSERT_TRUE(parts.picture->IsDecoded());
    EXPECT_EQ(parts.picture->Picture().format(), QImage::Format_ARGB32_Premultiplied);
    const qint64 key = parts.picture->Picture().cacheKey();
    form.render(&target);
    EXPECT_EQ(parts.picture->Picture().cacheKey(), key);
    EXPECT_EQ(parts.picture->Picture().convertToFormat(QImage::Format_RGB32), ShownPart(*parts.picture));
    EXPECT_EQ(target.pixelColor(390, 60).rgb(), WholePicture().pixelColor(390, 60).rgb());
}

}  // namespace
}  // namespace quadroots::ui
