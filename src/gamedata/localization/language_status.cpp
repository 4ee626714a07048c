/*
 * Keeps the selected language in a global object and the override in the preferences, and maps a
 * locale id to a supported language. Storing an override leaves the selection of the current run
 * as it is.
 */
#include "gamedata/localization/language_status.h"

#include "engine/core/global.h"
#include "engine/platform/preferences.h"

namespace wf {
namespace {

constexpr std::string_view kOverrideKey = "OverrideLanguage";

struct Selection {
    std::string language;
};

}  // namespace

std::string_view Languages::ForLocale(std::string_view localeId) {
    std::string_view language = FALLBACK_LANGUAGE;
    // The two arrays are parallel: a language and its code must stand at the same index.
    for (size_t i = 0; i < SUPPORTED_LANGUAGES.size(); ++i) {
        // The match is case-sensitive: "pt-BR" contains "pt" and gives Portuguese, while "ja-JP"
        // contains no code and keeps English.
        if (localeId.find(SUPPORTED_LANGUAGES_CODE[i]) != localeId.npos) language = SUPPORTED_LANGUAGES[i];
    }
    return language;
}

const std::string& Languages::SelectedLanguage() {
    return Global<Selection>().language;
}

void Languages::SetSelectedLanguage(std::string_view language) {
    Global<Selection>().language = language;
}

std::string Languages::OverrideLanguage() {
    return Preferences::GetString(kOverrideKey);
}

void Languages::SetOverrideLanguage(std::string_view language) {
    Preferences::SetString(kOverrideKey, language);
}

std::string_view LocalizedLibraryModel::GetLanguage() const {
    return languageStatusReference ? languageStatusReference->CurrentLanguage() : Languages::FALLBACK_LANGUAGE;
}

}  // namespace wf
