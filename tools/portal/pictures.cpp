#include "portal/pictures.h"

#include <fmt/format.h>
#include <png.h>
// libjpeg needs the declarations of stdio first.
#include <jpeglib.h>
#include <cstdio>

#include <bit>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <sstream>

#include "portal/exchange.h"

namespace wf::portal {
namespace {

/// libjpeg reports a fatal error by calling this, which must not return; a jump is the one way back through C.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

[[noreturn]] void Escape(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<ErrorTrap*>(decoder->err)->escape, 1);
}

/// Warnings, such as a file cut short, are counted by the library; nothing is printed.
void Silence(j_common_ptr) {}

// A small progressive file can hold thousands of scans, and each costs a pass over the picture.
constexpr int kMaxScans = 100;

void LimitScans(j_common_ptr common) {
    const auto* decoder = reinterpret_cast<j_decompress_ptr>(common);
    if (decoder->is_decompressor && decoder->input_scan_number > kMaxScans) Escape(common);
}

enum class Verdict { Whole, Damaged, WrongSize };

/// Only plain data lives in this frame, so that the jump skips no destructor.
Verdict Decode(std::string_view bytes, int width, int height) {
    jpeg_decompress_struct decoder{};
    ErrorTrap trap{};
    jpeg_progress_mgr progress{};
    progress.progress_monitor = LimitScans;
    decoder.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = Escape;
    trap.manager.output_message = Silence;
    if (setjmp(trap.escape) != 0) {
        jpeg_destroy_decompress(&decoder);
        return Verdict::Damaged;
    }

    jpeg_create_decompress(&decoder);
    decoder.progress = &progress;
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&decoder, TRUE);
    if (decoder.image_width != static_cast<JDIMENSION>(width) ||
        decoder.image_height != static_cast<JDIMENSION>(height)) {
        jpeg_destroy_decompress(&decoder);
        return Verdict::WrongSize;
    }
    decoder.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder);
    JSAMPARRAY row = (*decoder.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE,
                                                  decoder.output_width * decoder.output_components, 1);
    while (decoder.output_scanline < decoder.output_height) jpeg_read_scanlines(&decoder, row, 1);
    jpeg_finish_decompress(&decoder);
    const bool warned = trap.manager.num_warnings != 0;
    jpeg_destroy_decompress(&decoder);
    return warned ? Verdict::Damaged : Verdict::Whole;
}

struct PngSource {
    std::string_view Bytes;
    std::size_t Read = 0;
    /// Warnings, such as a damaged chunk that the library skips, make the picture damaged too.
    int Warnings = 0;
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->Bytes.size() - source->Read) png_error(png, "the file is cut short");
    std::memcpy(out, source->Bytes.data() + source->Read, count);
    source->Read += count;
}

/// libpng also reports a fatal error by calling a function that must not return.
[[noreturn]] void EscapePng(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void CountPngWarning(png_structp png, png_const_charp) {
    ++static_cast<PngSource*>(png_get_error_ptr(png))->Warnings;
}

bool IsSideWithin(png_uint_32 side, int minSide, int maxSide) {
    return std::has_single_bit(side) && side >= static_cast<png_uint_32>(minSide) &&
           side <= static_cast<png_uint_32>(maxSide);
}

// Sixteen bits for each of four channels, before any transform.
constexpr std::size_t kMostBytesPerPixel = 8;

/// As `Decode`, only plain data lives in this frame. `row` holds a row of `maxSide` pixels.
Verdict DecodePng(PngSource& source, int minSide, int maxSide, png_bytep row) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, EscapePng, CountPngWarning);
    if (!png) throw std::runtime_error("not enough memory to read a picture");
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) != 0 || !info) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Verdict::Damaged;
    }

    png_set_read_fn(png, &source, ReadPngBytes);
    // Text and other extra chunks are not wanted; these keep them from costing memory.
    png_set_chunk_malloc_max(png, 1 << 20);
    png_set_chunk_cache_max(png, 64);
    png_read_info(png, info);
    if (!IsSideWithin(png_get_image_width(png, info), minSide, maxSide) ||
        !IsSideWithin(png_get_image_height(png, info), minSide, maxSide)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Verdict::WrongSize;
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, row, nullptr);
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return source.Warnings == 0 ? Verdict::Whole : Verdict::Damaged;
}

}  // namespace

Pictures::Pictures(std::filesystem::path folder) : folder(std::move(folder)) {
    std::filesystem::create_directories(this->folder);
}

void Pictures::Store(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = folder / name;
    const std::filesystem::path draft = folder / (name + ".part");
    {
        std::ofstream stream(draft, std::ios::binary | std::ios::trunc);
        if (!stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush()) {
            throw std::runtime_error(fmt::format("cannot write {}", draft.string()));
        }
    }
    std::filesystem::rename(draft, file);
}

std::optional<std::string> Pictures::Read(const std::string& name) const {
    std::ifstream stream(folder / name, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    if (!(bytes << stream.rdbuf())) return std::nullopt;
    return std::move(bytes).str();
}

void Pictures::Remove(const std::string& name) const {
    std::error_code ignored;
    std::filesystem::remove(folder / name, ignored);
}

std::string PostPicture(std::int64_t postId) {
    return fmt::format("post-{}.jpg", postId);
}

std::string BillboardPicture(std::int64_t billboardId) {
    return fmt::format("billboard-{}.jpg", billboardId);
}

std::string WallPicture(const std::string& sessionCode) {
    return fmt::format("wall-{}.png", sessionCode);
}

void RequireJpeg(std::string_view bytes, int width, int height, std::size_t maxBytes) {
    if (bytes.size() > maxBytes) throw Refusal(kTooLarge, "the picture is too large");
    if (!bytes.starts_with("\xff\xd8\xff")) throw Refusal(kUnsupportedType, "the picture is not a JPEG file");
    switch (Decode(bytes, width, height)) {
        case Verdict::Whole: return;
        case Verdict::WrongSize: throw Refusal(kBadRequest, fmt::format("the picture must be {} by {}", width, height));
        case Verdict::Damaged: throw Refusal(kBadRequest, "the picture is damaged");
    }
}

void RequirePng(std::string_view bytes, int minSide, int maxSide, std::size_t maxBytes) {
    if (bytes.size() > maxBytes) throw Refusal(kTooLarge, "the picture is too large");
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) {
        throw Refusal(kUnsupportedType, "the picture is not a PNG file");
    }
    PngSource source{bytes};
    std::string row(static_cast<std::size_t>(maxSide) * kMostBytesPerPixel, '\0');
    switch (DecodePng(source, minSide, maxSide, reinterpret_cast<png_bytep>(row.data()))) {
        case Verdict::Whole: return;
        case Verdict::WrongSize:
            throw Refusal(kBadRequest, fmt::format("each side of the picture must be a power of two from {} to {}",
                                                   minSide, maxSide));
        case Verdict::Damaged: throw Refusal(kBadRequest, "the picture is damaged");
    }
}

}  // namespace wf::portal
