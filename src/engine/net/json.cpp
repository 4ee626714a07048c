/*
 * Converts between JSON text and C++ values described by a Field, guided by the kind of its type.
 * WriteField builds a tree through From and prints it; ReadField parses the text and walks it
 * through Into. Both recurse through optionals, lists and records down to single values. Reading
 * writes straight into the target, so after a false result it may be partly changed.
 */
#include "engine/net/json.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace wf::Json {
namespace {

using Kind = FieldType::Kind;
using Output = nlohmann::ordered_json;
// The ordered kind copies recursively as it grows, which hostile nesting would turn into a stack overflow.
using Input = nlohmann::json;

bool IsInteger(const Field& field) {
    return field.As<int>() || field.As<int64_t>();
}
bool IsFraction(const Field& field) {
    return field.As<float>() || field.As<double>();
}

Output FromValue(const Field& field) {
    if (const bool* flag = field.As<bool>()) return *flag;
    std::string text = field.Type->format(field.Value);
    if (!IsInteger(field) && !IsFraction(field)) return text;
    // By way of the text, so that 0.1f stays 0.1. JSON has no spelling for infinity.
    return Output::accept(text) ? Output::parse(text) : Output();
}

Output From(const Field& field) {
    switch (field.Type->kind) {
        case Kind::Value: return FromValue(field);
        case Kind::Optional: return field.Type->size(field.Value) == 0 ? Output() : From(field.At(0));
        case Kind::List: {
            Output array = Output::array();
            for (size_t i = 0; i < field.Type->size(field.Value); ++i) array.push_back(From(field.At(i)));
            return array;
        }
        case Kind::Record: {
            Output object = Output::object();
            for (const Field& member : Fields::OfRecord(field)) object[std::string(member.Name)] = From(member);
            return object;
        }
        case Kind::Link: break;
    }
    // A Link is written as null, which IntoRecord skips, so a record with one can be read back
    // without touching it.
    return nullptr;
}

bool Into(const Input& json, const Field& field, bool anyCase);

bool IntoValue(const Input& json, const Field& field) {
    const auto parse = [&](const std::string& text) { return field.Type->parse(text, field.Value); };
    if (field.As<bool>()) return json.is_boolean() && parse(json.dump());
    // The kinds must agree: 3 fits an int or a float, while 3.0 and the string "3" are refused for
    // an int.
    if (IsInteger(field)) return json.is_number_integer() && parse(json.dump());
    if (IsFraction(field)) return json.is_number() && parse(json.dump());
    return json.is_string() && parse(json.get_ref<const std::string&>());
}

bool IntoList(const Input& json, const Field& field, bool anyCase) {
    if (!json.is_array()) return false;
    field.Type->resize(field.Value, json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        if (!Into(json[i], field.At(i), anyCase)) return false;
    }
    return true;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // tolower is undefined for negative values, which a plain char can have outside ASCII.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// An exact match wins. Otherwise the first in the object's sorted key order is taken: for "id",
// "ID" comes before "Id".
Input::const_iterator FindMember(const Input& json, std::string_view name, bool anyCase) {
    const auto exact = json.find(name);
    if (exact != json.end() || !anyCase) return exact;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (SameIgnoringCase(it.key(), name)) return it;
    }
    return json.end();
}

bool IntoRecord(const Input& json, const Field& field, bool anyCase) {
    if (!json.is_object()) return false;
    for (const Field& member : Fields::OfRecord(field)) {
        const auto found = FindMember(json, member.Name, anyCase);
        // A missing member, or a null for one that is not Optional, keeps the value it had.
        // Surplus members in the text are ignored.
        if (found == json.end() || (found->is_null() && member.Type->kind != Kind::Optional)) continue;
        if (!Into(*found, member, anyCase)) return false;
    }
    return true;
}

bool Into(const Input& json, const Field& field, bool anyCase) {
    switch (field.Type->kind) {
        case Kind::Value: return IntoValue(json, field);
        case Kind::Optional:
            // A null empties the optional; anything else first makes room for one value, which
            // At(0) then reaches.
            field.Type->resize(field.Value, json.is_null() ? 0 : 1);
            return json.is_null() || Into(json, field.At(0), anyCase);
        case Kind::List: return IntoList(json, field, anyCase);
        case Kind::Record: return IntoRecord(json, field, anyCase);
        case Kind::Link: break;
    }
    return false;
}

}  // namespace

std::string WriteField(const Field& field) {
    // Compact, on one line. Invalid UTF-8 becomes the replacement character, where the default
    // handler would throw.
    return From(field).dump(-1, ' ', false, Output::error_handler_t::replace);
}

bool ReadField(std::string_view text, const Field& field, bool ignoreCase) {
    // With exceptions off, malformed text yields a discarded value. A lone null is refused even
    // for an Optional.
    const Input json = Input::parse(text, nullptr, false);
    return !json.is_discarded() && !json.is_null() && Into(json, field, ignoreCase);
}

}  // namespace wf::Json
