#pragma once

/// Declares, at namespace scope, an `enum class` whose names content and files can use (see `Codec` and `ToText`).
/// An enumerator may be given a whole number: `WF_ENUM(Side, None = -1, Left, Right);`
#define WF_ENUM(Name, ...)                                         \
    enum class Name { __VA_ARGS__ };                               \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                       \
    }                                                              \
    static_assert(true)
