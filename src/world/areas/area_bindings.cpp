/*
 * Registers the signals, shared references and statuses of the areas on the root context, for
 * commands and views to have injected.
 */
#include "world/areas/area_bindings.h"

#include "framework/core/context.h"
#include "world/areas/actor.h"
#include "world/areas/area_statuses.h"

namespace wf {

void BindAreas(Context& root) {
    root.Bind<AreaGroupEnteredEvent>();
    root.Bind<AreaGroupExitedEvent>();
    root.Bind<AreaTransitionObstructionChangedEvent>();
    root.Bind<RequestMoveToAdjacentAreaEvent>();

    // The block and the global actors are held singly; groups, areas and triggers are held as
    // collections.
    root.Bind<Ref<IBlock>>();
    root.Bind<Refs<IAreaGroup>>();
    root.Bind<Refs<IArea>>();
    root.Bind<Ref<IGlobalTriggersAndActors>>();
    root.Bind<Refs<ITransitionTrigger>>();

    root.Bind<BlockStatus>();
    root.Bind<TransitionStatus>();
    root.Bind<BlockToLoadArrivalAreaStatus>();
}

}  // namespace wf
