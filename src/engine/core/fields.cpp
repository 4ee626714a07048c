/*
 * Turns field values into text and back, and keeps the list of a record's fields. The codecs share
 * a few helpers: `TakePiece` cuts trimmed pieces off the front of a text, `ParseNumber` reads one
 * number, and `ParseVector` builds on both. Enumerators are looked up in the source text of their
 * own declaration. The parsers here leave the target untouched when they return false.
 */
#include "engine/core/fields.h"

#include <fmt/format.h>

#include <charconv>

namespace wf {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

std::string_view TrimSpaces(std::string_view text) {
    // For blank text the search finds nothing and `min` removes everything; below, npos + 1 wraps
    // to 0, which gives an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

/// Takes the text up to the next separator off the front.
std::string_view TakePiece(std::string_view& text, std::string_view separators) {
    const size_t end = std::min(text.find_first_of(separators), text.size());
    const std::string_view piece = text.substr(0, end);
    // The separator goes too, so even an empty piece shortens the text and loops over it end.
    // "a,,b" gives "a", "" and "b".
    text.remove_prefix(std::min(end + 1, text.size()));
    return TrimSpaces(piece);
}

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    text = TrimSpaces(text);
    // `from_chars` does not accept a leading plus, so one is dropped. "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be used up, so "1.5" is not an int and "3px" is no number. Overflow
    // fails as well.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

template <class Vector>
bool ParseVector(std::string_view text, Vector& value) {
    Vector parsed;
    int count = 0;
    while (!text.empty()) {
        const std::string_view piece = TakePiece(text, kSpaces);
        if (piece.empty()) continue;
        // The count is tested first, so a surplus number is refused before `parsed` is indexed
        // past its end.
        if (count == Vector::length() || !ParseNumber(piece, parsed[count++])) return false;
    }
    if (count != 1 && count != Vector::length()) return false;
    // One number fills every component: "2" as a `Vec3` is 2 2 2. Other counts short of the full
    // length were refused above.
    value = count == 1 ? Vector(parsed[0]) : parsed;
    return true;
}

template <class Vector>
std::string FormatVector(const Vector& value) {
    std::string text = ToText(value[0]);
    for (int i = 1; i < Vector::length(); ++i) text += " " + ToText(value[i]);
    return text;
}

struct Enumerator {
    std::string_view name;
    // Starts one below zero, so that a first enumerator without a number becomes 0.
    int value = -1;
};

template <class Predicate>
std::optional<Enumerator> FindEnumerator(std::string_view declaration, Predicate matches) {
    Enumerator enumerator;
    while (!declaration.empty()) {
        std::string_view item = TakePiece(declaration, ",");
        enumerator.name = TakePiece(item, "=");
        // With no number after the name the parse fails and leaves the previous value, which is
        // then raised by one, as C++ counts. "None = -1, Left, Right" gives -1, 0 and 1. Explicit
        // values must therefore be plain decimal numbers.
        if (!ParseNumber(item, enumerator.value)) ++enumerator.value;
        if (matches(enumerator)) return enumerator;
    }
    return std::nullopt;
}

}  // namespace

Fields Fields::OfRecord(const Field& record) {
    Fields fields;
    record.Type->describe(record.Value, fields);
    return fields;
}

void Fields::Add(const Field& field) {
    constexpr size_t kUsualCount = 16;
    if (fields.empty()) fields.reserve(kUsualCount);
    // Growth can move the fields, so a pointer from `Find` holds only until the next `Add`.
    fields.push_back(field);
}

const Field* Fields::Find(std::string_view name) const {
    // If a name was added twice, the first field is found.
    for (const Field& field : fields) {
        if (field.Name == name) return &field;
    }
    return nullptr;
}

// `parse` and `format` may be templates; the type of `value` picks the instance.
#define WF_DEFINE_CODEC(Type, parse, format)                      \
    bool Codec<Type>::Parse(std::string_view text, Type& value) { \
        return parse(text, value);                                \
    }                                                             \
    std::string Codec<Type>::Format(const Type& value) {          \
        return format(value);                                     \
    }

WF_DEFINE_CODEC(int, ParseNumber, fmt::to_string)
WF_DEFINE_CODEC(int64_t, ParseNumber, fmt::to_string)
WF_DEFINE_CODEC(float, ParseNumber, fmt::to_string)
WF_DEFINE_CODEC(double, ParseNumber, fmt::to_string)
WF_DEFINE_CODEC(Vec2, ParseVector, FormatVector)
WF_DEFINE_CODEC(Vec3, ParseVector, FormatVector)
WF_DEFINE_CODEC(Vec4, ParseVector, FormatVector)
WF_DEFINE_CODEC(Vec2i, ParseVector, FormatVector)

bool Codec<bool>::Parse(std::string_view text, bool& value) {
    text = TrimSpaces(text);
    if (text != "true" && text != "1" && text != "false" && text != "0") return false;
    value = text == "true" || text == "1";
    return true;
}

std::string Codec<bool>::Format(const bool& value) {
    return value ? "true" : "false";
}

bool Codec<std::string>::Parse(std::string_view text, std::string& value) {
    // The text is taken whole, spaces at the ends included.
    value = text;
    return true;
}

std::string Codec<std::string>::Format(const std::string& value) {
    return value;
}

bool Codec<Rect>::Parse(std::string_view text, Rect& value) {
    Vec4 numbers;
    if (!ParseVector(text, numbers)) return false;
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
    return true;
}

std::string Codec<Rect>::Format(const Rect& value) {
    return FormatVector(Vec4(value.x, value.y, value.width, value.height));
}

bool Codec<Color>::Parse(std::string_view text, Color& value) {
    text = TrimSpaces(text);
    if (text.starts_with('#')) {
        const auto color = Color::FromHex(text);
        if (color) value = *color;
        return color.has_value();
    }
    Vec4 rgba;
    // Three numbers are tried before four, so that a single number sets red, green and blue but
    // leaves alpha at 1: "0.5" is an opaque grey.
    if (Vec3 rgb; ParseVector(text, rgb)) {
        rgba = {rgb, 1};
    } else if (!ParseVector(text, rgba)) {
        return false;
    }
    value = {rgba.r, rgba.g, rgba.b, rgba.a};
    return true;
}

std::string Codec<Color>::Format(const Color& value) {
    // Alpha is written just when it differs from 1.
    return "#" + value.ToHex(value.a != 1);
}

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        // Empty words are dropped, so doubled separators do no harm. The words are views into
        // `text` and must not outlive its characters.
        if (const std::string_view word = TakePiece(text, separators); !word.empty()) words.push_back(word);
    }
    return words;
}

std::optional<int> detail::ParseEnumerator(std::string_view declaration, std::string_view name) {
    const auto found = FindEnumerator(declaration, [&](const Enumerator& e) { return e.name == TrimSpaces(name); });
    return found ? std::optional(found->value) : std::nullopt;
}

std::string detail::FormatEnumerator(std::string_view declaration, int value) {
    // Where enumerators share a value, the first one declared gives the name. A value without a
    // name is written as its number.
    const auto found = FindEnumerator(declaration, [&](const Enumerator& e) { return e.value == value; });
    return found ? std::string(found->name) : ToText(value);
}

}  // namespace wf
