/*
 * Turns a file's bytes into an element tree and an element's attributes into typed fields. Both
 * steps report through one function, which logs the file, the line and the reason, and the caller
 * learns of a failure from the empty or false result.
 */
#include "engine/render/asset_xml.h"

#include "engine/core/log.h"

namespace wf {
namespace {

bool Parse(const Field& field, std::string_view text) {
    if (field.Type->kind != FieldType::Kind::Optional) return field.Type->parse && field.Type->parse(text, field.Value);
    // An optional gets room for one value, which is then parsed as its own type, so nested
    // optionals work too.
    field.Type->resize(field.Value, 1);
    return Parse(field.At(0), text);
}

}  // namespace

std::optional<XmlElement> ParseAssetXml(const ResourceFile& file, std::string_view rootName) {
    std::optional<XmlElement> root = ParseXml(file.Bytes, file.Name);
    if (!root || root->Name == rootName) return root;
    ReportAssetError(file, *root, fmt::format("the root element must be <{}>", rootName));
    return std::nullopt;
}

// Stops at the first bad attribute; fields set before it keep their new values.
bool ReadAssetAttributes(const ResourceFile& file, const XmlElement& element, const Fields& fields) {
    for (const auto& [name, value] : element.Attributes) {
        const Field* field = fields.Find(name);
        if (field && Parse(*field, value)) continue;
        ReportAssetError(file, element,
                         field ? fmt::format("\"{}\" is not a valid {}", value, name)
                               : fmt::format("<{}> has no attribute \"{}\"", element.Name, name));
        return false;
    }
    return true;
}

void ReportAssetError(const ResourceFile& file, const XmlElement& element, std::string_view message) {
    Log::Error("{}:{}: {}", file.Name, element.Line, message);
}

}  // namespace wf
