#pragma once

#include "engine/scene/component.h"

namespace wf {

/// Reports when its object's renderer comes into the view of any camera, and when it leaves them all.
class RendererVisibility : public Component {
public:
    Event<bool> OnVisibilityChanged;

    bool IsInView() const { return isInView; }

    void OnBecameVisible() override { SetInView(true); }
    void OnBecameInvisible() override { SetInView(false); }

private:
    void SetInView(bool value);

    bool isInView = false;
};

}  // namespace wf
