#pragma once

#include <optional>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/core/utf8.h"

namespace wf {

/// The enumerator that an author means by `name`, whatever its letter case.
template <class Enum>
std::optional<Enum> EnumeratorIgnoringCase(std::string_view name) {
    const auto number = detail::ParseEnumerator(Utf8::ToLower(EnumDeclaration(Enum{})), Utf8::ToLower(name));
    return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}

}  // namespace wf
