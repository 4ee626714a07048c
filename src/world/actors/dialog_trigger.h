#pragma once

#include <string>

#include "framework/core/view.h"

namespace wf {

/// Sets off the world's actors when a dialog, or the tutorial that ends with it, is finished.
class IDialogTrigger : public virtual IView {
public:
    virtual const std::string& DialogKey() const = 0;
    virtual void Dispatch() = 0;
};

/// Fires every trigger of that dialog, in the order in which they registered.
void DispatchDialogTriggers(const Refs<IDialogTrigger>& triggers, std::string dialogKey);

}  // namespace wf
