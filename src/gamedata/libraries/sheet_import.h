#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gamedata/save/dictionary_type.h"

namespace wf::SheetImport {

/// Turns a table of the authoring spreadsheet, a JSON array of row objects, into the XML of its library. None for
/// anything that is not such a table.
std::optional<std::string> Convert(DictionaryType type, std::string_view tableJson);

}  // namespace wf::SheetImport
