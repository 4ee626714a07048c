#pragma once

#include "framework/core/command.h"
#include "gamedata/signals/xp_signals.h"
#include "journal/pages/page.h"

// The road of a page: from a tap in the world, through its card, into the journal or back to where it lay.
namespace wf {

struct BlockStatus;
struct GameStateModel;
struct PageMetaLibraryModel;

/// Goes on only for a page of the area the player stands in, not one seen from a neighbouring area.
class AbortIfPageIsNotInAreaCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    InjectParameter<Handle<IPage>> page{this, "page"};

    void Execute() override;
};

class SetPickedUpPageStatusCommand : public Command {
    Inject<PagePickupStatus> pagePickupStatus{this, "pagePickupStatus"};
    InjectParameter<Handle<IPage>> page{this, "page"};

    void Execute() override;
};

/// Marks the page found, in memory only, and raises its card. The card is raised even for a page the journal lacks.
class PickupPageCommand : public Command {
    Inject<PagePickupStatus> pagePickupStatus{this, "pagePickupStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

class PageHidePickupEffectUIButtonsCommand : public Command {
    Inject<PagePickupStatus> pagePickupStatus{this, "pagePickupStatus"};

    void Execute() override;
};

class ReturnVisualPageCommand : public Command {
    Inject<PagePickupStatus> pagePickupStatus{this, "pagePickupStatus"};

    void Execute() override;
};

class CollectVisualPageCommand : public Command {
    Inject<PagePickupStatus> pagePickupStatus{this, "pagePickupStatus"};

    void Execute() override;
};

/// Marks the page collected and grants its experience once: more when it completes its block, its phase or the whole
/// journal. The root saves the game on the grant, so the collected flag is stored with it.
class CollectPageCommand : public Command {
    Inject<PagePickupStatus> pagePickupStatus{this, "pagePickupStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<Ref<PageMetaLibraryModel>> pageMetaLibraryModelRef{this, "pageMetaLibraryModelRef"};
    Inject<IncreaseXPEvent> increaseXPEvent{this, "increaseXPEvent"};

    void Execute() override;
};

/// A collected page is never seen in the world again. Runs once the loaded scene's pages have registered.
class HideFoundPagesCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<Refs<IPage>> pageRefs{this, "pageRefs"};

    void Execute() override;
};

}  // namespace wf
