#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

class Fields;

struct Translation {
    std::string Language;
    std::string Value;

    void Describe(Fields& f);
};

/// One text of a library in the languages that it has.
struct LocalizedText {
    std::vector<Translation> Translations;

    /// A missing language warns and falls back to English, and that to "".
    std::string GetTranslation(std::string_view languageKey) const;
    bool HasTranslation(std::string_view languageKey) const;
    /// An empty text adds nothing.
    void AddTranslation(std::string_view languageKey, std::string_view text);

    void Describe(Fields& f);
};

/// Puts the values in place of "{0}", "{1}" and so on. Any other brace stays, and a value is never searched.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace wf
