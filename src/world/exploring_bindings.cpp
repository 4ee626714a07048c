/*
 * Registers the signals and shared references through which triggers, entrances, hints and
 * signposts reach each other. Views add themselves to the references and commands read them, so
 * neither side holds the other directly. A type injected elsewhere under a label needs the binding
 * with that same label.
 */
#include "world/exploring_bindings.h"

#include "framework/core/context.h"
#include "framework/helpers/label.h"
#include "world/actors/dialog_trigger.h"
#include "world/actors/trigger_signals.h"
#include "world/entrances/area_entrance.h"
#include "world/hints/hints.h"
#include "world/hints/notice.h"
#include "world/scenes/scene_signals.h"
#include "world/signposts/signposts.h"

namespace wf {

void BindExploring(Context& root) {
    root.Bind<SceneLoadedEvent>();
    root.Bind<LoadSceneFailedEvent>();

    root.Bind<TriggerEvent>();
    root.Bind<TriggerTapEvent>();
    root.Bind<TriggerTransitionEvent>();
    root.Bind<TriggerDialogEvent>();
    root.Bind<Refs<IDialogTrigger>>();

    root.Bind<EntranceEnteredViewEvent>();
    root.Bind<EntranceLeftViewEvent>();
    root.Bind<EntranceTappedEvent>();
    root.Bind<EntranceUnlockedEvent>();
    root.Bind<Refs<IAreaEntrance>>();
    // The label keeps this collection apart from the unlabelled one of the same type.
    root.BindLabeled<Refs<IAreaEntrance>>(Label::OfCurrentArea);

    root.Bind<Refs<IAreaIdleHint>>();
    root.Bind<Refs<IAreaObstructionHint>>();
    // A single reference, unlike the collection that the area hints join.
    root.BindLabeled<Ref<IAreaIdleHint>>(Label::OfCurrentArea);
    root.BindLabeled<Ref<IAreaObstructionHint>>(Label::OfCurrentArea);
    root.Bind<Ref<IBlockIdleHint>>();
    root.Bind<Ref<IIdleHintUI>>();
    root.Bind<Ref<INoticeUI>>();

    root.Bind<Ref<IAreaTitle>>();
    root.Bind<Ref<INextAreaIndicatorUI>>();
}

}  // namespace wf
