#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/localization/language_status.h"
#include "gamedata/localization/localized_text.h"
#include "gamedata/records/page_meta_model.h"

namespace wf {

/// The journal's prompts. A key that no page has logs an error and gives none.
struct PageMetaLibraryModel : LocalizedLibraryModel {
    std::vector<PageMetaModel> PageMetaModels;

    std::optional<std::string> GetQuestion(std::string_view pageKey) const;
    std::optional<std::string> GetTitle(std::string_view pageKey, std::string_view overrideLanguage = {}) const;
    /// As rich text, the highlighted words get size and colour tags; otherwise they keep their asterisks.
    std::optional<std::string> GetShortQuestion(std::string_view pageKey, bool convertToRichText = false,
                                                int highlightedSize = 0, std::string_view highlightedColor = {}) const;

    void Describe(Fields& f);

private:
    const PageMetaModel* FindPage(std::string_view pageKey) const;
};

/// Where the wall of a page stands.
struct PageLocatorModel {
    std::string PageKey;
    std::string AreaId;
    float StraferPosition = 0;

    void Describe(Fields& f);
};

struct PageLocatorLibraryModel {
    std::vector<PageLocatorModel> PageLocatorData;

    void Describe(Fields& f);
};

}  // namespace wf
