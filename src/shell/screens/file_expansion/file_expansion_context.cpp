/*
 * Checks on entry for the content that a split build gets apart, and reports the result as
 * FileExpansionFinishedEvent or FileExpansionFailedEvent. A failure puts up a popup, whose button
 * starts the same check again after a second. BindFileExpansion puts the signals, the service and
 * the status on the context it is given, and has to run before this state is entered, since the
 * command and the chains here use them.
 */
#include "shell/screens/file_expansion/file_expansion_context.h"

#include "framework/helpers/wait_commands.h"
#include "framework/ui/ok_popup_view.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/build/build_parameters.h"
#include "shell/screens/file_expansion/file_expansion_service.h"

namespace wf {
namespace {

class IFileExpansionUIView : public virtual IUIView {};
class FileExpansionUIView : public OkPopupView<IFileExpansionUIView, RetryFileExpansionButtonTapEvent> {};

class LoadFileExpansionsCommand : public Command {
    Inject<IFileExpansionService> service{this, "service"};
    Inject<FileExpansionStatus> status{this, "status"};
    Inject<FileExpansionFinishedEvent> finishedEvent{this, "finishedEvent"};
    Inject<FileExpansionFailedEvent> failedEvent{this, "failedEvent"};

    // The command holds its chain until OnDone calls Release, so each path has to end there.
    // Initialize comes before Load, which uses the downloader it sets.
    void ExecuteOverTime() override {
        if (!BuildParameters::SplitAPK()) return OnDone(true, "");
        service->Initialize();
        service->Load({this, &LoadFileExpansionsCommand::OnDone});
    }

    void OnDone(bool success, const std::string& message) {
        if (success) {
            finishedEvent->Dispatch();
        } else {
            // The message is stored first, so that whoever answers the event can already read it.
            status->errorMessage = message;
            failedEvent->Dispatch();
        }
        Release();
    }
};

}  // namespace

WF_COMPONENT(FileExpansionUIView);

void BindFileExpansion(Context& root) {
    root.Bind<FileExpansionFinishedEvent>();
    root.Bind<FileExpansionFailedEvent>();
    root.Bind<RetryFileExpansionButtonTapEvent>();
    root.Bind<IFileExpansionService, FileExpansionService>();
    root.Bind<FileExpansionStatus>();
}

// clang-format off
void FileExpansionContext::SetBindings() {
    Context::SetBindings();
    Bind<Ref<IFileExpansionUIView>>();

    On<EnterContextSignal>()
        .Do<LoadFileExpansionsCommand>();

    On<FileExpansionFailedEvent>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/FileExpansion/FileExpansionFailedUI", CanvasLayer::UI);

    // The old popup goes first, as another failure puts up a new one.
    On<RetryFileExpansionButtonTapEvent>()
        .Do<DestroyUIViewRefCommand<IFileExpansionUIView>>(UIDestroyMode::Instant)
        .Do<WaitForSecondsCommand>(1.f)
        .Do<LoadFileExpansionsCommand>();

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IFileExpansionUIView>>(UIDestroyMode::Instant);
}
// clang-format on

}  // namespace wf
