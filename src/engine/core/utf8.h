#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 and is cut only between code points. A malformed byte reads as U+FFFD.
namespace wf::Utf8 {

/// Reads the code point at `offset`, which must be inside the text, and moves `offset` past it.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t codePoint);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

/// In code points.
size_t Length(std::string_view text);
/// In 16-bit units, as the UTF-16 form would take: a code point beyond the first plane counts two.
size_t Utf16Length(std::string_view text);
/// The first `count` code points, or all there are.
std::string_view Prefix(std::string_view text, size_t count);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool IsSpace(char32_t codePoint);
bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
/// A combining mark, which belongs with the character before it.
bool IsMark(char32_t codePoint);
/// Without white space at either end.
std::string_view Trim(std::string_view text);

}  // namespace wf::Utf8
