/*
 * Turns an XML font description into a Font and picks the face that draws a character. Load parses
 * the XML and hands it to a FontReader, which fills the private fields of a new Font and logs each
 * setting it cannot use. A fallback setting loads another font from inside that read, so the paths
 * being read are kept in a global set. Choose and MapGlyphs later walk the resulting chain, and
 * rely on every font in it having its first face.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <set>

#include "engine/core/files.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/core/xml.h"
#include "engine/text/font_face.h"

namespace wf {
namespace {

constexpr std::string_view kDefaultFont = "Fonts/Body";
constexpr std::string_view kFontFilesFolder = "Fonts/Files";
// The position is the index into Font::faces and also a pair of bits: "boldItalic" stands at 3,
// which is kBoldFace | kItalicFace. Styled depends on this order.
constexpr std::string_view kFaceAttributes[] = {"file", "bold", "italic", "boldItalic"};
constexpr size_t kBoldFace = 1;
constexpr size_t kItalicFace = 2;

/// Tells a chain of fallbacks that leads back to itself.
struct FontsBeingRead {
    std::set<std::string, std::less<>> Paths;
};

}  // namespace

WF_RESOURCE(Font);

class FontReader {
public:
    explicit FontReader(const ResourceFile& file) : file(file) { Global<FontsBeingRead>().Paths.insert(file.Path); }
    ~FontReader() { Global<FontsBeingRead>().Paths.erase(file.Path); }

    /// A font with a faulty setting still serves, as long as it has its own file.
    std::shared_ptr<Font> Read(const XmlElement& root) {
        if (root.Name != "Font" || !root.Attribute("file")) {
            Report(root, "expected <Font file=\"…\">");
            return nullptr;
        }
        for (const XmlAttribute& attribute : root.Attributes) {
            if (ReadSetting(attribute)) continue;
            // The exchange empties the reason, so that it cannot reappear under the next faulty
            // setting.
            Report(root,
                   fmt::format("cannot use {}=\"{}\"{}", attribute.Name, attribute.Value, std::exchange(why, {})));
        }
        for (const XmlElement& child : root.Children) {
            if (!ReadGlyph(child)) Report(child, "expected <Glyph from=\"…\" to=\"…\"/>, with an optional order");
        }
        return font->faces[0] ? font : nullptr;
    }

private:
    bool ReadSetting(const XmlAttribute& attribute) {
        const auto& [name, value] = attribute;
        if (name == "lineHeight") return Codec<float>::Parse(value, font->lineHeight);
        if (name == "fallback") {
            // If A falls back to B and B to A, A is still in the set while B is read. B then
            // reports its fallback and loads without one, and A gets B.
            if (!Global<FontsBeingRead>().Paths.contains(value)) font->fallback = Resources::Load<Font>(value);
            return font->fallback != nullptr;
        }

        const auto style = std::ranges::find(kFaceAttributes, name);
        if (style == std::end(kFaceAttributes)) return false;
        auto& face = font->faces[style - kFaceAttributes];
        const Path path = Resources::Root() / kFontFilesFolder / value;
        face = FontFace::Open(path);
        if (!face)
            why = Files::Exists(path) ? ": it is not a font file"
                                      : fmt::format(": there is no {}/{}", kFontFilesFolder, value);
        return face != nullptr;
    }

    bool ReadGlyph(const XmlElement& glyph) {
        const std::string* from = glyph.Attribute("from");
        const std::string* to = glyph.Attribute("to");
        const std::string* orderName = glyph.Attribute("order");
        // A missing order means InPlace; an unreadable one leaves this empty, and the glyph is
        // refused.
        const auto order = orderName ? ParseAs<GlyphOrder>(*orderName) : GlyphOrder::InPlace;
        if (glyph.Name != "Glyph" || !from || !to || !order) return false;

        font->glyphMap.Add(Utf8::Decode(*from), Utf8::Decode(*to), *order);
        return true;
    }

    void Report(const XmlElement& element, std::string_view problem) const {
        Log::Error("{}:{}: {}", file.Name, element.Line, problem);
    }

    const ResourceFile& file;
    std::shared_ptr<Font> font = std::make_shared<Font>();
    /// Why the setting just read failed, where the reader can tell.
    std::string why;
};

std::shared_ptr<Font> Font::Load(const ResourceFile& file) {
    const std::optional<XmlElement> root = ParseXml(file.Bytes, file.Name);
    // The temporary reader lives until Read returns, and with it the path in the set.
    return root ? FontReader(file).Read(*root) : nullptr;
}

std::shared_ptr<Font> Font::Default() {
    return Resources::Load<Font>(kDefaultFont);
}

float Font::CapHeight() const {
    return faces[0]->CapHeight();
}

FaceChoice Font::Styled(bool bold, bool italic) const {
    // Bold italic asks for face 3. Without it the style drops to 1, bold with a faked slant, and
    // without that to 0, where both are faked.
    size_t style = (bold ? kBoldFace : 0) | (italic ? kItalicFace : 0);
    if (!faces[style]) style &= ~kItalicFace;
    if (!faces[style]) style = 0;
    return {faces[style].get(), lineHeight, bold && !(style & kBoldFace), italic && !(style & kItalicFace)};
}

FaceChoice Font::Choose(char32_t character, bool bold, bool italic) const {
    for (const Font* font = this; font; font = font->fallback.get()) {
        // Each font resolves the style for itself, so line height and faked styles come from the
        // font that has the character.
        const FaceChoice choice = font->Styled(bold, italic);
        if (choice.Face->Has(character)) return choice;
    }
    return Styled(bold, italic);
}

StyledText Font::MapGlyphs(StyledText text) const {
    // This font's map goes first, so a fallback's map sees text that is already replaced.
    for (const Font* font = this; font; font = font->fallback.get()) text = font->glyphMap.Apply(std::move(text));
    return text;
}

}  // namespace wf
