#include "journal/journal_bindings.h"

#include "framework/core/context.h"
#include "framework/core/ref.h"
#include "journal/pages/page.h"

namespace wf {

void BindJournal(Context& root) {
    root.Bind<Refs<IPage>>();
    root.Bind<PagePickupStatus>();
    root.Bind<PageTappedEvent>();
    root.Bind<PageCollectedEvent>();
    root.Bind<PickedUpPageWriteTappedEvent>();
    root.Bind<PickedUpPageReturnTappedEvent>();
}

}  // namespace wf
