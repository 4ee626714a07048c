/*
 * Maps each dictionary type to its built-in resource path, and turns a spreadsheet table into a
 * user's dictionary file. A fetch runs from the connector through the converter to the file
 * writer, and a failure at one step skips the later ones and reports false.
 */
#include "gamedata/libraries/dictionary_helper.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "gamedata/libraries/sheet_import.h"
#include "gamedata/libraries/spreadsheet_connector.h"
#include "gamedata/save/dictionary_files.h"
#include "gamedata/save/user_files.h"

namespace wf::DictionaryHelper {

using enum DictionaryType;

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
    // Reached only by a value that has no case above; the caller then gets an empty path.
    Log::Error("Editor save path for dictionary {} not defined.", ToText(type));
    return {};
}

void GetDictionary(DictionaryType type, std::string_view user, Callback<bool> onDone) {
    // The target file is worked out before the request, so the lambda keeps no view of `user`,
    // which may be gone when the answer comes.
    const auto store = [type, file = GetRuntimeRelativePath(type, user, false),
                        onDone](std::optional<std::string> table) {
        const auto library = table ? SheetImport::Convert(type, *table) : std::nullopt;
        if (table && !library) Log::Warning("The spreadsheet's answer for {} is not a usable table.", ToText(type));
        // Without a converted library the && stops before the write, so the existing file is not
        // touched.
        onDone(library && UserFiles::Write(file, *library));
    };
    SpreadsheetConnector::RequestTable(type, SpreadsheetConnector::Requester::Game,
                                       Callback<std::optional<std::string>>::Unowned(store));
}

}  // namespace wf::DictionaryHelper
