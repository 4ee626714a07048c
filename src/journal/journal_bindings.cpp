/*
 * Gives the root context one binding for each page, trigger and camera collection, the pickup
 * status and the journal's events, so that whatever injects them shares the same objects.
 */
#include "journal/journal_bindings.h"

#include "framework/core/context.h"
#include "framework/core/ref.h"
#include "framework/helpers/label.h"
#include "journal/pages/page.h"
#include "journal/polaroids/polaroid_camera.h"
#include "journal/triggers/page_triggers.h"

namespace wf {

void BindJournal(Context& root) {
    root.Bind<Refs<IPage>>();
    root.Bind<PagePickupStatus>();
    root.Bind<PageTappedEvent>();
    root.Bind<PageCollectedEvent>();
    root.Bind<PickedUpPageWriteTappedEvent>();
    root.Bind<PickedUpPageReturnTappedEvent>();
    root.Bind<Refs<IPageTrigger>>();
    root.Bind<TriggerPageEvent>();
    root.Bind<Refs<IPolaroidCamera>>();
    // Same type as the binding above; the label alone tells them apart.
    root.BindLabeled<Refs<IPolaroidCamera>>(Label::OfCurrentArea);
}

}  // namespace wf
