#pragma once

#include "engine/core/handle.h"

namespace wf {

class AnimatedPanel;
class CanvasGroup;
class Fields;

/// The panel of buttons that an inventory button opens beside itself. It starts hidden, and takes touches only while
/// it shows.
class SubMenu {
public:
    /// Its settings are those of the button that holds it.
    void Describe(Fields& f);
    void Awake();

    bool Visible() const { return visible; }
    void Show();
    void Hide();

private:
    Handle<AnimatedPanel> appsPanel;
    Handle<CanvasGroup> appsCanvasgroup;
    bool visible = false;
};

}  // namespace wf
