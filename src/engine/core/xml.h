#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

struct XmlAttribute {
    std::string Name;
    std::string Value;
};

/// An element of a content file.
struct XmlElement {
    std::string Name;
    int Line = 0;
    std::vector<XmlAttribute> Attributes;
    std::vector<XmlElement> Children;
    std::string Text;  ///< What stands directly inside, without the white space around it.

    /// The attribute's value, or null.
    const std::string* Attribute(std::string_view name) const;
};

/// Gives the root element. For malformed text it logs an error with `fileName` and the line, and gives none.
std::optional<XmlElement> ParseXml(std::string_view text, std::string_view fileName);

}  // namespace wf
