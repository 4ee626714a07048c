/*
 * Reads, writes and measures UTF-8 text one code point at a time on top of utf8proc. Reading goes
 * through Next and writing through Append, apart from short cuts for ASCII, so malformed input
 * turns into U+FFFD in the same way everywhere. The loops share one pattern: an offset that Next
 * moves forward until it reaches the end of the text.
 */
#include "engine/core/utf8.h"

#include <utf8proc.h>

#include <algorithm>

namespace wf::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Each code point is converted to exactly one other, so a case change that would need several
// letters cannot happen here.
std::string Map(std::string_view text, utf8proc_int32_t (*convert)(utf8proc_int32_t)) {
    std::string result;
    for (size_t offset = 0; offset < text.size();) Append(result, convert(Next(text, offset)));
    return result;
}

// Both ends count. The ranges rely on utf8proc numbering related categories in a row, as it does
// for letters, marks and separators.
bool IsInCategories(char32_t codePoint, utf8proc_category_t first, utf8proc_category_t last) {
    const utf8proc_category_t category = utf8proc_category(codePoint);
    return category >= first && category <= last;
}

}  // namespace

char32_t Next(std::string_view text, size_t& offset) {
    utf8proc_int32_t codePoint = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto length = utf8proc_iterate(bytes + offset, text.size() - offset, &codePoint);
    // An error comes back as a negative length. Stepping over one byte then keeps the callers'
    // loops moving: a stray 0xFF before "a" reads as U+FFFD, then "a".
    offset += length > 0 ? length : 1;
    return length > 0 ? codePoint : kReplacement;
}

void Append(std::string& text, char32_t codePoint) {
    utf8proc_uint8_t bytes[4];
    // Surrogates and values above 0x10FFFF have no UTF-8 form and are replaced, so four bytes are
    // enough.
    const auto length = utf8proc_encode_char(utf8proc_codepoint_valid(codePoint) ? codePoint : kReplacement, bytes);
    text.append(bytes, bytes + length);
}

std::u32string Decode(std::string_view text) {
    constexpr unsigned char kFirstMultiByte = 0x80;
    std::u32string codePoints;
    // A code point takes at least one byte, so this is an upper bound and the string does not grow
    // again.
    codePoints.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        const auto byte = static_cast<unsigned char>(text[offset]);
        codePoints += byte < kFirstMultiByte ? (++offset, char32_t{byte}) : Next(text, offset);
    }
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    constexpr char32_t kFirstMultiByte = 0x80;
    std::string text;
    text.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints) {
        if (codePoint < kFirstMultiByte) {
            text += static_cast<char>(codePoint);
        } else {
            Append(text, codePoint);
        }
    }
    return text;
}

size_t Length(std::string_view text) {
    size_t length = 0;
    for (size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
    return length;
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    for (size_t offset = 0; offset < text.size();) length += Next(text, offset) > 0xFFFF ? 2 : 1;
    return length;
}

std::string_view Prefix(std::string_view text, size_t count) {
    size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) Next(text, offset);
    return text.substr(0, offset);
}

std::string ToLower(std::string_view text) {
    return Map(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return Map(text, utf8proc_toupper);
}

bool IsSpace(char32_t codePoint) {
    // Tab to carriage return and U+0085 are control characters to Unicode, so the separator
    // categories alone would miss them.
    return (codePoint >= '\t' && codePoint <= '\r') || codePoint == 0x85 ||
           IsInCategories(codePoint, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

bool IsLetter(char32_t codePoint) {
    return IsInCategories(codePoint, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO);
}

bool IsMark(char32_t codePoint) {
    return IsInCategories(codePoint, UTF8PROC_CATEGORY_MN, UTF8PROC_CATEGORY_ME);
}

bool IsDigit(char32_t codePoint) {
    return utf8proc_category(codePoint) == UTF8PROC_CATEGORY_ND;
}

std::string_view Trim(std::string_view text) {
    // Text of nothing but white space leaves both at the end and gives an empty view. For " ab "
    // they become 1 and 3.
    size_t begin = text.size();
    size_t end = text.size();
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        if (IsSpace(Next(text, offset))) continue;
        begin = std::min(begin, start);
        end = offset;
    }
    return text.substr(begin, end - begin);
}

}  // namespace wf::Utf8
