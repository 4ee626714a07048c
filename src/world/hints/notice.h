#pragma once

#include <string>

#include "framework/core/command.h"
#include "framework/core/i_context.h"
#include "framework/ui/canvas_ui.h"
#include "framework/ui/ui_view.h"

// A few words in answer to a tap that cannot do anything yet: they say why, and go by themselves.
namespace wf {

class LocalizationModel;

class INoticeUI : public virtual IUIView {
public:
    /// Shows the text, or changes to it, and starts the time on screen afresh.
    virtual void Say(const std::string& text) = 0;
};

/// Shows the localised text of a key, in the notice that is up or in a new one.
void ShowNotice(IContext& context, ICanvasUI& canvas, Ref<INoticeUI>& noticeRef, const LocalizationModel& texts,
                std::string_view key);

class ShowNoticeCommand : public CommandWith<std::string> {
    Inject<IContext> context{this, "context"};
    Inject<Ref<ICanvasUI>> canvasUIRef{this, "canvasUIRef"};
    Inject<Ref<INoticeUI>> noticeUIRef{this, "noticeUIRef"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};

    void Execute(const std::string& key) override;
};

}  // namespace wf
