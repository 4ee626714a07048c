#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace wf {

/// A type's identity and printed name. Unlike `typeid` it also works for a type that is only declared.
class TypeId {
public:
    template <class T>
    static constexpr TypeId Of() {
        return TypeId(&kSignature<T>);
    }

    /// As written in code, without namespaces.
    std::string Name() const;
    const void* Key() const { return signature; }
    bool operator==(const TypeId&) const = default;

private:
    template <class T>
    static constexpr const char* Signature() {
        return __PRETTY_FUNCTION__;
    }
    template <class T>
    static constexpr const char* kSignature = Signature<T>();

    constexpr explicit TypeId(const char* const* signature) : signature(signature) {}

    const char* const* signature;
};

/// The name of a run-time type, without namespaces: `TypeName(typeid(*view))`.
std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);

}  // namespace wf
