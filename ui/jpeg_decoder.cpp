#include "ui/jpeg_decoder.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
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

// The one frame that talks to libjpeg. Nothing in it needs a destructor, so
// the long jump from ErrorExit skips only libjpeg's own C frames. Returns 0,
// or the message code of the fatal error. `header` (when not null) receives
// the header; `rgb` (when not null) receives the decoded rows and must
// already have the picture's size.
int RunDecompressor(const std::span<const std::byte> jpeg, JpegHeader* header, QImage* rgb)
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
    if (rgb != nullptr) {
        info.scale_num = 1;
        info.scale_denom = 1;
        info.out_color_space = JCS_RGB;
        info.dct_method = JDCT_FLOAT;
        info.do_fancy_upsampling = TRUE;
        info.do_block_smoothing = TRUE;
        info.quantize_colors = FALSE;
        info.output_gamma = 1.0;
        jpeg_start_decompress(&info);
        if (static_cast<int>(info.output_width) != rgb->width() ||
            static_cast<int>(info.output_height) != rgb->height() || info.output_components != 3) {
            ERREXIT(&info, JERR_BAD_LENGTH);
        }
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = rgb->scanLine(static_cast<int>(info.output_scanline));
            jpeg_read_scanlines(&info, &row, 1);
        }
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
    if (const int code = RunDecompressor(jpeg, &header, nullptr); code != 0) {
        RaiseJpegError(code);
    }
    return header;
}

QImage DecodeJpeg(std::span<const std::byte> jpeg)
{
    const JpegHeader header = ReadJpegHeader(jpeg);
    // The header alone says how much will be allocated: a few bytes of a
    // forged frame can claim 65500 x 65500 pixels (12.9 GB), so the size is
    // checked before anything of it is allocated.
    if (static_cast<std::uint64_t>(header.width) * static_cast<std::uint64_t>(header.height) > kLargestJpegPixels) {
        RaiseJpegError(JERR_IMAGE_TOO_BIG);
    }
    QImage rgb(header.width, header.height, QImage::Format_RGB888);
    if (rgb.isNull()) {
        throw EJPEG("JPEG error #" + std::to_string(JERR_OUT_OF_MEMORY));
    }
    // The decoding run reads the header once more (libjpeg needs it to
    // decode) but does not report it: the size is known, and checked.
    if (const int code = RunDecompressor(jpeg, nullptr, &rgb); code != 0) {
        RaiseJpegError(code);
    }
    return rgb;
}

}  // namespace quadroots::ui
