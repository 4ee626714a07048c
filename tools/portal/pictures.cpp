#include "portal/pictures.h"

#include <fmt/format.h>
// libjpeg needs the declarations of stdio first.
#include <jpeglib.h>
#include <cstdio>

#include <csetjmp>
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

void RequireJpeg(std::string_view bytes, int width, int height, std::size_t maxBytes) {
    if (bytes.size() > maxBytes) throw Refusal(kTooLarge, "the picture is too large");
    if (!bytes.starts_with("\xff\xd8\xff")) throw Refusal(kUnsupportedType, "the picture is not a JPEG file");
    switch (Decode(bytes, width, height)) {
        case Verdict::Whole: return;
        case Verdict::WrongSize: throw Refusal(kBadRequest, fmt::format("the picture must be {} by {}", width, height));
        case Verdict::Damaged: throw Refusal(kBadRequest, "the picture is damaged");
    }
}

}  // namespace wf::portal
