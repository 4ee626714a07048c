/*
 * Holds one text in several languages and fills numbered placeholders. Languages are found by
 * their name, such as "English", not by a locale code.
 */
#include "gamedata/localization/localized_text.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "framework/helpers/find.h"
#include "gamedata/localization/language_status.h"

namespace wf {

void Translation::Describe(Fields& f) {
    f("@Language", Language);
    f("@Value", Value);
}

void LocalizedText::Describe(Fields& f) {
    f("*", Translations);
}

std::string LocalizedText::GetTranslation(std::string_view languageKey) const {
    if (const auto* translation = FindBy(Translations, &Translation::Language, languageKey)) return translation->Value;
    Log::Warning("Can't find translation of language key '{}', using fallback language", languageKey);
    const auto* fallback = FindBy(Translations, &Translation::Language, Languages::FALLBACK_LANGUAGE);
    return fallback ? fallback->Value : "";
}

bool LocalizedText::HasTranslation(std::string_view languageKey) const {
    return FindBy(Translations, &Translation::Language, languageKey) != nullptr;
}

void LocalizedText::AddTranslation(std::string_view languageKey, std::string_view text) {
    // An empty entry would count as a translation and keep GetTranslation from falling back to
    // English.
    if (!text.empty()) Translations.push_back({std::string(languageKey), std::string(text)});
}

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> values) {
    constexpr size_t kLength = std::string_view("{0}").size();
    std::string filled;
    while (!text.empty()) {
        // The length is checked first, so that reading text[2] stays within the text.
        const bool isBraced = text.size() >= kLength && text[0] == '{' && text[2] == '}';
        // The index is a single character: "{1}" gives 1, "{x}" gives 72 and fails the range check
        // below, and "{10}" is not taken as braced.
        const int index = isBraced ? text[1] - '0' : -1;
        const bool isPlaceholder = index >= 0 && index < std::ssize(values);
        // Anything else is copied one byte at a time, which keeps UTF-8 intact. With the values
        // "2" and "5", "{0} of {1}" becomes "2 of 5".
        filled += isPlaceholder ? values.begin()[index] : text.substr(0, 1);
        text.remove_prefix(isPlaceholder ? kLength : 1);
    }
    return filled;
}

}  // namespace wf
