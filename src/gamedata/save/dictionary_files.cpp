/*
 * Works out where a user's dictionaries lie and lists, moves or removes them by walking one table
 * of types. The other functions build on the relative path, whose temp flag tells downloaded
 * copies from local ones.
 */
#include "gamedata/save/dictionary_files.h"

#include "engine/core/fields.h"
#include "engine/core/utf8.h"
#include "gamedata/save/user_files.h"
#include "gamedata/session/session_info.h"

namespace wf::DictionaryHelper {
namespace {

using enum DictionaryType;

// Has to name each enumerator of DictionaryType: a type left out here would be neither listed,
// handed over from the guest nor replaced by its download.
constexpr DictionaryType kAllTypes[] = {Game, Dialogs, Wisdoms, Pages, Credits, Exercises, Messaging, Quests};

}  // namespace

Path GetRuntimeRelativePath(DictionaryType type, std::string_view user, bool temp) {
    return UserFiles::InSaveFolder(user, fmt::format("_{}-dictionary.xml", Utf8::ToLower(ToText(type))), temp);
}

Path GetRuntimeAbsolutePath(DictionaryType type, std::string_view user, bool temp) {
    return UserFiles::Absolute(GetRuntimeRelativePath(type, user, temp));
}

std::vector<Path> GetDynamicDictionaryRelativePaths(std::string_view username, bool temp) {
    std::vector<Path> files;
    for (const DictionaryType type : kAllTypes) {
        const Path file = GetRuntimeRelativePath(type, username, temp);
        if (UserFiles::Exists(file)) files.push_back(file);
    }
    return files;
}

void BindGuestDictionariesToUser(std::string_view username) {
    for (const DictionaryType type : kAllTypes) {
        const Path guestFile = GetRuntimeRelativePath(type, SessionInfo::GUEST_USERNAME, false);
        const Path userFile = GetRuntimeRelativePath(type, username, false);
        // A dictionary the user already has wins, and the guest's copy then stays where it is.
        if (UserFiles::Exists(guestFile) && !UserFiles::Exists(userFile)) UserFiles::Move(guestFile, userFile);
    }
}

void MakeTempDictionariesLocal(std::string_view username) {
    for (const DictionaryType type : kAllTypes) {
        const Path downloaded = GetRuntimeRelativePath(type, username, true);
        const Path local = GetRuntimeRelativePath(type, username, false);
        if (UserFiles::Exists(downloaded)) {
            UserFiles::Move(downloaded, local);
        } else {
            // No download means the local one goes too, so calling this before the downloads have
            // landed would strip the user of their dictionaries.
            UserFiles::Remove(local);
        }
    }
}

}  // namespace wf::DictionaryHelper
