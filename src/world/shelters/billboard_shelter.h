#pragma once

#include <memory>

#include "framework/core/view.h"

namespace wf {

class Texture;

/// A billboard shelter of the loaded scenes; the root holds them all in `Refs<IAbri>`.
class IAbri : public virtual IView {
public:
    /// Shows the picture on the billboard, which from then on can be tapped for a closer look.
    virtual void DisplayImage(const std::shared_ptr<Texture>& texture) = 0;

protected:
    ~IAbri() = default;
};

}  // namespace wf
