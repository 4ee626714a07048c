#pragma once

#include "framework/core/command.h"

namespace wf {

struct GameStateModel;
struct PageMetaLibraryModel;

/// A new game asks the new prompts; an older save keeps the ones it began with.
class SetSessionInfoNewPromptsFromGameStateCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

/// Gives the journal one page for each page of the library.
class PopulateJournalCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<PageMetaLibraryModel>> pageMetaLibraryRef{this, "pageMetaLibraryRef"};

    void Execute() override;
};

}  // namespace wf
