/*
 * Puts a short text on screen and takes it away after a time that grows with its length.
 * `ShowNotice` reuses the view in the shared holder or instantiates one, and the view's
 * `Initialize` puts it in that holder. `Say` then sets the text and starts a routine that closes
 * the view at its end.
 */
#include "world/hints/notice.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_panel.h"
#include "framework/ui/canvas_ui.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/localization/localization_model.h"

namespace wf {
namespace {

// Long enough for a slow reader: a moment to notice it, and then time for each letter.
constexpr float kSecondsToNotice = 2.f;
constexpr float kSecondsPerLetter = 0.07f;
constexpr float kLeastSecondsOnScreen = 4.f;

float SecondsOnScreen(std::string_view words) {
    const auto letters =
        std::ranges::count_if(words, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return std::max(kLeastSecondsOnScreen, kSecondsToNotice + kSecondsPerLetter * static_cast<float>(letters));
}

class NoticeUIView : public View, public INoticeUI {
    void Describe(Fields& f) override {
        f("text", text);
        f("animatedPanel", animatedPanel);
    }

    void Initialize() override { noticeUIRef->Set(this); }

    void Say(const std::string& words) override {
        text->SetText(words);
        animatedPanel->PopIn();
        // Without this, the earlier text's routine would close the view under the new text: a 4 s
        // notice replaced after 3 s would vanish 1 s later.
        if (timer) timer->Stop();
        timer = StartRoutine(GoLater(SecondsOnScreen(words)));
    }

    void PopoutAndDestroy() override {
        animatedPanel->PopOut(true);
        ViewHelper::RemoveViewComponent(*this);
    }

    Routine GoLater(float seconds) {
        co_await WaitForSeconds(seconds);
        PopoutAndDestroy();
    }

    Inject<Ref<INoticeUI>> noticeUIRef{this, "noticeUIRef"};

    Handle<Text> text;
    Handle<AnimatedPanel> animatedPanel;
    std::optional<RoutineHandle> timer;
};

}  // namespace

WF_COMPONENT(NoticeUIView);

void ShowNotice(IContext& context, ICanvasUI& canvas, Ref<INoticeUI>& noticeRef, const LocalizationModel& texts,
                std::string_view key) {
    Ptr<INoticeUI> notice = noticeRef.Live();
    if (!notice) {
        InstantiateViewToCanvasLayer(context, canvas, "Views/UI/NoticeUI", CanvasLayer::UI);
        // Read again, because the holder is filled by the new view and not by the call above.
        notice = noticeRef.Live();
    }
    if (notice) notice->Say(texts.GetText(key));
}

void ShowNoticeCommand::Execute(const std::string& key) {
    ShowNotice(*context, *canvasUIRef->Live(), *noticeUIRef, *localizationModelRef->Get(), key);
}

}  // namespace wf
