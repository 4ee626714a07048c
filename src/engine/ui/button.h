#pragma once

#include "engine/ui/selectable.h"

namespace wf {

class Button : public Selectable {
public:
    /// A press was released on the button while it took presses.
    Event<> Clicked;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace wf
