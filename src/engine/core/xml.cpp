/*
 * Parses XML with pugixml and copies the tree into XmlElement values that no longer need the
 * parser's document. The copy is made depth first in document order, which lets lines be counted
 * in a single pass over the text. The first fault ends the work and is logged with its line.
 */
#include "engine/core/xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace wf {
namespace {

// The root has depth 0, so depth 201 is the first refused. This bounds the recursion.
constexpr int kMaxDepth = 200;

class Converter {
public:
    explicit Converter(std::string_view text) : text(text) {}

    /// Offsets must be asked for in rising order.
    int LineAt(size_t offset) {
        // An offset behind the counted part gives the current line again, and one past the end
        // stops at the end.
        offset = std::clamp(offset, counted, text.size());
        line += static_cast<int>(std::count(text.begin() + counted, text.begin() + offset, '\n'));
        counted = offset;
        return line;
    }

    /// Gives what is wrong with the element, or null.
    const char* Convert(pugi::xml_node node, XmlElement& element, int depth) {
        element.Name = node.name();
        element.Line = LineAt(node.offset_debug());
        if (depth > kMaxDepth) return "Elements are nested too deeply";
        for (const auto attribute : node.attributes()) {
            if (element.Attribute(attribute.name())) return "An attribute is given twice";
            element.Attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const auto child : node.children()) {
            if (child.type() != pugi::node_element) {
                // Pieces on both sides of a child are joined: "a<b/>c" gives "ac".
                element.Text += child.value();
            } else if (const char* fault = Convert(child, element.Children.emplace_back(), depth + 1)) {
                return fault;
            }
        }
        element.Text = std::string(Utf8::Trim(element.Text));
        return nullptr;
    }

private:
    std::string_view text;
    size_t counted = 0;
    int line = 1;
};

}  // namespace

const std::string* XmlElement::Attribute(std::string_view name) const {
    const auto found = std::ranges::find(Attributes, name, &XmlAttribute::Name);
    return found == Attributes.end() ? nullptr : &found->Value;
}

std::optional<XmlElement> ParseXml(std::string_view text, std::string_view fileName) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    Converter converter(text);
    XmlElement root;
    const char* fault = result ? converter.Convert(document.document_element(), root, 0) : result.description();
    if (!fault) return root;
    // After a conversion fault, offset 0 gives the line reached so far, which is that of the
    // faulty element. A parse error brings its own offset.
    Log::Error("{}:{}: {}.", fileName, converter.LineAt(result ? 0 : result.offset), fault);
    return std::nullopt;
}

}  // namespace wf
