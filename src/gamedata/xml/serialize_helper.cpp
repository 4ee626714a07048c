/*
 * Turns records into XML and back by walking the fields that their types describe, with no code
 * for any single record type. Writer appends to one string, and Reader parses the document with
 * pugixml and then looks up each attribute and element among the record's fields. Both share the
 * helpers that unwrap optionals, split a colour into channels and name list items, so a change to
 * one of these changes the written form and what can be read together. Reading stops at the first
 * problem and leaves the record partly filled.
 */
#include "gamedata/xml/serialize_helper.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/core/log.h"
#include "gamedata/xml/xml_text.h"

namespace wf {
namespace {

using Kind = FieldType::Kind;

// Starts with the UTF-8 byte order mark. No line break is needed at the end, since each element
// begins with its own.
constexpr std::string_view kProlog = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>";
constexpr std::string_view kSchemaNamespaces =
    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")";
constexpr std::string_view kInlineItems = "*";
constexpr size_t kIndentWidth = 2;

bool IsAttribute(const Field& field) {
    return field.Name.starts_with('@');
}

// An optional counts as a list of at most one item, so size 0 means unset.
bool IsAbsent(const Field& field) {
    return field.Type->kind == Kind::Optional && field.Type->size(field.Value) == 0;
}

/// The value inside an optional, which is made if it is absent; any other field itself.
Field Present(const Field& field) {
    if (field.Type->kind != Kind::Optional) return field;
    if (IsAbsent(field)) field.Type->resize(field.Value, 1);
    return field.At(0);
}

/// A colour is one word in content, but four elements here.
bool HasChildren(const Field& field) {
    return field.Type->kind == Kind::Record || field.As<Color>();
}

// The channels refer to the colour's own members, so parsing one of them changes the colour in
// place.
Fields ChildrenOf(const Field& field) {
    Color* color = field.As<Color>();
    if (!color) return Fields::OfRecord(field);
    Fields channels;
    channels("r", color->r);
    channels("g", color->g);
    channels("b", color->b);
    channels("a", color->a);
    return channels;
}

// Optional items are named after what they hold: a list of texts and a list of optional texts both
// have items called "string".
std::string ItemName(const Field& list) {
    const FieldType& item = list.Type->element();
    const TypeId type = item.kind == Kind::Optional ? item.element().type : item.type;
    return type == TypeId::Of<std::string>() ? "string" : type.Name();
}

class Writer {
public:
    // Callable only on a temporary, because it moves the finished text out and leaves the writer
    // spent.
    std::string Write(const Field& root) && {
        WriteElement(root.Name, root, 0);
        return std::move(out);
    }

private:
    void WriteElement(std::string_view name, const Field& holder, size_t depth) {
        // Has to come before Present, which would create the missing value and so change the
        // record that is being written.
        if (IsAbsent(holder)) return;
        const Field field = Present(holder);
        const Fields children = HasChildren(field) ? ChildrenOf(field) : Fields();

        NewLine(depth);
        out.append("<").append(name);
        if (depth == 0) out += kSchemaNamespaces;
        // Attributes belong inside the start tag, so they are written in a pass of their own
        // before it is closed.
        for (const Field& child : children) {
            if (IsAttribute(child)) WriteAttribute(child);
        }
        out += '>';

        const size_t contentStart = out.size();
        // Text stands directly between its tags, because a line break or indent there would become
        // part of the value.
        const bool isText = field.Type->kind == Kind::Value && !HasChildren(field);
        if (isText) XmlText::AppendEscaped(out, field.Type->format(field.Value), XmlText::Place::Element);
        if (field.Type->kind == Kind::List) WriteItems(field, depth + 1);
        WriteChildren(children, depth + 1);

        // Nothing was added since the start tag, so its closing bracket, the character just before
        // contentStart, is replaced: <Name> becomes <Name />. An empty text is therefore still
        // written, while an unset one leaves no element.
        if (out.size() == contentStart) {
            out.replace(contentStart - 1, 1, " />");
            return;
        }
        if (!isText) NewLine(depth);
        out.append("</").append(name).append(">");
    }

    void WriteAttribute(const Field& holder) {
        if (IsAbsent(holder)) return;
        const Field field = Present(holder);
        // Drops the @ that marks the field as an attribute: @id is written as id.
        out.append(" ").append(field.Name.substr(1)).append("=\"");
        XmlText::AppendEscaped(out, field.Type->format(field.Value), XmlText::Place::Attribute);
        out += '"';
    }

    void WriteChildren(const Fields& children, size_t depth) {
        for (const Field& child : children) {
            if (child.Name == kInlineItems) {
                WriteItems(child, depth);
            } else if (!IsAttribute(child)) {
                WriteElement(child.Name, child, depth);
            }
        }
    }

    // Each item is an element named after its type, and an unset optional item writes nothing.
    void WriteItems(const Field& list, size_t depth) {
        const std::string name = ItemName(list);
        for (size_t i = 0, count = list.Type->size(list.Value); i < count; ++i) WriteElement(name, list.At(i), depth);
    }

    void NewLine(size_t depth) { out.append("\n").append(depth * kIndentWidth, ' '); }

    std::string out{kProlog};
};

/// Walks the record's type and not the document, so no nesting of elements can exhaust the stack.
class Reader {
public:
    std::string problem;

    bool Read(std::string_view text, const Field& root) {
        // References are decoded here: the parser would end a text at "&#x0;".
        constexpr unsigned kOptions = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_escapes;
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), kOptions);
        if (!result) {
            const auto line =
                1 + std::count(text.begin(), text.begin() + std::min<size_t>(result.offset, text.size()), '\n');
            return Fail(fmt::format("{} on line {}", result.description(), line));
        }
        const pugi::xml_node element = document.document_element();
        if (element.name() != root.Name) return Fail(fmt::format("The root element is not {}", root.Name));
        return ReadElement(element, root);
    }

private:
    bool ReadElement(pugi::xml_node element, const Field& holder) {
        // The optional is made as soon as its element is found, before the content is read; a
        // field whose element is missing is never touched and keeps its default.
        const Field field = Present(holder);
        if (HasChildren(field)) return ReadChildren(element, ChildrenOf(field));
        if (field.Type->kind == Kind::List) return ReadItems(element, field);
        return ReadValue(TextOf(element), field);
    }

    bool ReadChildren(pugi::xml_node element, const Fields& children) {
        // Attributes are looked up with the @ put back, and one that matches no field is ignored.
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const Field* field = children.Find(std::string("@") + attribute.name());
            if (field && !ReadValue(XmlText::Unescape(attribute.value()), Present(*field))) return false;
        }
        // In a record with inline items, the elements are read only as those items, and no other
        // child field is looked up.
        if (const Field* items = children.Find(kInlineItems)) return ReadItems(element, *items);
        // Elements may come in any order, and unknown ones are skipped. If a plain value occurs
        // twice the later one wins, whereas a repeated list adds its items to the earlier ones.
        for (const pugi::xml_node child : element.children()) {
            const Field* field = children.Find(child.name());
            if (field && !ReadElement(child, *field)) return false;
        }
        return true;
    }

    bool ReadItems(pugi::xml_node element, const Field& list) {
        const std::string name = ItemName(list);
        // Items are appended to whatever the list already holds, and elements of another name are
        // passed over. The item's field is taken after the resize, as growing a list can move its
        // items.
        for (const pugi::xml_node item : element.children(name.c_str())) {
            const size_t index = list.Type->size(list.Value);
            list.Type->resize(list.Value, index + 1);
            if (!ReadElement(item, list.At(index))) return false;
        }
        return true;
    }

    bool ReadValue(std::string_view text, const Field& field) {
        return field.Type->parse(text, field.Value) ||
               Fail(fmt::format("{} has a value of the wrong kind", field.Name));
    }

    // Joins the pieces that a comment or a CDATA section splits a text into. References are
    // decoded in plain text only: a&amp;b becomes a&b there, but stays as it is inside CDATA,
    // where XML has no references.
    static std::string TextOf(pugi::xml_node element) {
        std::string text;
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_pcdata) text += XmlText::Unescape(child.value());
            if (child.type() == pugi::node_cdata) text += child.value();
        }
        return text;
    }

    bool Fail(std::string reason) {
        problem = std::move(reason);
        return false;
    }
};

}  // namespace

std::string detail::WriteRecordXml(const void* record, const FieldType& type) {
    // `Describe` serves reading too, so it cannot be const; the writer changes nothing.
    return Writer().Write({type.type.Name(), const_cast<void*>(record), &type});
}

bool detail::ReadRecordXml(std::string_view text, void* record, const FieldType& type, std::string* problem) {
    Reader reader;
    const bool isRead = reader.Read(text, {type.type.Name(), record, &type});
    // Assigned on success as well, so the caller's string ends up empty when there was no problem.
    if (problem) *problem = std::move(reader.problem);
    return isRead;
}

std::optional<std::string> detail::ReadRecordFile(const Path& path, std::uintmax_t limit) {
    if (!Files::Exists(path)) Log::Warning("SerializeHelper: Unable to find file at path: {}", path.string());
    std::error_code error;
    auto text = Files::Read(path, limit, error);
    // A missing file has had its warning above, so only other errors are logged here.
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Warning("SerializeHelper: Can't read {}: {}", path.string(), error.message());
    }
    return text;
}

}  // namespace wf
