#pragma once

#include <memory>
#include <string>

#include "framework/ui/ui_view.h"

namespace wf {

class Sprite;

class IBrandCodeUI : public virtual IUIView {
public:
    /// Shows the text of "brandcode-" + message, and lets the player submit again.
    virtual void ShowWarningMessage(const std::string& message) = 0;
};

class IBrandCodePopupUIView : public virtual IUIView {
public:
    virtual void ShowBrandedContent(std::shared_ptr<Sprite> sprite) = 0;
};

}  // namespace wf
