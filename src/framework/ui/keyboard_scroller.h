#pragma once

#include "engine/scene/component.h"

namespace wf {

/// Lets the arrow keys, Home and End scroll the scroll view on its object, for as long as nothing covers it and no
/// text is being edited.
class KeyboardScroller : public Component {
public:
    void Describe(Fields& f) override;

private:
    void LateUpdate() override;

    /// In canvas units, for each press of an arrow.
    float step = 240;
};

}  // namespace wf
