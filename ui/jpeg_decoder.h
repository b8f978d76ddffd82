#pragma once

#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <span>

#include "solver/failures.h"

namespace quadroots::ui {

// A picture that libjpeg cannot decode: "JPEG error #<code>", the code being
// libjpeg's message code.
class EJPEG final : public solver::Exception {
public:
    using Exception::Exception;
    [[nodiscard]] std::string_view ClassName() const noexcept override { return "EJPEG"; }
};

// The bytes of an in-memory JPEG as the decoder takes them.
[[nodiscard]] inline std::span<const std::byte> JpegBytes(const QByteArray& data)
{
    return std::as_bytes(std::span(data.constData(), static_cast<std::size_t>(data.size())));
}

struct JpegHeader {
    int width = 0;
    int height = 0;
    int components = 0;
};

// Reads only the header of an in-memory JPEG (an image is required, not
// just tables). Raises EJPEG on a fatal decoder error; warnings are ignored.
[[nodiscard]] JpegHeader ReadJpegHeader(std::span<const std::byte> jpeg);

// The largest picture DecodeJpeg accepts: 4096 x 4096 pixels (48 MiB of
// RGB); the background picture has 850 x 531.
inline constexpr std::uint64_t kLargestJpegPixels = std::uint64_t{4096} * 4096;

// Decodes the top-left `shown` part of an in-memory JPEG (all of it where
// the picture is smaller; at least one pixel) with libjpeg: scale 1/1, RGB
// output, floating-point inverse DCT, fancy upsampling and block smoothing
// on, no colour quantization, output gamma 1.0; each row goes straight into
// the RGB32 picture returned, which is exactly that part of the whole
// picture decoded. The columns beyond are not decoded and the rows below are
// skipped. Markers such as Exif are skipped, so no orientation is applied.
// Raises EJPEG on a fatal decoder error anywhere in the data, and with
// libjpeg's code JERR_IMAGE_TOO_BIG, before anything is decoded, for a
// picture of more than kLargestJpegPixels pixels; warnings are ignored.
// libjpeg's error exit never unwinds through its C
// frames: it jumps back to the decoding call, which then throws.
[[nodiscard]] QImage DecodeJpeg(std::span<const std::byte> jpeg, QSize shown);

// The whole picture, as above. Raises EJPEG.
[[nodiscard]] QImage DecodeJpeg(std::span<const std::byte> jpeg);

}  // namespace quadroots::ui
