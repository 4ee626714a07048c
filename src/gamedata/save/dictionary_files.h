#pragma once

#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "gamedata/save/dictionary_type.h"

/// Where the libraries that a user has downloaded lie beside their save, and how they move with it. Fetching one is in
/// gamedata/libraries/dictionary_helper.h.
namespace wf::DictionaryHelper {

/// Empty for a user name that is unsafe in a path.
Path GetRuntimeRelativePath(DictionaryType type, std::string_view user, bool temp);
Path GetRuntimeAbsolutePath(DictionaryType type, std::string_view user, bool temp);
/// The user's dictionaries that exist.
std::vector<Path> GetDynamicDictionaryRelativePaths(std::string_view username, bool temp);

/// Gives the user each of the guest's dictionaries that they do not have.
void BindGuestDictionariesToUser(std::string_view username);
/// Afterwards the user has exactly the dictionaries that the cloud sync downloaded.
void MakeTempDictionariesLocal(std::string_view username);

}  // namespace wf::DictionaryHelper
