/*
 * Registers with the given context the wall references, both plain and labelled for the current
 * area, along with the tapped-point status and the tap and trigger events.
 */
#include "graffiti/graffiti_bindings.h"

#include "framework/core/context.h"
#include "framework/helpers/label.h"
#include "graffiti/surface/wall.h"
#include "world/actors/trigger_signals.h"

namespace wf {

void BindGraffiti(Context& root) {
    root.Bind<Refs<IWall>>();
    root.BindLabeled<Refs<IWall>>(Label::OfCurrentArea);
    root.Bind<TappedPointStatus>();
    root.Bind<WallTappedEvent>();
    root.Bind<PaintableObjectTappedEvent>();
    root.Bind<TriggerPaintEvent>();
}

}  // namespace wf
