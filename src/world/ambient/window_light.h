#pragma once

#include <string>
#include <vector>

#include "framework/core/view.h"

namespace wf {

class Renderer;

class IWindowLight : public virtual IView {
public:
    /// Lights that share (0..1) of the windows, rounded up, always in the same order.
    virtual void SetPercentageWindowsActive(float share) = 0;
};

/// Each renderer on and below the object with the given id is the light in one window.
class WindowLightView : public View, public IWindowLight {
public:
    void Describe(Fields& f) override { f("targetActorId", targetActorId); }
    void Initialize() override;

    void SetPercentageWindowsActive(float share) override;

private:
    Inject<Ref<IWindowLight>> windowLightRef{this, "windowLightRef"};

    std::string targetActorId;
    std::vector<Handle<Renderer>> windows;
};

}  // namespace wf
