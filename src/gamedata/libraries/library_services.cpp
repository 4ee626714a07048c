/*
 * Local implementations of the library services, nearly all of which hand a resource path and the
 * caller's two callbacks to InternalXMLHelper. Libraries that come from a spreadsheet table take
 * their path from GetResourceSavePath, so the table's save location and the place it is loaded
 * from stay the same; the others name their path directly. The external messaging library is the
 * exception, being read from a file path that the caller supplies.
 */
#include "gamedata/libraries/library_services.h"

#include "gamedata/libraries/credits_model.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/libraries/dictionary_helper.h"
#include "gamedata/libraries/message_library.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/libraries/quest_meta_library.h"
#include "gamedata/libraries/question_library.h"
#include "gamedata/save/user_files.h"

namespace wf {

using DictionaryHelper::GetResourceSavePath;

void LocalQuestionService::LoadLibrary(const OnLoaded<QuestionLibraryModel>& onSuccess, const Callback<>& onFailed) {
    // No model type is named in the call; it follows from the type of `onSuccess`. The same holds
    // for the other loads through this helper.
    InternalXMLHelper::Load("Questions/question-library", onSuccess, onFailed);
}

void LocalDialogService::LoadLibrary(const OnLoaded<DialogLibraryModel>& onSuccess, const Callback<>& onFailed) {
    InternalXMLHelper::Load(GetResourceSavePath(DictionaryType::Dialogs), onSuccess, onFailed);
}

void LocalDialogService::LoadWisdomLibrary(const OnLoaded<WisdomDialogLibraryModel>& onSuccess,
                                           const Callback<>& onFailed) {
    InternalXMLHelper::Load(GetResourceSavePath(DictionaryType::Wisdoms), onSuccess, onFailed);
}

void LocalDialogService::LoadQuestLibrary(const OnLoaded<QuestLibraryModel>& onSuccess, const Callback<>& onFailed) {
    InternalXMLHelper::Load(GetResourceSavePath(DictionaryType::Quests), onSuccess, onFailed);
}

void LocalExerciseDialogService::LoadLibrary(const OnLoaded<ExerciseDialogLibraryModel>& onSuccess,
                                             const Callback<>& onFailed) {
    // The exercise dialogs lie under Localization, not with the other dialogs, so the path should
    // keep coming from the shared mapping.
    InternalXMLHelper::Load(GetResourceSavePath(DictionaryType::Exercises), onSuccess, onFailed);
}

void LocalQuestMetaService::LoadLibrary(const OnLoaded<QuestMetaLibraryModel>& onSuccess, const Callback<>& onFailed) {
    InternalXMLHelper::Load("Quests/quest-meta-library", onSuccess, onFailed);
}

void LocalCreditsService::Load(const OnLoaded<CreditsModel>& onSuccess, const Callback<>& onFailed) {
    InternalXMLHelper::Load(GetResourceSavePath(DictionaryType::Credits), onSuccess, onFailed);
}

void LocalPageMetaService::LoadMetaLibrary(bool newUser, const OnLoaded<PageMetaLibraryModel>& onSuccess,
                                           const Callback<>& onFailed) {
    // For true this gives "Pages/page-meta-library", for false "Pages/old-page-meta-library". Only
    // the first has a dictionary type, so the old library has to be named here.
    InternalXMLHelper::Load(newUser ? GetResourceSavePath(DictionaryType::Pages) : "Pages/old-page-meta-library",
                            onSuccess, onFailed);
}

void LocalPageMetaService::LoadLocationLibrary(const OnLoaded<PageLocatorLibraryModel>& onSuccess,
                                               const Callback<>& onFailed) {
    InternalXMLHelper::Load("Pages/page-locator-library", onSuccess, onFailed);
}

void LocalMessageMetaService::LoadInternalLibrary(const OnLoaded<MessageMetaLibraryModel>& onSuccess,
                                                  const Callback<>& onFailed) {
    InternalXMLHelper::Load(GetResourceSavePath(DictionaryType::Messaging), onSuccess, onFailed);
}

void LocalMessageMetaService::LoadExternalLibrary(const Path& path, const OnLoaded<MessageMetaLibraryModel>& onSuccess,
                                                  const Callback<>& onFailed) {
    // The file is handed over with the limit for save files, UserFiles::MAX_SAVE_BYTES. An empty
    // result becomes onFailed, which lets the caller turn to the built-in library. Success means
    // only that the model was read: its triggers and conditions are still unparsed texts, and the
    // caller must parse them before use.
    if (auto library = SerializeHelper::Deserialize<MessageMetaLibraryModel>(path, UserFiles::MAX_SAVE_BYTES)) {
        onSuccess(std::move(library));
    } else {
        onFailed();
    }
}

}  // namespace wf
