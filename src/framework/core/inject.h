#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "framework/core/forward.h"

namespace wf::inline Corvane {

/// Marks an injected field whose binding or payload may be missing.
inline constexpr struct OptionalMarker {
} Optional;

/// A label is a text, or an enumerator of a `WF_ENUM`, which counts as its name.
struct BindingLabel {
    BindingLabel(const char* text) : Text(text) {}
    template <class Enum>
    requires std::is_enum_v<Enum> BindingLabel(Enum label) : Text(ToText(label)) {}

    std::string Text;
};

namespace Internal {

class InjectedField;
struct BindingTable;

/// Base of commands, views and mediators: it knows the fields that registered with it.
class Injectable {
public:
    Injectable() = default;
    Injectable(const Injectable&) = delete;
    Injectable& operator=(const Injectable&) = delete;

protected:
    ~Injectable() = default;

private:
    friend class InjectedField;
    friend class Injector;

    InjectedField* firstField = nullptr;
    InjectedField* lastField = nullptr;
};

class InjectedField {
public:
    InjectedField(const InjectedField&) = delete;
    InjectedField& operator=(const InjectedField&) = delete;

protected:
    using CopyPayload = void (*)(InjectedField& field, const void* payload);

    InjectedField(Injectable* subject, const char* name, TypeId type, bool isOptional,
                  CopyPayload copyPayload = nullptr);
    InjectedField(Injectable* subject, const char* name, TypeId type, bool isOptional, const BindingLabel& label);
    ~InjectedField();

    void* Target() const { return held ? held.get() : watched.lock().get(); }

private:
    friend class Injector;

    InjectedField* next = nullptr;
    const char* name;
    TypeId type;
    std::string label;
    bool isOptional;
    CopyPayload copyPayload = nullptr;

    std::shared_ptr<void> held;
    std::weak_ptr<void> watched;
    uint64_t filledFrom = 0;  ///< The version of the table that the value came from.
};

/// What an injected field asks for, as its declaration says.
struct InjectedFieldDescription {
    std::string_view Name;
    TypeId Type;
    std::string_view Label;
    /// An `InjectParameter`, filled from the payload rather than from the bindings.
    bool IsParameter;
    bool IsOptional;
};

/// Fills injected fields. A field without a value keeps the one it has, and an error is logged unless it is optional.
class Injector {
public:
    static constexpr std::string_view CONTEXT_INJECTION_BINDING_MISSING_MESSAGE =
        "there is no injection binding set in its context or any parent context";
    static constexpr std::string_view PARAMETER_INJECTION_BINDING_MISSING_MESSAGE =
        "there is no parameter set via the dispatched signal";

    /// A command only watches what it is given, since its context owns both. A view holds it until it is destroyed.
    enum class Hold { No, Yes };

    /// `signal` is the one that a command answers; null for anything else.
    static void Inject(Injectable& subject, const std::type_info& subjectType, const BindingTable& bindings, Hold hold,
                       const AbstractSignal* signal = nullptr);
    /// From now on the fields last only as long as their bindings, so that a dead view keeps no context alive.
    static void LetGo(Injectable& subject);
    /// The subject's fields in the order of their declaration. For tools.
    static std::vector<InjectedFieldDescription> Describe(const Injectable& subject);

private:
    static void LogInjectionError(const InjectedField& field, const std::type_info& subjectType,
                                  std::string_view cause);
};

}  // namespace Internal

/// A dependency, filled by exact type from the bindings of the context and its ancestors. T need only be declared.
///
///     Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};
///     Inject<Refs<IWall>> walls{this, "walls", Label::OfCurrentArea};
///
/// Using one that was never filled throws.
template <class T>
class Inject : Internal::InjectedField {
public:
    Inject(Internal::Injectable* subject, const char* name) : InjectedField(subject, name, TypeId::Of<T>(), false) {}
    Inject(Internal::Injectable* subject, const char* name, OptionalMarker)
        : InjectedField(subject, name, TypeId::Of<T>(), true) {}
    Inject(Internal::Injectable* subject, const char* name, const BindingLabel& label)
        : InjectedField(subject, name, TypeId::Of<T>(), false, label) {}

    T* operator->() const { return &**this; }
    T& operator*() const { return *Ptr<T>(static_cast<T*>(Target())); }
    explicit operator bool() const { return Target() != nullptr; }
};

/// A command's copy of the payload of exactly type T, taken when the signal reaches the command's response.
template <class T>
class InjectParameter : Internal::InjectedField {
public:
    InjectParameter(Internal::Injectable* subject, const char* name)
        : InjectedField(subject, name, TypeId::Of<T>(), false, &Copy) {}
    InjectParameter(Internal::Injectable* subject, const char* name, OptionalMarker)
        : InjectedField(subject, name, TypeId::Of<T>(), true, &Copy) {}

    const T& operator*() const { return value; }
    /// Reaches through a payload that is a handle or a shared pointer.
    decltype(auto) operator->() const {
        if constexpr (requires { value.operator->(); }) {
            return (value);
        } else {
            return &value;
        }
    }

private:
    static void Copy(InjectedField& field, const void* payload) {
        static_cast<InjectParameter&>(field).value = *static_cast<const T*>(payload);
    }

    T value{};
};

}  // namespace wf::inline Corvane
