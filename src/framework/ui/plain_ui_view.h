#pragma once

#include "framework/ui/ui_view.h"

namespace wf {

/// A view that is only its looks. It is in `Ref<Interface>` for as long as it is open, and closes at once.
template <class Interface>
class PlainUIView : public View, public Interface {
public:
    void Initialize() override { uiRef->Set(this); }
    void PopoutAndDestroy() override { Destroy(); }

private:
    Inject<Ref<Interface>> uiRef{this, "uiRef"};
};

}  // namespace wf
