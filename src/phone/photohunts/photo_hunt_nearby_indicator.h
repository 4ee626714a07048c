#pragma once

#include "framework/core/view.h"

namespace wf {

class AnimatedPanel;

/// The HUD's sign that a spot the running hunt asks for is near.
class IPhotoHuntNearbyIndicatorUI : public virtual IView {
public:
    /// Pops in or out, only when that changes.
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;

protected:
    ~IPhotoHuntNearbyIndicatorUI() = default;
};

class PhotoHuntNearbyIndicatorUIView : public View, public IPhotoHuntNearbyIndicatorUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;
    void SetVisible(bool visible) override;
    bool IsVisible() const override { return shown; }

private:
    Inject<Ref<IPhotoHuntNearbyIndicatorUI>> indicatorRef{this, "indicatorRef"};
    Handle<AnimatedPanel> panel;
    bool shown = false;
};

}  // namespace wf
