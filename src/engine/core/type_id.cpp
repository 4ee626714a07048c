/*
 * Turns the compiler's spelling of a type into a short name for people to read. There are two
 * sources, the signature text that a TypeId points to and the demangled name of a run-time type,
 * and both end in the same table of replacements.
 */
#include "engine/core/type_id.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace wf {
namespace {

constexpr std::pair<std::string_view, std::string_view> kSpellings[] = {
    {"wf::", ""},
    {"Corvane::", ""},
    {"Internal::", ""},
    {"(anonymous namespace)::", ""},
    {"{anonymous}::", ""},
    {"std::__cxx11::basic_string<char>", "string"},
    {"glm::vec<2, float, glm::packed_highp>", "Vec2"},
    {"glm::vec<3, float, glm::packed_highp>", "Vec3"},
    {"glm::vec<4, float, glm::packed_highp>", "Vec4"},
    {"glm::vec<2, int, glm::packed_highp>", "Vec2i"},
};

std::string Readable(std::string name) {
    for (const auto& [compilers, ours] : kSpellings) {
        // The search goes on from the replacement itself, not from behind it. An empty replacement
        // pulls the following text to `at`, so "wf::wf::A" loses both prefixes.
        for (size_t at = name.find(compilers); at != std::string::npos; at = name.find(compilers, at)) {
            name.replace(at, compilers.size(), ours);
        }
    }
    return name;
}

}  // namespace

std::string TypeId::Name() const {
    // The compiler ends the signature with "[with T = Name]".
    constexpr std::string_view kMarker = "T = ";
    std::string_view text = *signature;
    text.remove_prefix(text.find(kMarker) + kMarker.size());
    // Drops the closing bracket: "[with T = int]" has become "int]" and now becomes "int".
    text.remove_suffix(1);
    return Readable(std::string(text));
}

std::string TypeName(const std::type_info& type) {
    return TypeName(std::type_index(type));
}

std::string TypeName(std::type_index type) {
    // The demangler allocates its result with malloc, hence `free`. It gives null on failure, and
    // the raw name is then used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return Readable(name ? name.get() : type.name());
}

}  // namespace wf
