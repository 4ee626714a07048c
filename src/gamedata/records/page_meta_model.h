#pragma once

#include <string>

#include "gamedata/localization/localized_text.h"

namespace wf {

/// An entry of the page library, which the journal's pages follow.
struct PageMetaModel {
    std::string PageKey;
    std::string PhaseKey;  ///< In lower case, as is the block.
    std::string BlockKey;
    LocalizedText Title;
    LocalizedText ShortQuestion;  ///< Words between asterisks are highlighted.
    LocalizedText Question;

    void Describe(Fields& f);
};

}  // namespace wf
