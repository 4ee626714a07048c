#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/expression.h"
#include "engine/core/fields.h"
#include "engine/core/xml.h"

namespace wf {

struct ResourceFile;

/// Sets a link field from its text, or throws `ContentError`.
using LinkResolver = std::function<void(const Field& link, std::string_view reference)>;

/// An element of a content file together with the variables that hold where it stands. docs/content.md describes the
/// language. The element and the file name must outlive it.
class ContentElement {
public:
    ContentElement(const XmlElement& element, std::string_view fileName) : element(&element), fileName(fileName) {}

    const XmlElement& Xml() const { return *element; }
    const std::string& Name() const { return element->Name; }

    /// The text with its expressions replaced. Throws `ContentError`.
    std::string Expand(std::string_view text) const;
    /// The expanded value. Throws `ContentError` when the attribute is missing.
    std::string Required(std::string_view attribute) const;

    void Define(std::string_view name, std::string value);
    /// The value of a variable made by `Share`, or null.
    const std::string* SharedValue(std::string_view name) const;
    /// The root of another file, which sees only this element's shared variables.
    ContentElement Enter(const XmlElement& root, std::string_view rootFileName) const;

    /// Visits the children with `Repeat`, `If`, `Let` and `Share` carried out. A `ContentError` out of `visit` is
    /// logged with the child's place, and the walk goes on.
    void ForEachChild(const std::function<void(const ContentElement&)>& visit) const;

    /// Sets fields from the style, the attributes and the child elements. Logs each fault; false if there was one.
    bool ReadInto(const Fields& fields, const LinkResolver& resolveLink = {}) const;
    /// The same from the style and those attributes alone that `wanted` accepts.
    bool ReadAttributesInto(const Fields& fields, const LinkResolver& resolveLink,
                            const std::function<bool(std::string_view name)>& wanted = {}) const;

    /// Logs an error that names the file and the line.
    void Report(std::string_view message) const;

private:
    struct Variable;
    using Variables = std::shared_ptr<const Variable>;

    ContentElement At(const XmlElement& other) const;
    const std::string* Lookup(std::string_view name) const;
    void VisitChild(const XmlElement& child, const std::function<void(const ContentElement&)>& visit);
    void ReadStyles(std::string_view names, const Fields& fields, const LinkResolver& resolveLink) const;
    void ReadText(const Field& field, std::string_view text, const LinkResolver& resolveLink) const;
    void ReadElement(const Field& field, const LinkResolver& resolveLink) const;

    const XmlElement* element;
    std::string_view fileName;
    Variables locals;
    Variables shared;
};

/// How many faults in content have been reported; compare it before and after reading a file.
int ContentFaultCount();

/// Hands `read` the file's root element, which must bear that name. False if the file is malformed, or if `read`
/// reported or threw a fault; each is logged with its place.
bool ReadContentFile(const ResourceFile& file, std::string_view rootName,
                     const std::function<void(const ContentElement& root)>& read);

}  // namespace wf
