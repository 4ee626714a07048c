#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/handle.h"

namespace wf {

namespace Languages {

inline constexpr auto SUPPORTED_LANGUAGES =
    std::to_array<std::string_view>({"English", "Spanish", "German", "French", "Dutch", "Portuguese", "Hinglish"});
inline constexpr auto SUPPORTED_LANGUAGES_CODE =
    std::to_array<std::string_view>({"en", "es", "de", "fr", "nl", "pt", "hi"});
inline constexpr std::string_view FALLBACK_LANGUAGE = SUPPORTED_LANGUAGES.front();
inline constexpr std::string_view HINGLISH_LANGUAGE = SUPPORTED_LANGUAGES.back();

/// The last supported language whose code occurs in the locale id, or English.
std::string_view ForLocale(std::string_view localeId);

/// The language of this run, for code that has no `LanguageStatus` at hand. Empty until it is chosen.
const std::string& SelectedLanguage();
void SetSelectedLanguage(std::string_view language);

/// A language name in the key-value store that replaces the device's from the next start on; "" for none.
std::string OverrideLanguage();
void SetOverrideLanguage(std::string_view language);

}  // namespace Languages

class ILanguageStatus {
public:
    virtual ~ILanguageStatus() = default;
    virtual std::string_view CurrentLanguage() const = 0;
    virtual std::string_view DefaultLanguage() const = 0;
};

class LanguageStatus : public Owner, public ILanguageStatus {
public:
    /// Empty until it is chosen.
    std::string_view CurrentLanguage() const override { return currentLanguage; }
    std::string_view DefaultLanguage() const override { return Languages::FALLBACK_LANGUAGE; }
    void SetCurrentLanguage(std::string_view language) { currentLanguage = language; }

private:
    std::string currentLanguage;
};

/// The base of the libraries that answer in the current language.
class LocalizedLibraryModel {
public:
    void SetLanguageStatusReference(Handle<ILanguageStatus> status) { languageStatusReference = std::move(status); }
    /// English while the library has no status.
    std::string_view GetLanguage() const;

private:
    Handle<ILanguageStatus> languageStatusReference;
};

}  // namespace wf
