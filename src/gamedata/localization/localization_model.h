#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gamedata/localization/language_status.h"
#include "gamedata/localization/localized_text.h"

namespace wf {

struct LocalizationMap {
    std::string Key;
    std::vector<Translation> Translations;

    void Describe(Fields& f);
};

/// Every text of the interface, by key.
struct LocalizationModel : LocalizedLibraryModel {
    static constexpr std::string_view kNotFound = "*key not found";

    std::vector<LocalizationMap> LocalizationMaps;

    std::string_view CurrentLanguage() const { return GetLanguage(); }

    /// An empty translation falls back to English; a missing key or language warns and gives `kNotFound`. Pass false
    /// for a text that is compared, stored or leaves the game: converted Hinglish can only be drawn.
    std::string GetText(std::string_view key, bool convertIfHinglish = true,
                        std::string_view overrideLanguage = {}) const;
    /// The text's pieces, each trimmed.
    std::vector<std::string> GetTextSeperated(std::string_view key, char seperator) const;

    void Describe(Fields& f);
};

}  // namespace wf
