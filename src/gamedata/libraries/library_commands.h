#pragma once

#include "framework/core/command.h"
#include "gamedata/libraries/library_services.h"

// Each loader fills its holder and goes on within the same dispatch. When its library is missing or malformed it logs
// an error and ends the chain.
namespace wf {

class LanguageStatus;
struct LoginModel;

template <class Library, class Service>
class LoadLibraryCommand : public Command {
protected:
    using Operation = void (Service::*)(const OnLoaded<Library>&, const Callback<>&);

    LoadLibraryCommand(Operation load, std::string_view failureMessage) : load(load), failureMessage(failureMessage) {}

private:
    void ExecuteOverTime() final;
    void OnSuccess(std::shared_ptr<Library> library);
    void OnFailed();

    Inject<LanguageStatus> languageStatus{this, "languageStatus"};
    Inject<Service> service{this, "service"};
    Inject<Ref<Library>> libraryRef{this, "libraryRef"};
    Operation load;
    std::string_view failureMessage;
};

class LoadQuestionLibraryCommand : public LoadLibraryCommand<QuestionLibraryModel, IQuestionService> {
public:
    LoadQuestionLibraryCommand();
};

class LoadDialogLibraryCommand : public LoadLibraryCommand<DialogLibraryModel, IDialogService> {
public:
    LoadDialogLibraryCommand();
};

class LoadWisdomDialogLibraryCommand : public LoadLibraryCommand<WisdomDialogLibraryModel, IDialogService> {
public:
    LoadWisdomDialogLibraryCommand();
};

class LoadExerciseDialogLibraryCommand : public LoadLibraryCommand<ExerciseDialogLibraryModel, IExerciseDialogService> {
public:
    LoadExerciseDialogLibraryCommand();
};

class LoadQuestDialogLibraryCommand : public LoadLibraryCommand<QuestLibraryModel, IDialogService> {
public:
    LoadQuestDialogLibraryCommand();
};

class LoadQuestMetaLibraryCommand : public LoadLibraryCommand<QuestMetaLibraryModel, IQuestMetaService> {
public:
    LoadQuestMetaLibraryCommand();
};

/// The game can do without credits, so a failure is logged and the chain goes on.
class LoadCreditsCommand : public Command {
    Inject<ICreditsService> creditsService{this, "creditsService"};
    Inject<Ref<CreditsModel>> creditsModel{this, "creditsModel"};

    void Execute() override;
};

/// Loads the new or the old page library, as `SessionInfo::NewPrompts` says. The page locators are loaded once the rest
/// of the chain has run, and their failure is only logged.
class LoadQuestionMetaLibraryCommand : public Command {
    Inject<LanguageStatus> languageStatus{this, "languageStatus"};
    Inject<IPageMetaService> pageMetaService{this, "pageMetaService"};
    Inject<Ref<PageMetaLibraryModel>> pageMetaLibraryModelRef{this, "pageMetaLibraryModelRef"};
    Inject<Ref<PageLocatorLibraryModel>> pageLocatorLibraryModelRef{this, "pageLocatorLibraryModelRef"};

    void ExecuteOverTime() override;
    void OnPagesLoaded(std::shared_ptr<PageMetaLibraryModel> library);
    void OnPagesFailed();
};

/// Prefers the user's downloaded messaging library, and takes the built-in one when that is unusable.
class LoadMessageMetaLibraryCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<LanguageStatus> languageStatus{this, "languageStatus"};
    Inject<IMessageMetaService> messagingMetaService{this, "messagingMetaService"};
    Inject<Ref<MessageMetaLibraryModel>> messagingMetaLibraryModelRef{this, "messagingMetaLibraryModelRef"};
    bool loadingExternalLibrary = false;

    void ExecuteOverTime() override;
    void LoadInternal();
    void OnSuccess(std::shared_ptr<MessageMetaLibraryModel> library);
    void OnFailed();
};

/// Tries once for each installation. It holds the chain no longer than the connector's time-out, and never ends it.
class DownloadMessageMetaLibraryIfFirstSessionCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void ExecuteOverTime() override;
};

}  // namespace wf
