/*
 * Commands that load the game's libraries through injected services and put each result into its
 * shared holder. The template carries the common path: the service calls back with a library,
 * which is stored before Release lets the chain go on, or with a failure, which is logged before
 * Abort ends it. The messaging loader adds a second attempt, steered by a flag that tells its
 * callbacks which source is being read. The download command goes on whatever the result.
 */
#include "gamedata/libraries/library_commands.h"

#include "engine/core/log.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/libraries/dictionary_helper.h"
#include "gamedata/libraries/message_library.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/libraries/quest_meta_library.h"
#include "gamedata/libraries/question_library.h"
#include "gamedata/save/dictionary_files.h"
#include "gamedata/session/login_model.h"
#include "gamedata/session/session_info.h"

namespace wf {
namespace {

void LogPageLibraryFailure() {
    Log::Error("Failed to load page meta library.");
}

}  // namespace

// `load` is a pointer to a member of the service interface, so the call is still virtual and
// reaches whichever implementation was injected.
template <class Library, class Service>
void LoadLibraryCommand<Library, Service>::ExecuteOverTime() {
    std::invoke(load, *service, OnLoaded<Library>(this, &LoadLibraryCommand::OnSuccess),
                Callback<>(this, &LoadLibraryCommand::OnFailed));
}

template <class Library, class Service>
void LoadLibraryCommand<Library, Service>::OnSuccess(std::shared_ptr<Library> library) {
    // Only libraries derived from LocalizedLibraryModel have this setter; the compile-time test
    // lets models without it use the same template.
    if constexpr (std::derived_from<Library, LocalizedLibraryModel>) {
        library->SetLanguageStatusReference(&*languageStatus);
    }
    // Must follow the setter above, because the move empties `library`, and must precede Release,
    // so that the next command finds the holder filled.
    libraryRef->Set(std::move(library));
    Release();
}

template <class Library, class Service>
void LoadLibraryCommand<Library, Service>::OnFailed() {
    Log::Error("{}", failureMessage);
    Abort();
}

// The template's members are defined in this file, so other translation units can link only the
// pairs instantiated here. A loader for a new pair of library and service needs its own line.
template class LoadLibraryCommand<QuestionLibraryModel, IQuestionService>;
template class LoadLibraryCommand<DialogLibraryModel, IDialogService>;
template class LoadLibraryCommand<WisdomDialogLibraryModel, IDialogService>;
template class LoadLibraryCommand<ExerciseDialogLibraryModel, IExerciseDialogService>;
template class LoadLibraryCommand<QuestLibraryModel, IDialogService>;
template class LoadLibraryCommand<QuestMetaLibraryModel, IQuestMetaService>;

LoadQuestionLibraryCommand::LoadQuestionLibraryCommand()
    : LoadLibraryCommand(&IQuestionService::LoadLibrary, "Failed to load question library.") {}

LoadDialogLibraryCommand::LoadDialogLibraryCommand()
    : LoadLibraryCommand(&IDialogService::LoadLibrary, "Failed to load dialog library.") {}

// IDialogService serves three library types. The pointer given here picks the operation, and its
// signature must match the library named in the base class, or this does not compile.
LoadWisdomDialogLibraryCommand::LoadWisdomDialogLibraryCommand()
    : LoadLibraryCommand(&IDialogService::LoadWisdomLibrary, "Failed to load wisdom dialog library.") {}

LoadExerciseDialogLibraryCommand::LoadExerciseDialogLibraryCommand()
    : LoadLibraryCommand(&IExerciseDialogService::LoadLibrary, "Failed to load dialog library.") {}

LoadQuestDialogLibraryCommand::LoadQuestDialogLibraryCommand()
    : LoadLibraryCommand(&IDialogService::LoadQuestLibrary, "Failed to load quest dialog library.") {}

LoadQuestMetaLibraryCommand::LoadQuestMetaLibraryCommand()
    : LoadLibraryCommand(&IQuestMetaService::LoadLibrary, "Failed to load quest meta library.") {}

// Neither callback calls Release or Abort, so the outcome has no say in how the chain proceeds.
void LoadCreditsCommand::Execute() {
    creditsService->Load(
        {this, [this](std::shared_ptr<CreditsModel> credits) { creditsModel->Set(std::move(credits)); }},
        [] { Log::Error("Loading credits model failed."); });
}

void LoadQuestionMetaLibraryCommand::ExecuteOverTime() {
    using Self = LoadQuestionMetaLibraryCommand;
    // The service calls back before it returns, so OnPagesLoaded has already released the chain
    // when the locators below are requested. Swapping the two loads would make the chain wait for
    // the locators.
    pageMetaService->LoadMetaLibrary(SessionInfo::NewPrompts(), {this, &Self::OnPagesLoaded},
                                     {this, &Self::OnPagesFailed});

    const auto store = [this](std::shared_ptr<PageLocatorLibraryModel> locators) {
        pageLocatorLibraryModelRef->Set(std::move(locators));
    };
    // This failure gets the plain logging function instead of OnPagesFailed, which would also
    // abort.
    pageMetaService->LoadLocationLibrary({this, store}, LogPageLibraryFailure);
}

void LoadQuestionMetaLibraryCommand::OnPagesLoaded(std::shared_ptr<PageMetaLibraryModel> library) {
    library->SetLanguageStatusReference(&*languageStatus);
    pageMetaLibraryModelRef->Set(std::move(library));
    Release();
}

void LoadQuestionMetaLibraryCommand::OnPagesFailed() {
    LogPageLibraryFailure();
    Abort();
}

void LoadMessageMetaLibraryCommand::ExecuteOverTime() {
    using Self = LoadMessageMetaLibraryCommand;
    const Path path =
        DictionaryHelper::GetRuntimeAbsolutePath(DictionaryType::Messaging, loginModelRef->Get()->Username, false);
    // Set before the load starts, because OnSuccess and OnFailed read it and run before the
    // service call returns.
    loadingExternalLibrary = Files::Exists(path);
    if (!loadingExternalLibrary) return LoadInternal();
    messagingMetaService->LoadExternalLibrary(path, {this, &Self::OnSuccess}, {this, &Self::OnFailed});
}

// Serves both as the first choice when there is no downloaded file and as the fallback from either
// callback.
void LoadMessageMetaLibraryCommand::LoadInternal() {
    using Self = LoadMessageMetaLibraryCommand;
    // Clearing the flag limits the fallback to one round: if the built-in library fails too, the
    // callbacks abort instead of coming back here.
    loadingExternalLibrary = false;
    messagingMetaService->LoadInternalLibrary({this, &Self::OnSuccess}, {this, &Self::OnFailed});
}

void LoadMessageMetaLibraryCommand::OnSuccess(std::shared_ptr<MessageMetaLibraryModel> library) {
    library->SetLanguageStatusReference(&*languageStatus);
    // A file that loads can still hold rules that do not parse. Parsing comes before the library
    // is published, so a rejected one never replaces what the holder has.
    if (library->ParseAllMessageTriggersAndConditions()) {
        messagingMetaLibraryModelRef->Set(std::move(library));
        Release();
    } else if (loadingExternalLibrary) {
        Log::Warning("MessageMetaLibrary external parsing failed, using internal");
        LoadInternal();
    } else {
        Log::Error("MessageMetaLibrary parsing failed.");
        Abort();
    }
}

// Handles a library that could not be loaded at all; one that loads but has bad rules is dealt
// with in OnSuccess.
void LoadMessageMetaLibraryCommand::OnFailed() {
    if (loadingExternalLibrary) {
        Log::Error("On Failed Loading External Library, loading internal.");
        LoadInternal();
    } else {
        Log::Error("On Failed Loading Internal Library");
        Abort();
    }
}

void DownloadMessageMetaLibraryIfFirstSessionCommand::ExecuteOverTime() {
    if (!SessionInfo::TryLoadingDynamicDictionariesOnce()) return Release();
    // Cleared before the request, so a failed or interrupted download is not tried again.
    SessionInfo::SetTryLoadingDynamicDictionariesOnce(false);

    const LoginModel& login = *loginModelRef->Get();
    const std::string_view username = login.RegisteredUser() ? login.Username : SessionInfo::GUEST_USERNAME;
    // The result is ignored, since LoadMessageMetaLibraryCommand checks for itself whether a file
    // exists.
    DictionaryHelper::GetDictionary(DictionaryType::Messaging, username, {this, [this](bool) { Release(); }});
}

}  // namespace wf
