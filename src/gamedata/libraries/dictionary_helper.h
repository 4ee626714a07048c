#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "gamedata/save/dictionary_type.h"

/// The tables of the authoring spreadsheet, fetched as the libraries that a user has downloaded. Where those files lie
/// is in gamedata/save/dictionary_files.h.
namespace wf::DictionaryHelper {

/// The resource path of the built-in library that the table becomes.
std::string_view GetResourceSavePath(DictionaryType type);

/// Fetches the table and stores it as the user's dictionary. `onDone` is called exactly once, with true when the file
/// has been written; any failure leaves an earlier file as it was.
void GetDictionary(DictionaryType type, std::string_view user, Callback<bool> onDone);

}  // namespace wf::DictionaryHelper
