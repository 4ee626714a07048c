#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

// A record or component lists its fields once, in `void Describe(Fields& f)`. Reading content, reading and writing
// files, copying and animating all walk that one list.
namespace wf {

class Fields;

/// What can be done with a field whose C++ type is not known. Only the operations of its kind are set.
struct FieldType {
    enum class Kind {
        Value,     ///< Has a text form; see `Codec`.
        Link,      ///< A `Handle` to a scene object or a component.
        Record,    ///< Has `Describe`.
        List,      ///< A `std::vector`.
        Optional,  ///< A `std::optional` or a `std::shared_ptr`.
    };

    Kind kind;
    TypeId type;  ///< Of the field; for a link, of its target.

    bool (*parse)(std::string_view text, void* value) = nullptr;
    std::string (*format)(const void* value) = nullptr;
    void (*copy)(const void* from, void* to) = nullptr;

    Owner* (*target)(const void* link) = nullptr;
    /// False when `target` is not of the link's type.
    bool (*link)(void* link, Owner* target) = nullptr;

    void (*describe)(void* record, Fields& fields) = nullptr;

    // An optional is a list of at most one element.
    const FieldType& (*element)() = nullptr;
    size_t (*size)(const void* container) = nullptr;
    void (*resize)(void* container, size_t size) = nullptr;
    void* (*at)(void* container, size_t index) = nullptr;
};

struct Field {
    std::string_view Name;
    void* Value;
    const FieldType* Type;

    /// The value if it is a T, else null.
    template <class T>
    T* As() const {
        return Type->type == TypeId::Of<T>() && Type->kind != FieldType::Kind::Link ? static_cast<T*>(Value) : nullptr;
    }
    /// An element of a list or an optional.
    Field At(size_t index) const { return {Name, Type->at(Value, index), &Type->element()}; }
};

template <class T>
const FieldType& FieldTypeOf();

/// The fields of one record, in the order in which it described them. Names must be literals.
class Fields {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        Add({name, &value, &FieldTypeOf<T>()});
    }

    template <class T>
    static Fields Of(T& record) {
        Fields fields;
        record.Describe(fields);
        return fields;
    }
    static Fields OfRecord(const Field& record);

    void Add(const Field& field);
    const Field* Find(std::string_view name) const;
    size_t size() const { return fields.size(); }
    const Field& operator[](size_t index) const { return fields[index]; }
    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }

private:
    std::vector<Field> fields;
};

template <class T>
concept Described = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

/// The text form of a value: `static bool Parse(std::string_view, T&)` and `static std::string Format(const T&)`.
/// Numbers ignore the locale; vectors and rectangles are numbers apart by spaces, and one number stands for all.
template <class T>
struct Codec;

#define WF_DECLARE_CODEC(Type)                                 \
    template <>                                                \
    struct Codec<Type> {                                       \
        static bool Parse(std::string_view text, Type& value); \
        static std::string Format(const Type& value);          \
    }

WF_DECLARE_CODEC(bool);
WF_DECLARE_CODEC(int);
WF_DECLARE_CODEC(int64_t);
WF_DECLARE_CODEC(float);
WF_DECLARE_CODEC(double);
WF_DECLARE_CODEC(std::string);
WF_DECLARE_CODEC(Vec2);
WF_DECLARE_CODEC(Vec3);
WF_DECLARE_CODEC(Vec4);
WF_DECLARE_CODEC(Vec2i);
WF_DECLARE_CODEC(Rect);
WF_DECLARE_CODEC(Color);

/// The value that `text` spells, or none.
template <class T>
std::optional<T> ParseAs(std::string_view text) {
    T value{};
    return Codec<T>::Parse(text, value) ? std::optional(std::move(value)) : std::nullopt;
}

template <class T>
std::string ToText(const T& value) {
    return Codec<T>::Format(value);
}

/// The pieces of `text` between separators, trimmed, without the empty ones.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");

namespace detail {

std::optional<int> ParseEnumerator(std::string_view declaration, std::string_view name);
std::string FormatEnumerator(std::string_view declaration, int value);

template <class T>
struct FieldTraits {
    static constexpr FieldType Make() {
        if constexpr (Described<T>) {
            return {.kind = FieldType::Kind::Record,
                    .type = TypeId::Of<T>(),
                    .describe = [](void* record, Fields& fields) { static_cast<T*>(record)->Describe(fields); }};
        } else {
            return {
                .kind = FieldType::Kind::Value,
                .type = TypeId::Of<T>(),
                .parse = [](std::string_view text, void* to) { return Codec<T>::Parse(text, *static_cast<T*>(to)); },
                .format = [](const void* value) { return Codec<T>::Format(*static_cast<const T*>(value)); },
                .copy = [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); }};
        }
    }
};

template <class T>
struct FieldTraits<Handle<T>> {
    static constexpr FieldType Make() {
        return {.kind = FieldType::Kind::Link,
                .type = TypeId::Of<T>(),
                .target =
                    [](const void* link) {
                        return const_cast<Owner*>(OwnerOf(static_cast<const Handle<T>*>(link)->Get()));
                    },
                .link =
                    [](void* link, Owner* target) {
                        T* typed = dynamic_cast<T*>(target);
                        *static_cast<Handle<T>*>(link) = typed;
                        return typed != nullptr;
                    }};
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    using List = std::vector<T>;
    static constexpr FieldType Make() {
        return {.kind = FieldType::Kind::List,
                .type = TypeId::Of<List>(),
                .element = &FieldTypeOf<T>,
                .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
                .resize = [](void* list, size_t size) { static_cast<List*>(list)->resize(size); },
                .at = [](void* list, size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }};
    }
};

template <class Holder, class T>
struct OptionalTraits {
    static constexpr FieldType Make() {
        return {.kind = FieldType::Kind::Optional,
                .type = TypeId::Of<Holder>(),
                .element = &FieldTypeOf<T>,
                .size = [](const void* holder) -> size_t { return *static_cast<const Holder*>(holder) ? 1 : 0; },
                .resize = [](void* holder, size_t size) { Resize(*static_cast<Holder*>(holder), size); },
                .at = [](void* holder, size_t) -> void* { return &**static_cast<Holder*>(holder); }};
    }

    static void Resize(Holder& holder, size_t size) {
        if (size == 0) holder.reset();
        if (size == 0 || holder) return;
        if constexpr (std::same_as<Holder, std::optional<T>>) {
            holder.emplace();
        } else {
            holder = std::make_shared<T>();
        }
    }
};

template <class T>
struct FieldTraits<std::optional<T>> : OptionalTraits<std::optional<T>, T> {};
template <class T>
struct FieldTraits<std::shared_ptr<T>> : OptionalTraits<std::shared_ptr<T>, T> {};

}  // namespace detail

/// An enumeration declared with `WF_ENUM` reads and writes its names.
template <class T>
requires requires {
    EnumDeclaration(T{});
}
struct Codec<T> {
    static bool Parse(std::string_view text, T& value) {
        const auto number = detail::ParseEnumerator(EnumDeclaration(T{}), text);
        if (number) value = static_cast<T>(*number);
        return number.has_value();
    }
    static std::string Format(const T& value) {
        return detail::FormatEnumerator(EnumDeclaration(T{}), static_cast<int>(value));
    }
};

template <class T>
const FieldType& FieldTypeOf() {
    static constexpr FieldType kType = detail::FieldTraits<T>::Make();
    return kType;
}

}  // namespace wf
