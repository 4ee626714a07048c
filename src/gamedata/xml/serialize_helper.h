#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/fields.h"
#include "engine/core/files.h"

namespace wf {

namespace detail {
std::string WriteRecordXml(const void* record, const FieldType& type);
bool ReadRecordXml(std::string_view text, void* record, const FieldType& type, std::string* problem);
std::optional<std::string> ReadRecordFile(const Path& path, std::uintmax_t limit);
}  // namespace detail

/// Records as XML documents, in the form that docs/file-formats.md describes: the root is named after the type, and
/// each field of `Describe` is a child element. A field named "@Name" is an attribute instead, and a list named "*" has
/// its items directly in the record's element.
namespace SerializeHelper {

template <class T>
std::string SerializeString(const T& content) {
    return detail::WriteRecordXml(&content, FieldTypeOf<T>());
}

/// After an error the file is as it was.
template <class T>
[[nodiscard]] std::error_code Serialize(const Path& path, const T& content) {
    return Files::WriteAtomically(path, SerializeString(content));
}

/// Null for a text that is not a T; `problem` then says why.
template <class T>
std::shared_ptr<T> DeserializeString(std::string_view text, std::string* problem = nullptr) {
    auto record = std::make_shared<T>();
    return detail::ReadRecordXml(text, record.get(), FieldTypeOf<T>(), problem) ? record : nullptr;
}

/// Null, with a warning, for a file that is missing, cannot be read or holds more than `limit` bytes; and for one that
/// is not a T.
template <class T>
std::shared_ptr<T> Deserialize(const Path& path, std::uintmax_t limit) {
    const auto text = detail::ReadRecordFile(path, limit);
    return text ? DeserializeString<T>(*text) : nullptr;
}

}  // namespace SerializeHelper

}  // namespace wf
