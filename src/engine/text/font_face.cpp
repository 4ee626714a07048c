/*
 * Opens font files, shapes text into glyphs and renders glyphs to coverage bitmaps. HarfBuzz does
 * the shaping and FreeType the rendering, both on the first face of the same file, so an index
 * that Shape returns is what Rasterize expects. Open shares a face between its users for as long
 * as one of them holds it. Shape keeps the results of long runs behind a lock, while Rasterize
 * works in FreeType's single glyph slot and keeps nothing.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/core/global.h"

namespace wf {
namespace {

constexpr float kSubpixels = 64.f;
constexpr float kEmboldenEms = 0.035f;
// In 16.16 fixed point, 0x3600 is about 0.21: a point moves right by that share of its height, and
// the baseline stays put.
constexpr FT_Matrix kSlant{0x10000, 0x3600, 0, 0x10000};
constexpr float kUsualCapHeight = 0.7f;

struct OpenFaces {
    // Weak, so that this map keeps no file open. An expired entry is filled again by the next
    // Open.
    std::map<std::filesystem::path, std::weak_ptr<const FontFace>> ByFile;
    uint32_t LastId = 0;
};

// FreeType counts in 64ths of a pixel: 1.5 pixels become 96.
FT_Pos ToSubpixels(float pixels) {
    return std::lround(pixels * kSubpixels);
}

/// Replaces the glyph by its outer border; leaves it as it is when that fails.
void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToSubpixels(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The last argument frees the old glyph once it is replaced, so the caller still has exactly
    // one to release.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap ReadBitmap(const FT_BitmapGlyphRec& glyph) {
    GlyphBitmap result;
    result.Width = static_cast<int>(glyph.bitmap.width);
    result.Height = static_cast<int>(glyph.bitmap.rows);
    result.Left = glyph.left;
    // FreeType gives the top edge above the baseline. With a top of 10 and 14 rows, the bottom
    // lies at -4, below the baseline.
    result.Bottom = glyph.top - result.Height;
    result.Coverage.reserve(static_cast<size_t>(result.Width) * result.Height);
    for (int row = result.Height - 1; row >= 0; --row) {
        // A row may occupy more bytes than its width, so the step is the pitch and only the width
        // is copied. Rows are read last to first, because FreeType stores the top one first here.
        const uint8_t* pixels = glyph.bitmap.buffer + static_cast<ptrdiff_t>(row) * glyph.bitmap.pitch;
        result.Coverage.insert(result.Coverage.end(), pixels, pixels + result.Width);
    }
    return result;
}

float MeasureCapHeight(hb_font_t* shaper, float unitsPerEm) {
    hb_codepoint_t glyph = 0;
    hb_glyph_extents_t extents{};
    if (!hb_font_get_nominal_glyph(shaper, 'H', &glyph) || !hb_font_get_glyph_extents(shaper, glyph, &extents)) {
        return kUsualCapHeight;
    }
    // A new HarfBuzz font is scaled to its units per em, so the extents are in font units: 1400 of
    // 2000 gives 0.7 em.
    return static_cast<float>(extents.y_bearing) / unitsPerEm;
}

}  // namespace

struct FontFace::Native {
    Native() = default;
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native() {
        // Open may give up halfway and leave handles null; both calls accept that.
        hb_font_destroy(Shaper);
        FT_Done_FreeType(Library);  // closes the face too
    }

    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    hb_font_t* Shaper = nullptr;
    uint32_t Id = 0;

    /// Long runs shaped lately, keyed by their characters with the context around them, and with their glyphs'
    /// characters counted from the run's start. Editing a long text changes one of its paragraphs at a time, and the
    /// others need not be shaped again.
    std::unordered_map<std::u32string, std::vector<FaceGlyph>> ShapedRuns;
    std::mutex ShapedRunsLock;
    float UnitsPerEm = 1.f;
    float CapHeight = kUsualCapHeight;
};

std::shared_ptr<const FontFace> FontFace::Open(const std::filesystem::path& file) {
    OpenFaces& open = Global<OpenFaces>();
    // The lookup adds an empty entry for an unknown file. If opening fails the entry stays empty,
    // and the next call tries again.
    if (auto face = open.ByFile[file].lock()) return face;

    auto native = std::make_unique<Native>();
    if (FT_Init_FreeType(&native->Library) != 0) return nullptr;
    if (FT_New_Face(native->Library, file.c_str(), 0, &native->Face) != 0) return nullptr;
    if (!FT_IS_SCALABLE(native->Face)) return nullptr;

    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* shapingFace = hb_face_create(blob, 0);
    native->Shaper = hb_font_create(shapingFace);
    native->UnitsPerEm = static_cast<float>(hb_face_get_upem(shapingFace));
    // The font holds its own reference to the face, and the face to the blob, so these calls give
    // up just the local references.
    hb_face_destroy(shapingFace);
    hb_blob_destroy(blob);

    native->CapHeight = MeasureCapHeight(native->Shaper, native->UnitsPerEm);
    // The count only rises, so an id is not reused after its face is gone, and caches may use it
    // as a key.
    native->Id = ++open.LastId;

    std::shared_ptr<const FontFace> face(new FontFace(std::move(native)));
    open.ByFile[file] = face;
    return face;
}

FontFace::FontFace(std::unique_ptr<Native> native) : native(std::move(native)) {}

// Defined here because destroying the pointer needs the complete Native.
FontFace::~FontFace() = default;

uint32_t FontFace::Id() const {
    return native->Id;
}

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(native->Shaper, character, &glyph);
}

float FontFace::CapHeight() const {
    return native->CapHeight;
}

std::vector<FaceGlyph> FontFace::Shape(std::u32string_view text, int begin, int end) const {
    // Shorter runs are quicker to shape than to look up, and are far more numerous.
    constexpr int kLeastCachedRun = 48;
    constexpr size_t kMostCachedRuns = 256;
    // The shaper looks at no more than this much context on either side.
    constexpr int kContext = 5;
    if (end - begin < kLeastCachedRun) return ShapeNow(text, begin, end);

    const int before = std::max(0, begin - kContext);
    const int after = std::min(static_cast<int>(text.size()), end + kContext);
    // For the run 100 to 160 in a text of 300 characters, the key holds characters 95 to 165, then
    // the numbers 5 and 60. Without these two, the same characters divided differently into
    // context and run would share an entry.
    std::u32string key(text.substr(before, after - before));
    key += static_cast<char32_t>(begin - before);
    key += static_cast<char32_t>(end - begin);

    // Works on a copy, so the cached glyphs keep counting from the run's start. In a run that
    // begins at 100, character 103 is stored as 3 and returned as 103 again, or as 43 where the
    // same run begins at 40.
    const auto shifted = [](std::vector<FaceGlyph> glyphs, int by) {
        for (FaceGlyph& glyph : glyphs) glyph.Character += by;
        return glyphs;
    };
    {
        const std::scoped_lock lock(native->ShapedRunsLock);
        if (const auto found = native->ShapedRuns.find(key); found != native->ShapedRuns.end()) {
            return shifted(found->second, begin);
        }
    }
    // The lock is not held while shaping. Two threads may shape the same run at once; emplace then
    // keeps the first result, and both return equal glyphs.
    std::vector<FaceGlyph> glyphs = ShapeNow(text, begin, end);
    const std::scoped_lock lock(native->ShapedRunsLock);
    // Callers hold copies, so emptying the cache costs no more than shaping again.
    if (native->ShapedRuns.size() >= kMostCachedRuns) native->ShapedRuns.clear();
    native->ShapedRuns.emplace(std::move(key), shifted(glyphs, -begin));
    return glyphs;
}

std::vector<FaceGlyph> FontFace::ShapeNow(std::u32string_view text, int begin, int end) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // The shaper gets the whole text with the run marked in it. That gives it the context, and
    // makes clusters count from the start of the text.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        begin, end - begin);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Without a language the shaper would consult the process's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in what is still unset, here the script, and leaves the direction and language chosen
    // above.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(native->Shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);

    std::vector<FaceGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.Index = infos[i].codepoint,
                          .Character = static_cast<int>(infos[i].cluster),
                          .Advance = static_cast<float>(positions[i].x_advance) / native->UnitsPerEm,
                          .Offset = Vec2(positions[i].x_offset, positions[i].y_offset) / native->UnitsPerEm});
    }
    return glyphs;
}

// The order matters: the outline is scaled, thickened and slanted in the slot, then copied out,
// grown by the border and rendered. A failure before rendering returns an empty bitmap, which
// looks the same as a glyph without ink.
GlyphBitmap FontFace::Rasterize(uint32_t glyph, const GlyphStyle& style) const {
    FT_Face face = native->Face;
    if (FT_Set_Pixel_Sizes(face, 0, style.PixelSize) != 0) return {};
    // Embedded bitmaps are refused because the steps below need an outline.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (style.Embolden) {
        // At 100 pixels to the em this is 3.5 pixels, or 224 subpixels.
        FT_Outline_Embolden(&face->glyph->outline, ToSubpixels(kEmboldenEms * static_cast<float>(style.PixelSize)));
    }
    if (style.Slant) FT_Outline_Transform(&face->glyph->outline, &kSlant);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
    if (style.Outline > 0.f) Grow(native->Library, shape, style.Outline);

    GlyphBitmap bitmap;
    // On success the outline is freed and replaced by the bitmap glyph; on failure it stays.
    // Either way one glyph is left to release below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = ReadBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return bitmap;
}

}  // namespace wf
