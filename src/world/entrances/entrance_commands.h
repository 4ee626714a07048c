/*
 * Declares the commands that act on entrances. Those that work on many, or test membership, read
 * the list labelled as the current area's, while those about a single entrance receive it as a
 * parameter.
 */
#pragma once

#include "world/areas/current_area_commands.h"
#include "world/entrances/area_entrance.h"

namespace wf {

using UpdateEntrancesOfCurrentAreaRefsCommand = UpdateRefsOfCurrentAreaCommand<IAreaEntrance>;

// Aborts when the given entrance is missing from the current area's list, and otherwise does
// nothing.
class AbortIfAreaEntranceIsNotInAreaCommand : public Command {
    Inject<Refs<IAreaEntrance>> entranceRefs{this, "entranceRefs", Label::OfCurrentArea};
    InjectParameter<Handle<IAreaEntrance>> entrance{this, "entrance"};

    void Execute() override;
};

/// Leaves a locked entrance as it is.
class SetUnlockedEntranceVisibleCommand : public CommandWith<bool> {
    InjectParameter<Handle<IAreaEntrance>> entrance{this, "entrance"};

    void Execute(bool visible) override;
};

// Skips locked entrances. Of the others, those with either arrow in view are shown and the rest
// hidden.
class SetUnlockedEntrancesOfCurrentAreaVisibleIfInViewCommand : public Command {
    Inject<Refs<IAreaEntrance>> entranceRefs{this, "entranceRefs", Label::OfCurrentArea};

    void Execute() override;
};

// Makes no exception for locked entrances, unlike the two commands above.
class HideAllEntrancesInCurrentAreaCommand : public Command {
    Inject<Refs<IAreaEntrance>> entranceRefs{this, "entranceRefs", Label::OfCurrentArea};

    void Execute() override;
};

/// The camera first slides along the current area to where the entrance's transition attaches.
class RequestMoveToAreaOfAreaEntranceCommand : public Command {
    Inject<MoveToAreaRequestEvent> moveToAreaRequest{this, "moveToAreaRequest"};
    InjectParameter<Handle<IAreaEntrance>> entrance{this, "entrance"};

    void Execute() override;
};

}  // namespace wf
