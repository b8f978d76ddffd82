#include "ui/jpeg_decoder.h"

#include <climits>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>
#include <jerror.h>

namespace quadroots::ui {
namespace {

struct ErrorBridge {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg's error exit must not return, and an exception may not cross its C
// frames: the long jump back to RunDecompressor is the one way out.
void ErrorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorBridge*>(info->err)->jump, 1);  // NOLINT(cert-err52-cpp)
}
void IgnoreMessage(j_common_ptr, int) {}
void NoOutput(j_common_ptr) {}

// One decoded row of RGB, written into a row of RGB32 (0xffRRGGBB).
void RgbToRgb32(const unsigned char* rgb, QRgb* out, int width) noexcept
{
    for (int x = 0; x < width; ++x, rgb += 3) {
        out[x] = qRgb(rgb[0], rgb[1], rgb[2]);
    }
}

// The one frame that talks to libjpeg. Nothing in it needs a destructor, so
// the long jump from ErrorExit skips only libjpeg's own C frames. Returns 0,
// or the message code of the fatal error. `header` (when not null) receives
// the header; `picture` (when not null) receives the decoded top-left part
// of the picture, as large as `picture` is, and `row` must hold one decoded
// row of it (3 bytes a pixel).
int RunDecompressor(const std::span<const std::byte> jpeg, JpegHeader* header, QImage* picture, unsigned char* row)
{
    jpeg_decompress_struct info{};
    ErrorBridge error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = ErrorExit;
    error.manager.emit_message = IgnoreMessage;
    error.manager.output_message = NoOutput;
    if (setjmp(error.jump) != 0) {  // NOLINT(cert-err52-cpp): see ErrorExit
        const int code = error.manager.msg_code;
        jpeg_destroy_decompress(&info);
        return code;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.data()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    if (header != nullptr) {
        header->width = static_cast<int>(info.image_width);
        header->height = static_cast<int>(info.image_height);
        header->components = info.num_components;
    }
    if (picture != nullptr) {
        info.scale_num = 1;
        info.scale_denom = 1;
        info.out_color_space = JCS_RGB;
        info.dct_method = JDCT_FLOAT;
        info.do_fancy_upsampling = TRUE;
        info.do_block_smoothing = TRUE;
        info.quantize_colors = FALSE;
        info.output_gamma = 1.0;
        jpeg_start_decompress(&info);
        if (info.output_components != 3 || static_cast<int>(info.output_width) < picture->width() ||
            static_cast<int>(info.output_height) < picture->height()) {
            ERREXIT(&info, JERR_BAD_LENGTH);
        }
        // Only the columns shown are decoded: the crop starts at column 0,
        // an iMCU boundary, so libjpeg keeps the width asked for, and every
        // pixel of it comes out as in the whole picture.
        JDIMENSION left = 0;
        auto width = static_cast<JDIMENSION>(picture->width());
        jpeg_crop_scanline(&info, &left, &width);
        while (static_cast<int>(info.output_scanline) < picture->height()) {
            const int y = static_cast<int>(info.output_scanline);
            jpeg_read_scanlines(&info, &row, 1);
            RgbToRgb32(row, reinterpret_cast<QRgb*>(picture->scanLine(y)), picture->width());
        }
        // The rows below are skipped, not decoded; their data is still read
        // through, so a fatal error anywhere in the picture is raised.
        (void)jpeg_skip_scanlines(&info, info.output_height - info.output_scanline);
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return 0;
}

[[noreturn]] void RaiseJpegError(int code) { throw EJPEG("JPEG error #" + std::to_string(code)); }

}  // namespace

JpegHeader ReadJpegHeader(std::span<const std::byte> jpeg)
{
    JpegHeader header;
    if (const int code = RunDecompressor(jpeg, &header, nullptr, nullptr); code != 0) {
        RaiseJpegError(code);
    }
    return header;
}

QImage DecodeJpeg(std::span<const std::byte> jpeg, QSize shown)
{
    const JpegHeader header = ReadJpegHeader(jpeg);
    // The header alone says how much will be allocated: a few bytes of a
    // forged frame can claim 65500 x 65500 pixels (12.9 GB), so the size is
    // checked before anything of it is allocated.
    if (static_cast<std::uint64_t>(header.width) * static_cast<std::uint64_t>(header.height) > kLargestJpegPixels) {
        RaiseJpegError(JERR_IMAGE_TOO_BIG);
    }
    const QSize size = shown.boundedTo({header.width, header.height}).expandedTo({1, 1});
    QImage picture(size, QImage::Format_RGB32);
    const auto row = std::make_unique_for_overwrite<unsigned char[]>(static_cast<std::size_t>(size.width()) * 3);
    if (picture.isNull()) {
        RaiseJpegError(JERR_OUT_OF_MEMORY);
    }
    // The decoding run reads the header once more (libjpeg needs it to
    // decode) but does not report it: the size is known, and checked.
    if (const int code = RunDecompressor(jpeg, nullptr, &picture, row.get()); code != 0) {
        RaiseJpegError(code);
    }
    return picture;
}

QImage DecodeJpeg(std::span<const std::byte> jpeg) { return DecodeJpeg(jpeg, {INT_MAX, INT_MAX}); }

}  // namespace quadroots::ui
