#pragma once

#include <string>

#include "framework/ui/general_button.h"

namespace wf {

/// A heads-up button for trying things out by hand.
class ITestButtonUI : public virtual IGeneralButtonUI {
public:
    /// Logs the text.
    virtual void ShowNotification(const std::string& text) = 0;
};

}  // namespace wf
