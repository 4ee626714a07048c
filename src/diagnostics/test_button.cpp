#include "diagnostics/test_button.h"

#include "diagnostics/debug_signals.h"
#include "engine/core/log.h"

namespace wf {
namespace {

/// Its click is `TestButtonSignal`, at once, which no chain answers.
class TestButtonView : public GeneralButtonUIView<TestButtonSignal>, public ITestButtonUI {
public:
    void Initialize() override {
        GeneralButtonUIView::Initialize();
        UseInstantClickSignal();
        Log::Info("JOEHOEOEOEOEOE");
        testButtonRef->Set(this);
    }

    void ShowNotification(const std::string& text) override { Log::Info("{}", text); }

private:
    Inject<Ref<ITestButtonUI>> testButtonRef{this, "testButtonRef"};
};

}  // namespace

WF_COMPONENT(TestButtonView);

}  // namespace wf
