#pragma once

#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/files.h"
#include "gamedata/libraries/dictionary_type.h"

/// The libraries that a user has downloaded, which lie beside their save.
namespace wf::DictionaryHelper {

/// The resource path of the built-in library that the table becomes.
std::string_view GetResourceSavePath(DictionaryType type);

/// Empty for a user name that is unsafe in a path.
Path GetRuntimeRelativePath(DictionaryType type, std::string_view user, bool temp);
Path GetRuntimeAbsolutePath(DictionaryType type, std::string_view user, bool temp);
/// The user's dictionaries that exist.
std::vector<Path> GetDynamicDictionaryRelativePaths(std::string_view username, bool temp);

/// Fetches the table and stores it as the user's dictionary. `onDone` is called exactly once, with true when the file
/// has been written; any failure leaves an earlier file as it was.
void GetDictionary(DictionaryType type, std::string_view user, Callback<bool> onDone);

/// Gives the user each of the guest's dictionaries that they do not have.
void BindGuestDictionariesToUser(std::string_view username);
/// Afterwards the user has exactly the dictionaries that the cloud sync downloaded.
void MakeTempDictionariesLocal(std::string_view username);

}  // namespace wf::DictionaryHelper
