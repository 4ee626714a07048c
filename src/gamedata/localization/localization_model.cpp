/*
 * Looks up interface texts by key and language. GetText finds the entry of the key, then its
 * translation, and converts Hinglish for its font; GetTextSeperated cuts the result of GetText
 * into pieces.
 */
#include "gamedata/localization/localization_model.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "framework/helpers/find.h"
#include "gamedata/localization/hinglish.h"

namespace wf {

void LocalizationMap::Describe(Fields& f) {
    f("Key", Key);
    f("Translations", Translations);
}

void LocalizationModel::Describe(Fields& f) {
    f("LocalizationMaps", LocalizationMaps);
}

std::string LocalizationModel::GetText(std::string_view key, bool convertIfHinglish,
                                       std::string_view overrideLanguage) const {
    const LocalizationMap* map = FindBy(LocalizationMaps, &LocalizationMap::Key, key);
    if (!map) {
        Log::Warning("LocalizationMap for key '{}' is not found.", key);
        return std::string(kNotFound);
    }
    const auto translationIn = [&](std::string_view language) {
        const Translation* translation = FindBy(map->Translations, &Translation::Language, language);
        if (!translation) Log::Warning("Translation '{}' for key '{}' is not available.", language, key);
        return translation;
    };

    const std::string_view language = overrideLanguage.empty() ? CurrentLanguage() : overrideLanguage;
    const Translation* translation = translationIn(language);
    if (!translation) return std::string(kNotFound);
    // This returns before the conversion, so an English fallback is shown unchanged even in
    // Hinglish. If English is missing too, the result is "", not kNotFound.
    if (translation->Value.empty()) {
        const Translation* fallback = translationIn(Languages::FALLBACK_LANGUAGE);
        return fallback ? fallback->Value : "";
    }
    const bool converts = convertIfHinglish && language == Languages::HINGLISH_LANGUAGE;
    return converts ? ToHinglishFontText(translation->Value) : translation->Value;
}

std::vector<std::string> LocalizationModel::GetTextSeperated(std::string_view key, char seperator) const {
    // Hinglish is already converted here. The conversion changes only Devanagari words and puts no
    // ASCII in them, so an ASCII separator still cuts in the same places.
    const std::string text = GetText(key);
    std::vector<std::string> pieces;
    // The loop ends after the piece that has no separator behind it, so there is at least one
    // piece: "a, b" gives "a" and "b", "a," gives "a" and "", and an empty text gives one empty
    // piece.
    for (size_t start = 0, end = 0; end != text.npos; start = end + 1) {
        end = text.find(seperator, start);
        pieces.emplace_back(Utf8::Trim(text.substr(start, end - start)));
    }
    return pieces;
}

}  // namespace wf
