#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/fields.h"

/// JSON for whatever a field can hold: a record is an object with the names and the order of its `Describe`, a list is
/// an array, an empty optional is null. Numbers and booleans are JSON's own; any other value is its text form.
namespace wf::Json {

std::string WriteField(const Field& field);
/// With `ignoreCase`, a member whose name matches none exactly is looked for without regard to letter case.
bool ReadField(std::string_view text, const Field& field, bool ignoreCase = false);

/// Compact UTF-8. Bytes that are not UTF-8 become the replacement character.
template <class T>
std::string Write(const T& value) {
    // Describing takes a mutable record, but writing changes nothing.
    return WriteField({"", const_cast<T*>(&value), &FieldTypeOf<T>()});
}

/// None for malformed text, a bare null, or a member of the wrong type. Unknown members are ignored; an absent one
/// keeps its default, and so does a null one unless the field is optional.
template <class T>
std::optional<T> Read(std::string_view text) {
    T value{};
    if (!ReadField(text, {"", &value, &FieldTypeOf<T>()})) return std::nullopt;
    return value;
}

/// As `Read`, for answers whose names may differ from the record's in letter case.
template <class T>
std::optional<T> ReadIgnoringCase(std::string_view text) {
    T value{};
    if (!ReadField(text, {"", &value, &FieldTypeOf<T>()}, true)) return std::nullopt;
    return value;
}

}  // namespace wf::Json
