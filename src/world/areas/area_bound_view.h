#pragma once

#include "framework/core/command.h"
#include "framework/core/view.h"
#include "world/areas/area_statuses.h"

namespace wf {

class IArea;

/// A view that belongs to one area, or to two.
class IAreaBoundView : public virtual IView {
public:
    virtual bool IsInArea(const IArea* area) const = 0;
};

/// Ends the chain unless the view that the signal carries lies in the current area. T extends `IAreaBoundView`.
template <class T>
class AbortIfViewNotInAreaCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    InjectParameter<Handle<T>> view{this, "view"};

    void Execute() override {
        const Handle<T>& target = *view;
        if (!target || !blockStatus->CurrentArea || !target->IsInArea(blockStatus->CurrentArea)) Abort();
    }
};

}  // namespace wf
