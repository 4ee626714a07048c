#include "engine/core/type_id.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace wf {
namespace {

std::string WithoutNamespaces(std::string name) {
    for (const std::string_view scope :
         {"wf::", "Corvane::", "Internal::", "(anonymous namespace)::", "{anonymous}::", "__cxx11::"}) {
        for (size_t at = name.find(scope); at != std::string::npos; at = name.find(scope, at)) {
            name.erase(at, scope.size());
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
    text.remove_suffix(1);
    return WithoutNamespaces(std::string(text));
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return WithoutNamespaces(name ? name.get() : type.name());
}

}  // namespace wf
