#pragma once

#include <memory>

#include "framework/ui/ui_view.h"

namespace wf {

class Sprite;

class ITitleScreenUI : public virtual IUIView {
public:
    virtual void SetLoadingIndicatorVisible(bool visible) = 0;
    /// A tap continues only while the prompt is shown.
    virtual void SetTapToContinueVisible(bool visible) = 0;
    /// Shown at its own size; null for none.
    virtual void SetSubLogo(std::shared_ptr<Sprite> sprite) = 0;
};

class IPrivacyPopupUI : public virtual IUIView {};

}  // namespace wf
