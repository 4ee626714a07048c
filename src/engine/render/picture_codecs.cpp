/*
 * Turns PNG and JPEG bytes into pictures and back through libpng and the JPEG library. `Decode`
 * and `ReadSize` share `Read`, which picks a decoder by the first bytes; a null picture means that
 * only the size is wanted. Both formats start with the top row while `Picture` starts with the
 * bottom one, so each path flips the rows. Where a library reports failure by `longjmp`, the calls
 * that may fail sit in functions of their own, and objects with destructors stay with their
 * callers.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>

namespace wf {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xff\xd8";

// Both limits count: 8192 x 2048 just fits, while 8192 x 8192 passes on its sides but has too many
// pixels. The 64-bit parameters keep the product from overflowing.
bool CheckSize(std::uint64_t width, std::uint64_t height, std::string& error) {
    if (width <= Picture::kMaxSide && height <= Picture::kMaxSide && width * height <= Picture::kMaxPixels) return true;
    error = fmt::format("the picture is too large ({} x {})", width, height);
    return false;
}

/// Without a picture to fill, only the header is read, for the size.
bool DecodePng(std::string_view bytes, Picture* picture, Vec2i& size, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = image.message;
        return false;
    }
    const bool fits = CheckSize(image.width, image.height, error);
    size = {image.width, image.height};
    if (!fits || !picture) {
        // `png_image_finish_read` releases the image's state itself, so only a return before it
        // has to do so here.
        png_image_free(&image);
        return fits;
    }
    // The format must be set before the stride is worked out, because the macro takes the bytes
    // per pixel from it.
    image.format = PNG_FORMAT_RGBA;
    *picture = Picture(static_cast<int>(image.width), static_cast<int>(image.height));
    // A negative stride makes libpng write the top row last in memory, though it is still given
    // the start of the buffer. A picture 100 wide gets -400.
    const int bottomUpStride = -static_cast<int>(PNG_IMAGE_ROW_STRIDE(image));
    if (png_image_finish_read(&image, nullptr, picture->Pixels().data(), bottomUpStride, nullptr)) return true;
    error = image.message;
    return false;
}

/// The JPEG library reports a failure by a call that must not return. This one jumps back to `Resume`, so no object
/// with a destructor may be made between the `setjmp` and the last call into the library.
struct JpegTrap {
    // Must stay the first member: `Spring` gets a pointer to the manager and casts it to the whole
    // trap.
    jpeg_error_mgr Manager{};
    std::jmp_buf Resume{};
    char Message[JMSG_LENGTH_MAX]{};

    JpegTrap() {
        // Fills in the default handlers, so it has to come before the two that are replaced below.
        jpeg_std_error(&Manager);
        Manager.error_exit = &Spring;
        // Warnings mean damaged data that the library would fill with grey.
        Manager.emit_message = [](j_common_ptr codec, int level) {
            if (level < 0) Spring(codec);
        };
    }

    [[noreturn]] static void Spring(j_common_ptr codec) {
        auto* trap = reinterpret_cast<JpegTrap*>(codec->err);
        // The text is copied into the trap because the codec is destroyed after the jump, before
        // the message is read.
        codec->err->format_message(codec, trap->Message);
        std::longjmp(trap->Resume, 1);
    }
};

bool ReadJpeg(jpeg_decompress_struct& codec, std::string_view bytes, Picture* picture, Vec2i& size,
              std::string& error) {
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&codec, TRUE);
    // Checked on the header alone, before memory is set aside for the pixels.
    if (!CheckSize(codec.image_width, codec.image_height, error)) return false;
    size = {codec.image_width, codec.image_height};
    if (!picture) return true;
    // `jpeg_read_header` chooses a default output format and `jpeg_start_decompress` acts on it,
    // so the change belongs between them. The library fills in the fourth byte as full alpha, and
    // rows come out laid out like `Pixel`.
    codec.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&codec);
    *picture = Picture(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height));
    // The library delivers the top row first, which is the last one in the picture.
    for (int y = picture->Height() - 1; y >= 0; --y) {
        auto* row = reinterpret_cast<JSAMPLE*>(&picture->At(0, y));
        jpeg_read_scanlines(&codec, &row, 1);
    }
    jpeg_finish_decompress(&codec);
    return true;
}

bool DecodeJpeg(std::string_view bytes, Picture* picture, Vec2i& size, std::string& error) {
    JpegTrap trap;
    jpeg_decompress_struct codec{};
    codec.err = &trap.Manager;
    // Returns 0 when first called and 1 when `Spring` jumps back. `trap` and `codec` are made
    // before it, so both still exist then, and the codec is destroyed on either path.
    if (setjmp(trap.Resume)) {
        jpeg_destroy_decompress(&codec);
        error = trap.Message;
        return false;
    }
    const bool isRead = ReadJpeg(codec, bytes, picture, size, error);
    jpeg_destroy_decompress(&codec);
    return isRead;
}

void WriteJpeg(jpeg_compress_struct& codec, const Picture& picture, int quality) {
    codec.image_width = picture.Width();
    codec.image_height = picture.Height();
    codec.input_components = sizeof(Pixel);
    codec.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on the input colour space, which must be set by now, and they include a
    // quality, so the wanted one is set afterwards.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    for (int y = picture.Height() - 1; y >= 0; --y) {
        const Pixel* first = &picture.Pixels()[static_cast<std::size_t>(y) * picture.Width()];
        // The library's interface takes a pointer to mutable samples, but compression only reads
        // them.
        auto* row = reinterpret_cast<JSAMPLE*>(const_cast<Pixel*>(first));
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
}

std::vector<std::uint8_t> PackRgb(std::span<const Pixel> pixels) {
    std::vector<std::uint8_t> packed(pixels.size() * 3);
    auto out = packed.begin();
    for (const Pixel& pixel : pixels) {
        *out++ = pixel.R;
        *out++ = pixel.G;
        *out++ = pixel.B;
    }
    return packed;
}

void AppendPngBytes(png_structp png, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

/// False when the library failed, which it reports by jumping back here: nothing in this function may have a
/// destructor.
bool WritePng(png_structp png, png_infop info, std::string& bytes, png_bytepp rows, int width, int height,
              bool hasAlpha) {
    // Comes before every other libpng call here, since each may jump back to this point on an
    // error.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &bytes, &AppendPngBytes, nullptr);
    png_set_IHDR(png, info, width, height, 8, hasAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    // Only the row pointers are handed over, so the rows and the pixels behind them must last
    // until `png_write_png` is done.
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

bool Read(std::string_view bytes, Picture* picture, Vec2i& size, std::string* error) {
    std::string reason;
    if (bytes.starts_with(kPngSignature) && DecodePng(bytes, picture, size, reason)) return true;
    if (bytes.starts_with(kJpegSignature) && DecodeJpeg(bytes, picture, size, reason)) return true;
    // `reason` is empty only if neither signature matched; otherwise it holds what the decoder
    // reported.
    if (error) *error = reason.empty() ? "not a PNG or JPEG picture" : reason;
    return false;
}

}  // namespace

std::optional<Picture> Picture::Decode(std::string_view bytes, std::string* error) {
    Picture picture;
    Vec2i size;
    if (Read(bytes, &picture, size, error)) return picture;
    return std::nullopt;
}

std::optional<Vec2i> Picture::ReadSize(std::string_view bytes, std::string* error) {
    Vec2i size;
    if (Read(bytes, nullptr, size, error)) return size;
    return std::nullopt;
}

// Speed comes first: paint is stored while the game runs, and it is mostly runs of one colour, which the quickest
// compression packs about as well as the slowest.
std::string Picture::EncodePng(PictureChannels channels) const {
    if (IsEmpty()) return {};
    const bool hasAlpha = channels == PictureChannels::Rgba;
    // Has to outlive the writing, as `data` and the row pointers lead into it when alpha is
    // dropped.
    const std::vector<std::uint8_t> rgb = hasAlpha ? std::vector<std::uint8_t>() : PackRgb(pixels);
    const auto* data = hasAlpha ? reinterpret_cast<const std::uint8_t*>(pixels.data()) : rgb.data();
    const std::size_t stride = static_cast<std::size_t>(width) * (hasAlpha ? 4 : 3);
    // A PNG begins with its top row.
    std::vector<png_bytep> rows(height);
    // With a height of 3, `rows[0]` points at the third row in memory, the topmost.
    for (int y = 0; y < height; ++y) rows[y] = const_cast<png_bytep>(data + (height - 1 - y) * stride);

    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool isWritten = info && WritePng(png, info, bytes, rows.data(), width, height, hasAlpha);
    png_destroy_write_struct(&png, &info);
    // A failed write may leave the first part of a file in `bytes`, so an empty string is returned
    // in its place.
    return isWritten ? bytes : std::string();
}

std::string Picture::EncodeJpeg(int quality) const {
    if (IsEmpty()) return {};
    JpegTrap trap;
    jpeg_compress_struct codec{};
    codec.err = &trap.Manager;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(trap.Resume)) {
        jpeg_destroy_compress(&codec);
        return {};
    }
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &buffer, &size);
    WriteJpeg(codec, *this, quality);
    jpeg_destroy_compress(&codec);
    // The buffer is not the codec's own and is still there after the codec is destroyed. The
    // string is made only now, when no further library call can jump past its destructor.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

}  // namespace wf
