/*
 * Registers the game data in a context so that other objects can have it injected. The bindings
 * fall into four groups: events, holders of models, services bound from an interface to its local
 * implementation, and statuses. Nothing is loaded by the code here itself.
 */
#include "gamedata/gamedata_bindings.h"

#include "framework/core/context.h"
#include "gamedata/libraries/library_services.h"
#include "gamedata/libraries/messaging_status.h"
#include "gamedata/localization/language_status.h"
#include "gamedata/localization/localization_service.h"
#include "gamedata/save/local_game_state_service.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/session/application_time_status.h"

namespace wf {

void BindGameData(Context& root) {
    root.Bind<UnreadableSaveEvent>();
    root.Bind<UnopenableSaveEvent>();
    root.Bind<StorageTroubleEvent>();
    root.Bind<UnreadableWallEvent>();

    // The holder is bound, not the model. `DialogCountCondition`, for one, keeps its injected
    // `Ref` and calls `Get` at each check, which lets it follow a replaced model and cope with one
    // that is null.
    root.Bind<Ref<LoginModel>>();
    root.Bind<Ref<GameStateModel>>();
    root.Bind<Ref<LocalizationModel>>();
    root.Bind<Ref<QuestionLibraryModel>>();
    root.Bind<Ref<DialogLibraryModel>>();
    root.Bind<Ref<WisdomDialogLibraryModel>>();
    root.Bind<Ref<QuestLibraryModel>>();
    root.Bind<Ref<QuestMetaLibraryModel>>();
    root.Bind<Ref<PageMetaLibraryModel>>();
    root.Bind<Ref<PageLocatorLibraryModel>>();
    root.Bind<Ref<ExerciseDialogLibraryModel>>();
    root.Bind<Ref<MessageMetaLibraryModel>>();
    root.Bind<Ref<CreditsModel>>();

    // Users ask for the interface, so the choice of implementation is made in this block alone.
    root.Bind<IGameStateService, LocalGameStateService>();
    root.Bind<ILocalizationService, LocalLocalizationService>();
    root.Bind<IQuestionService, LocalQuestionService>();
    root.Bind<IDialogService, LocalDialogService>();
    root.Bind<IExerciseDialogService, LocalExerciseDialogService>();
    root.Bind<IPageMetaService, LocalPageMetaService>();
    root.Bind<IQuestMetaService, LocalQuestMetaService>();
    root.Bind<IMessageMetaService, LocalMessageMetaService>();
    root.Bind<ICreditsService, LocalCreditsService>();

    root.Bind<LanguageStatus>();
    root.Bind<ApplicationTimeStatus>();
    root.Bind<MessagingStatus>();
}

}  // namespace wf
