#pragma once

#include "framework/core/command.h"
#include "framework/core/context.h"
#include "framework/core/inject.h"
#include "framework/core/ref.h"

namespace wf {

class IPhoneUI;

/// The phone, a state of the root, in which the photo app runs. Every visit binds a fresh `PhoneStatus`; the states
/// below it (the feeds, the camera, the photo info, the photo hunts, the nickname form) share it and drive its frame.
class PhoneContext : public Context {
public:
    /// The least time the posting overlay stays on screen.
    static constexpr float MIN_LOAD_DURATION = 1.0f;

private:
    void SetBindings() override;
    void BindPosting();
};

/// The back key closes the phone, but not while a post is being sent or its reward is being given, nor while a form
/// lies over the phone, whose own back key closes it.
class AbortIfPhoneBackKeyBlockedCommand : public Command {
    Inject<Ref<IPhoneUI>> phoneUIRef{this, "phoneUIRef"};
    Inject<IContext> context{this, "context"};

    void Execute() override;
};

}  // namespace wf
