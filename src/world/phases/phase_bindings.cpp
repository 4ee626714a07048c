/*
 * Binds the events, the statuses and the list of progression volumes for phases in the root
 * context, where commands that inject them can find them.
 */
#include "world/phases/phase_bindings.h"

#include "framework/core/context.h"
#include "framework/core/ref.h"
#include "world/phases/phase_progression_volume.h"
#include "world/phases/phase_signals.h"
#include "world/phases/phase_statuses.h"

namespace wf {

void BindPhases(Context& root) {
    root.Bind<RequestPhaseSwitchEvent>();
    root.Bind<PhaseSwitchTappedEvent>();

    root.Bind<PhaseSwitchStatus>();
    root.Bind<CinematicPhaseSwitchStatus>();
    root.Bind<Refs<IPhaseProgressionVolume>>();
}

}  // namespace wf
