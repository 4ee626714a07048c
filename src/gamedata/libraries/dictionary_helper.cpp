#include "gamedata/libraries/dictionary_helper.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "gamedata/libraries/sheet_import.h"
#include "gamedata/libraries/spreadsheet_connector.h"
#include "gamedata/save/user_files.h"
#include "gamedata/session/session_info.h"

namespace wf::DictionaryHelper {
namespace {

using enum DictionaryType;

constexpr DictionaryType kAllTypes[] = {Game, Dialogs, Wisdoms, Pages, Credits, Exercises, Messaging, Quests};

}  // namespace

std::string_view GetResourceSavePath(DictionaryType type) {
    switch (type) {
        case Game: return "Localization/localization";
        case Dialogs: return "Dialogs/dialog-library";
        case Wisdoms: return "Dialogs/wisdom-dialog-library";
        case Pages: return "Pages/page-meta-library";
        case Credits: return "Credits/credits";
        case Exercises: return "Localization/exercises";
        case Messaging: return "Localization/messaging";
        case Quests: return "Quests/quest-dialog-library";
    }
    Log::Error("Editor save path for dictionary {} not defined.", ToText(type));
    return {};
}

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

void GetDictionary(DictionaryType type, std::string_view user, Callback<bool> onDone) {
    const auto store = [type, file = GetRuntimeRelativePath(type, user, false),
                        onDone](std::optional<std::string> table) {
        const auto library = table ? SheetImport::Convert(type, *table) : std::nullopt;
        if (table && !library) Log::Warning("The spreadsheet's answer for {} is not a usable table.", ToText(type));
        onDone(library && UserFiles::Write(file, *library));
    };
    SpreadsheetConnector::RequestTable(type, SpreadsheetConnector::Requester::Game,
                                       Callback<std::optional<std::string>>::Unowned(store));
}

void BindGuestDictionariesToUser(std::string_view username) {
    for (const DictionaryType type : kAllTypes) {
        const Path guestFile = GetRuntimeRelativePath(type, SessionInfo::GUEST_USERNAME, false);
        const Path userFile = GetRuntimeRelativePath(type, username, false);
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
            UserFiles::Remove(local);
        }
    }
}

}  // namespace wf::DictionaryHelper
